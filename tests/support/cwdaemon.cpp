/*
 * Starts a real cwdaemon as a child process and watches it through its debug file. The constructor
 * picks a port and a file name, forks, and returns only once the log shows that the daemon is up;
 * the destructor ends the process and deletes the file. Tests wait with AwaitLog() and then turn
 * the log into a short text with QueuedText().
 */
#include "tests/support/cwdaemon.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace olm::test {

namespace {

// The address is bound with port 0, which makes the kernel choose a free port, and getsockname
// tells which. The socket is closed again so that the daemon can bind that port itself.
int FreeUdpPort() {
  int s = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  bind(s, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
  close(s);
  return ntohs(address.sin_port);
}

// mkstemp creates the file and puts the final name into the array. Only the name is needed, so the
// descriptor is closed.
std::string TempPath() {
  char path[] = "/tmp/olm-cwdaemon-XXXXXX";
  int fd = mkstemp(path);
  if (fd >= 0) close(fd);
  return path;
}

}  // namespace

std::string Cwdaemon::Missing() {
  if (std::system("command -v cwdaemon >/dev/null 2>&1 || test -x /usr/sbin/cwdaemon") != 0)
    return "cwdaemon is not installed (apt-get install cwdaemon)";
  try {
    // Really starts a daemon, which the destructor ends at once; a failed start arrives below as
    // an exception.
    Cwdaemon probe;
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

Cwdaemon::Cwdaemon() : port_(FreeUdpPort()), logPath_(TempPath()) {
  // Built before the fork, because allocating memory in the child of a process with threads could
  // hang.
  const std::string port = std::to_string(port_);
  pid_ = fork();
  if (pid_ == 0) {
    // Only what is safe after a fork of a process with threads.
    int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const char* argv[] = {"cwdaemon", "-n", "-d", "null",           "-x",   "n", "-p", port.c_str(),
                          "-y",       "i",  "-f", logPath_.c_str(), nullptr};
    // exec returns only when it fails. The second call covers a PATH without /usr/sbin, and _exit
    // leaves without running the parent's exit handlers in the child.
    execvp("cwdaemon", const_cast<char* const*>(argv));
    execv("/usr/sbin/cwdaemon", const_cast<char* const*>(argv));
    _exit(127);
  }
  // The destructor does not run when a constructor throws, so the child and the log file are
  // cleaned up here.
  if (!AwaitLog("sound system", 1, std::chrono::seconds(5))) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    std::remove(logPath_.c_str());
    throw std::runtime_error("cwdaemon -n -d null does not start on port " + port);
  }
}

Cwdaemon::~Cwdaemon() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  std::remove(logPath_.c_str());
}

std::string Cwdaemon::Address() const {
  return "127.0.0.1:" + std::to_string(port_);
}

std::string Cwdaemon::Log() const {
  std::ifstream in(logPath_);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts over the whole log since the start, so `times` includes earlier occurrences, and more
// than `times` also satisfies it. The file is read again every 10 ms.
bool Cwdaemon::AwaitLog(const std::string& text, int times,
                        std::chrono::milliseconds within) const {
  auto until = std::chrono::steady_clock::now() + within;
  auto count = [&text](const std::string& log) {
    int n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  };
  while (count(Log()) < times) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

std::string QueuedText(const std::string& log) {
  std::istringstream lines(log);
  std::string text;
  const std::string queued = "Morse character \"", speed = "requested morse speed [wpm]: \"";
  for (std::string line; std::getline(lines, line);) {
    if (auto at = line.find(queued); at != std::string::npos && at + queued.size() < line.size()) {
      text += line[at + queued.size()];
    } else if (auto s = line.find(speed); s != std::string::npos) {
      // The speed is what stands between the quotes: a line ending in [wpm]: "28" gives <28>.
      text += "<" +
              line.substr(s + speed.size(), line.find('"', s + speed.size()) - s - speed.size()) +
              ">";
    } else if (line.find("requested aborting of message") != std::string::npos) {
      text += "|";
    }
  }
  return text;
}

}  // namespace olm::test
