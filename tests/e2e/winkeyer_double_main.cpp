// The WinKeyer stand-in as a program, for the end-to-end tests: writes the
// pseudo-terminal's path to the file named by its first argument, then keeps
// the transcript of what the host made it do in the second, new on every
// change, until it is ended by a signal. A third argument, a file that
// appears, makes its paddle send that file's text.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/winkeyer_double.h"

namespace {

volatile sig_atomic_t ended = 0;

void End(int) {
  ended = 1;
}

void WriteFile(const std::string& path, const std::string& text) {
  const std::string part = path + ".part";
  std::ofstream(part) << text;
  std::filesystem::rename(part, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: winkeyer_double PATH-FILE TRANSCRIPT-FILE [PADDLE-FILE]\n");
    return 2;
  }
  signal(SIGTERM, End);
  signal(SIGINT, End);
  olm::test::WinKeyerDouble device;
  WriteFile(argv[1], device.Path() + "\n");
  std::string written;
  while (ended == 0) {
    device.Await("\x01", std::chrono::milliseconds(20));  // a short pause: it never holds that
    if (std::string now = device.Transcript(); now != written) {
      WriteFile(argv[2], now + "\n");
      written = now;
    }
    if (argc > 3 && std::filesystem::exists(argv[3])) {
      std::ifstream in(argv[3]);
      std::ostringstream text;
      text << in.rdbuf();
      std::filesystem::remove(argv[3]);
      device.Paddle(text.str());
    }
  }
  return 0;
}
