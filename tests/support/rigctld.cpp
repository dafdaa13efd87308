/*
 * Starts rigctld as a child process on a free port and waits until it listens. With a delay asked
 * for, a relay with threads of its own stands in front: Address then leads to the relay, while
 * Command still talks to rigctld directly. KeyerRequests reads the trace file's text afterwards
 * and boils it down to what the keyer was asked.
 */
#include "tests/support/rigctld.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/support/loopback.h"

namespace olm::test {

namespace {

bool OnPath(const char* program) {
  // The name goes into a shell line unquoted, so only plain program names belong here.
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

// A TCP relay in front of rigctld that holds back everything rigctld says.
class Rigctld::SlowRelay {
 public:
  SlowRelay(int targetPort, std::chrono::milliseconds delay) : target_(targetPort), delay_(delay) {
    LoopbackListener listener = ListenOnLoopback();
    listener_ = listener.fd;
    port_ = listener.port;
    acceptor_ = std::thread([this] { Accept(); });
  }
  ~SlowRelay() {
    // The order matters. Shutting the listener down wakes the blocked accept, and once the
    // acceptor is joined no socket or pipe can be added. Shutting the sockets down then wakes the
    // pipes' reads. Descriptors are closed only after all threads are joined, so no thread uses a
    // number that has been given out again.
    stop_ = true;
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    {
      std::lock_guard lock(mutex_);
      for (int s : sockets_) shutdown(s, SHUT_RDWR);
    }
    for (auto& t : pipes_) t.join();
    for (int s : sockets_) close(s);
    close(listener_);
  }
  int Port() const { return port_; }

 private:
  void Accept() {
    while (!stop_) {
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      int server = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address = LoopbackAddress(target_);
      connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
      std::lock_guard lock(mutex_);
      sockets_.push_back(client);
      sockets_.push_back(server);
      // Requests pass at once; only what rigctld says is held back. Each connection has two
      // threads, one for each direction.
      pipes_.emplace_back(Pipe, client, server, std::chrono::milliseconds(0));
      pipes_.emplace_back(Pipe, server, client, delay_);
    }
  }
  static void Pipe(int from, int to, std::chrono::milliseconds delay) {
    char buffer[4096];
    for (;;) {
      ssize_t n = read(from, buffer, sizeof buffer);
      if (n <= 0) break;
      // The delay applies to each chunk read, so answers that arrive together wait only once.
      std::this_thread::sleep_for(delay);
      if (write(to, buffer, static_cast<std::size_t>(n)) != n) break;
    }
    // Shutting down both directions also ends the opposite pipe, which reads from this socket.
    shutdown(to, SHUT_RDWR);
  }

  int target_;
  std::chrono::milliseconds delay_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  // Both ends of every connection, kept open until the destructor so that it can shut them down.
  std::vector<int> sockets_;
  std::vector<std::thread> pipes_;
};

bool HamlibLoadable() {
  // Loads the library just to see whether it can be found and its symbols resolved, then lets it
  // go.
  void* library = dlopen("libhamlib.so.4", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return false;
  dlclose(library);
  return true;
}

bool Rigctld::Installed() {
  return HamlibLoadable() && OnPath("rigctld") && OnPath("rigctl");
}

Rigctld::Rigctld(std::chrono::milliseconds answerDelay, std::string tracePath)
    : port_(FreeLoopbackPort()) {
  // Made before the fork, as the child must not allocate.
  std::string port = std::to_string(port_);
  pid_ = fork();
  if (pid_ == 0) {
    // Only what is safe after a fork of a process with threads.
    int out = tracePath.empty() ? open("/dev/null", O_WRONLY)
                                : open(tracePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    if (tracePath.empty()) {
      execlp("rigctld", "rigctld", "-m", "1", "-T", "127.0.0.1", "-t", port.c_str(),
             static_cast<char*>(nullptr));
    } else {
      // The higher verbosity makes rigctld write the command lines that KeyerRequests looks for.
      execlp("rigctld", "rigctld", "-m", "1", "-T", "127.0.0.1", "-t", port.c_str(), "-vvvvv",
             static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!ListensOnLoopback(port_)) {
    if (std::chrono::steady_clock::now() > until) {
      // The destructor does not run when the constructor throws, so the child is ended and reaped
      // here.
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      throw std::runtime_error("rigctld does not listen on " + port);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (answerDelay.count() > 0) relay_ = std::make_unique<SlowRelay>(port_, answerDelay);
}

Rigctld::~Rigctld() {
  // The relay goes first, so its threads and connections are finished before rigctld ends.
  relay_.reset();
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

std::string Rigctld::Address() const {
  return "127.0.0.1:" + std::to_string(relay_ ? relay_->Port() : port_);
}

std::string Rigctld::Command(const std::string& commands) const {
  // Model 2 is Hamlib's client for a running rigctld. The shell splits `commands` into arguments,
  // so "M CW 0" arrives as three. If the pipe cannot be opened, the result is empty.
  std::string line =
      "rigctl -m 2 -r 127.0.0.1:" + std::to_string(port_) + " " + commands + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(line.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
  }
  return out;
}

// Setting 28 words per minute, sending CQ and stopping gives "<28>CQ|". A last line without its
// line feed is not read.
std::string KeyerRequests(const std::string& trace) {
  std::string requests;
  std::size_t at = 0;
  for (std::size_t end; (end = trace.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = trace.substr(at, end - at);
    // "rigctl(d): b 'currVFO' ' CQ' '' ''": the text after the blank that
    // parts it from the command.
    const std::string sent = "rigctl(d): b 'currVFO' ' ";
    const std::string speed = "rigctl(d): L 'currVFO' 'KEYSPD' '";
    if (line.starts_with(sent)) {
      // The text ends at a quote, blank and quote together, so a single apostrophe within it does
      // not cut it short.
      requests += line.substr(sent.size(), line.find("' '", sent.size()) - sent.size());
    } else if (line.starts_with(speed)) {
      requests +=
          "<" + line.substr(speed.size(), line.find('\'', speed.size()) - speed.size()) + ">";
    } else if (line.find("rigctl_stop_morse entered") != std::string::npos) {
      requests += "|";
    }
  }
  return requests;
}

}  // namespace olm::test
