// The cwdaemon package's daemon on a free local UDP port, keying nothing
// ("-d null", no sound), its debug output in a file the tests read to see
// what arrived; ended with the object.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace olm::test {

class Cwdaemon {
 public:
  // Why it cannot run here (not installed, does not start), or empty.
  static std::string Missing();

  // Throws when it does not start within a few seconds.
  Cwdaemon();
  ~Cwdaemon();
  Cwdaemon(const Cwdaemon&) = delete;
  Cwdaemon& operator=(const Cwdaemon&) = delete;

  std::string Address() const;
  int Port() const { return port_; }
  // What it has written so far.
  std::string Log() const;
  // Until `text` is in the log `times` times; false after `within`.
  bool AwaitLog(const std::string& text, int times = 1,
                std::chrono::milliseconds within = std::chrono::seconds(10)) const;

 private:
  int port_ = 0;
  pid_t pid_ = -1;
  std::string logPath_;
};

// The characters cwdaemon was asked to key, in order ("Morse character "C"
// to be queued" lines), and the speeds it was asked for, as "<wpm>" marks
// between them; "|" for each abort.
std::string QueuedText(const std::string& log);

}  // namespace olm::test
