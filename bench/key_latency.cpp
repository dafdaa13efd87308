// How fast a key shows: starts the logger on a pseudo-terminal in a fresh
// folder, goes through a first set-up to the main screen and types letters
// into the call field at random moments. Each is timed inside the logger, from
// its byte reaching the program to the first write of the screen update (the
// probe library notes both), and from outside, from the write of the byte to
// the first output of the update, pseudo-terminal included. Then counts how
// often the idle main screen wakes up and what CPU it uses. With a fourth
// argument the folder's Devices.txt names that radio ("rigctld
// localhost:4532"), read all along; "dummy" starts Hamlib's dummy radio behind
// a rigctld of its own, and then also times a change of its frequency to the
// screen, once at rest and then turn after turn.
// Usage: key_latency [build/logger] [keys] [idle seconds] [RIG line | dummy]
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/linux/polled_rig.h"
#include "platform/linux/rigctld_rig.h"
#include "tests/support/rigctld.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A program on a pseudo-terminal of 80x25, the terminal in raw mode or as a
// shell leaves it; with a probe file, the probe is loaded into it.
class ProgramOnPty {
 public:
  ProgramOnPty(const std::string& program, const std::string& folder, bool raw,
               const std::string& probe) {
    winsize size{25, 80, 0, 0};
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
      if (chdir(folder.c_str()) != 0) _exit(127);
      termios modes{};
      if (raw && tcgetattr(STDIN_FILENO, &modes) == 0) {
        cfmakeraw(&modes);
        tcsetattr(STDIN_FILENO, TCSANOW, &modes);
      }
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      if (!probe.empty()) {
        setenv("LD_PRELOAD", KEY_LATENCY_PROBE, 1);
        setenv("OLM_KEY_PROBE", probe.c_str(), 1);
      }
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~ProgramOnPty() {
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
  }

  pid_t Pid() const { return pid_; }

  // Reads the rest until the program has ended.
  void Finish() {
    std::string ignored;
    auto end = Clock::now() + std::chrono::seconds(10);
    try {
      while (Clock::now() < end) {
        Read(100, ignored);
        ignored.clear();
      }
    } catch (const std::runtime_error&) {
      // the terminal closed: the program has ended
    }
  }

  void Send(const std::string& bytes) {
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("cannot write to the terminal");
  }

  // Reads what the program wrote within the time; false when nothing came.
  bool Read(int timeoutMs, std::string& into) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) throw std::runtime_error("the program is gone");
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  void WaitFor(const std::string& text, int timeoutMs = 5000) { WaitForAny({text}, timeoutMs); }

  // Which of the texts came first.
  std::size_t WaitForAny(const std::vector<std::string>& texts, int timeoutMs = 5000) {
    std::string seen;
    auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      for (std::size_t i = 0; i < texts.size(); ++i)
        if (seen.find(texts[i]) != std::string::npos) return i;
      if (Clock::now() > end) throw std::runtime_error("never saw \"" + texts.front() + "\"");
      Read(50, seen);
    }
  }

  // Reads until the program has been quiet for the time.
  void Drain(int quietMs) {
    std::string ignored;
    while (Read(quietMs, ignored)) ignored.clear();
  }

  // Reads whatever comes for the time, without waiting for quiet.
  void DrainFor(int ms) {
    std::string ignored;
    auto end = Clock::now() + std::chrono::milliseconds(ms);
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
      Read(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(end - now).count()),
           ignored);
      ignored.clear();
    }
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
};

// A letter outside the terminal's control sequences: the program's own text.
bool HasTextLetter(const std::string& out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    char c = out[i];
    if (c == '\x1b' && i + 1 < out.size()) {
      char k = out[++i];
      if (k == '[') {
        while (i + 1 < out.size() && !(out[i + 1] >= 0x40 && out[i + 1] <= 0x7e)) ++i;
        ++i;
      } else if (k == '(' || k == ')') {
        ++i;
      }
      continue;
    }
    if (c >= 'A' && c <= 'Z') return true;
  }
  return false;
}

// Times the program went to sleep, and so woke up again: its voluntary context
// switches, of the main thread or of all threads.
long ContextSwitches(pid_t pid, bool allThreads) {
  std::string proc = "/proc/" + std::to_string(pid);
  std::vector<std::filesystem::path> tasks;
  if (allThreads) {
    for (const auto& task : std::filesystem::directory_iterator(proc + "/task"))
      tasks.push_back(task.path());
  } else {
    tasks.push_back(proc + "/task/" + std::to_string(pid));
  }
  long total = 0;
  for (const auto& task : tasks) {
    std::ifstream status(task / "status");
    std::string line;
    while (std::getline(status, line))
      if (line.starts_with("voluntary_ctxt_switches:"))
        total += std::atol(line.substr(line.find(':') + 1).c_str());
  }
  return total;
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  std::size_t i = static_cast<std::size_t>(p / 100.0 * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// The probe's times of the keys typed from the given line of its file on.
std::vector<double> ProbedLatencies(const std::string& probe, std::size_t fromLine,
                                    const std::string& keys) {
  std::ifstream in(probe);
  std::vector<double> latencies;
  int byte = 0;
  long long readNs = 0, writeNs = 0;
  for (std::size_t line = 0; in >> byte >> readNs >> writeNs; ++line)
    if (line >= fromLine && keys.find(static_cast<char>(byte)) != std::string::npos)
      latencies.push_back(static_cast<double>(writeNs - readNs) / 1e6);
  return latencies;
}

std::size_t LineCount(const std::string& name) {
  std::ifstream in(name);
  std::size_t count = 0;
  for (std::string line; std::getline(in, line);) ++count;
  return count;
}

// Nanoseconds on the CPU of all its threads.
long long CpuNs(pid_t pid) {
  long long total = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream stat(task.path() / "schedstat");
    long long ns = 0;
    if (stat >> ns) total += ns;
  }
  return total;
}

void PrintLatencies(const char* what, const std::vector<double>& v, const char* unit = "keys") {
  if (v.empty()) throw std::runtime_error(std::string("no times ") + what);
  std::printf("%s, %zu %s: p50 %.3f ms, p90 %.3f ms, p99 %.3f ms, max %.3f ms\n", what, v.size(),
              unit, Percentile(v, 50), Percentile(v, 90), Percentile(v, 99),
              *std::max_element(v.begin(), v.end()));
}

// The pseudo-terminal alone: a byte written and echoed back by cat.
std::vector<double> EchoTimes(int count, const std::string& folder, std::mt19937& random) {
  ProgramOnPty cat("/bin/cat", folder, true, "");
  std::uniform_int_distribution<int> pause(20, 220);
  std::vector<double> times;
  for (int k = 0; k < count; ++k) {
    cat.DrainFor(pause(random));
    auto sent = Clock::now();
    cat.Send("Q");
    std::string out;
    if (!cat.Read(2000, out)) throw std::runtime_error("cat echoes nothing");
    times.push_back(Ms(Clock::now() - sent));
  }
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  std::string logger = std::filesystem::absolute(argc > 1 ? argv[1] : "build/logger");
  int keys = argc > 2 ? std::atoi(argv[2]) : 500;
  int idleSeconds = argc > 3 ? std::atoi(argv[3]) : 10;
  std::string folder = std::filesystem::temp_directory_path() / "olm-key-latency-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) return 1;
  std::string probe = folder + ".probe";
  // The dummy radio, and the program's own rigctld client to turn its dial.
  std::unique_ptr<olm::test::Rigctld> dummy;
  std::unique_ptr<olm::Rig> dial;
  if (argc > 4 && std::string(argv[4]) == "dummy") {
    dummy = std::make_unique<olm::test::Rigctld>();
    dial = olm::MakeRigctldRig(dummy->Address());
    if (!dial->Open().empty()) return 1;
  }
  if (argc > 4)
    std::ofstream(folder + "/Devices.txt")
        << "RIG = " << (dummy ? "rigctld " + dummy->Address() : std::string(argv[4])) << "\r\n";
  int status = 0;
  std::mt19937 random(std::random_device{}());
  try {
    ProgramOnPty pty(logger, folder, false, probe);
    // A first start: the memory window, the set-up screens (OPERATING, no
    // keyer port), then whatever comes before the main screen.
    const std::pair<const char*, const char*> setUp[] = {
        {"", "memory"}, {" ", "CALLSIGN"},     {"dl1abc\r", "found"},
        {"\r", "SOAB"}, {"\x1b[A\r", "NAME"},  {"Hans Muster\r\rHauptstrasse 1\r\r", "OPERATING"},
        {"\r", "COM4"}, {"\x1b[A\r", "POWER"}, {"\r", "SENT"},
    };
    for (const auto& [send, expect] : setUp) {
      pty.Send(send);
      pty.WaitFor(expect);
    }
    pty.Send("\r");
    for (;;) {
      std::size_t seen = pty.WaitForAny({"HELP", "Any key to continue", "checking CW speed"});
      if (seen == 0) break;
      pty.Send(seen == 1 ? " " : "n");
    }
    pty.Drain(300);

    std::uniform_int_distribution<int> pause(20, 220);
    const std::string letters = "QWERTZUIOPYXNV";
    std::vector<double> latencies;
    std::size_t firstProbe = LineCount(probe);
    for (int k = 0; k < keys; ++k) {
      if (k % 8 == 7) {  // Ctrl+W empties the call field again
        pty.Send("\x17");
        pty.Drain(30);
      }
      pty.DrainFor(pause(random));
      std::string key(1, letters[static_cast<std::size_t>(k) % letters.size()]);
      auto sent = Clock::now();
      pty.Send(key);
      // The clock's own redraw may come first; the key's update is the first
      // output that writes a letter.
      std::string out;
      while (!HasTextLetter(out))
        if (!pty.Read(2000, out)) throw std::runtime_error("no screen update for a key");
      latencies.push_back(Ms(Clock::now() - sent));
      pty.Drain(15);
    }
    PrintLatencies("in the logger, key read to screen update written",
                   ProbedLatencies(probe, firstProbe, letters));
    PrintLatencies("through the pseudo-terminal, key written to update received", latencies);
    PrintLatencies("the pseudo-terminal alone, a byte echoed by cat",
                   EchoTimes(keys, folder, random));

    pty.Send("\x17");
    pty.Drain(300);
    // A radio left alone with no key typed comes to rest; the idle screen is
    // measured from there.
    const int restMs = static_cast<int>(olm::RigTiming{}.restAfter.count()) + 2000;
    if (argc > 4) pty.DrainFor(restMs);
    long main = ContextSwitches(pty.Pid(), false), all = ContextSwitches(pty.Pid(), true);
    long long cpu = CpuNs(pty.Pid());
    pty.DrainFor(idleSeconds * 1000);
    main = ContextSwitches(pty.Pid(), false) - main;
    all = ContextSwitches(pty.Pid(), true) - all;
    cpu = CpuNs(pty.Pid()) - cpu;
    std::printf("idle main screen, %d s: %.1f wake-ups per second (%.1f with every thread)\n",
                idleSeconds, static_cast<double>(main) / idleSeconds,
                static_cast<double>(all) / idleSeconds);
    std::printf("idle main screen, %d s: %.3f ms of CPU per second (%.4f %% of one core)\n",
                idleSeconds, static_cast<double>(cpu) / 1e6 / idleSeconds,
                static_cast<double>(cpu) / 1e7 / idleSeconds);
    if (dummy) {
      // The radio's dial turned: from the change on the radio to its
      // frequency on the screen's top row. The terminal is sent only the
      // characters that change: the two frequencies differ in each before
      // the point.
      int turns = 0;
      auto turn = [&] {
        bool low = turns++ % 2 == 0;
        auto turned = Clock::now();
        if (!dial->Tune(low ? 7012890 : 21345670))
          throw std::runtime_error("rigctld tunes nothing");
        pty.WaitFor(low ? " 7012" : "21345");
        return Ms(Clock::now() - turned);
      };
      // The first turn after a rest, then turns one after the other.
      std::vector<double> afterRest{turn()}, follow;
      for (int n = 0; n < 20; ++n) {
        pty.DrainFor(pause(random) * 3);
        follow.push_back(turn());
      }
      for (int n = 0; n < 2; ++n) {
        pty.DrainFor(restMs);
        afterRest.push_back(turn());
      }
      PrintLatencies("a turn of the radio's dial to the screen", follow, "turns");
      PrintLatencies("the first turn after a rest to the screen", afterRest, "turns");
    }

    pty.Send("\x1bx");
    pty.WaitFor("EXIT");
    pty.Send("y");
    pty.Finish();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "key_latency: %s\n", e.what());
    status = 1;
  }
  std::filesystem::remove_all(folder);
  std::filesystem::remove(probe);
  return status;
}
