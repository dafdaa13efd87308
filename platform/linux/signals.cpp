#include "platform/linux/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

#include "platform/linux/idle_lines.h"

namespace olm {

namespace {

// A signal handler can only reach the program through a static: the pipe's
// file descriptors, written by the handler and read by the waits.
int pipeFds[2] = {-1, -1};

void Notify(int signalNumber) {
  auto byte = static_cast<unsigned char>(signalNumber);
  [[maybe_unused]] auto ignored = write(pipeFds[1], &byte, 1);
}

// Also only reachable through statics: the modes a crash or a stop gives
// back, the count of stops the keying looks at, and the keying thread's write
// of the lines in progress (bit 0) with the signals that came meanwhile (bit
// n for signal n), raised again once it is done.
termios savedModes;
volatile sig_atomic_t modesSaved = 0;
std::atomic<int> continuations{0};
std::atomic<std::uint64_t> lineWrite{0};
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);
constexpr std::uint64_t kWriting = 1;

// For a handler that idles the lines: true when the keying thread is writing
// them, which raises the signal again once it is done. The handler cannot wait
// for it, as the write may need a lock that the interrupted thread holds.
bool PutOffPastLineWrite(int signalNumber) {
  std::uint64_t state = lineWrite.load();
  while ((state & kWriting) != 0) {
    if (lineWrite.compare_exchange_weak(state, state | (std::uint64_t{1} << signalNumber)))
      return true;
  }
  return false;
}

void OnSignal(int signalNumber) {
  int saved = errno;
  if (signalNumber == SIGWINCH || !PutOffPastLineWrite(signalNumber)) {
    // The program is to end: the transmitter is let go now, not after unwinding.
    if (signalNumber != SIGWINCH) StopKeyerLines();
    Notify(signalNumber);
  }
  errno = saved;
}

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGWINCH};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Leave the alternate screen, reset the colours, show the cursor.
constexpr char kLeaveScreen[] = "\033[?1049l\033[0m\033[?25h\r\n";
constexpr char kEnterScreen[] = "\033[?1049h";

void Put(const char* text, std::size_t length) {
  [[maybe_unused]] auto ignored = write(STDOUT_FILENO, text, length);
}

void InstallStopHandler();

// A stop: the transmitter goes idle and the shell gets its terminal back
// before the program stops; when it goes on, the terminal is the program's
// again. Everything here is async-signal-safe.
void OnStop(int) {
  int saved = errno;
  // Counted first: from here on no edge of the message on the air is written.
  continuations.fetch_add(1);
  if (PutOffPastLineWrite(SIGTSTP)) {
    errno = saved;
    return;
  }
  IdleKeyerLines();
  termios programModes{};
  bool haveModes = modesSaved && tcgetattr(STDIN_FILENO, &programModes) == 0;
  if (haveModes) {
    tcsetattr(STDIN_FILENO, TCSADRAIN, &savedModes);
    Put(kLeaveScreen, sizeof kLeaveScreen - 1);
  }
  // Stopped here, by the signal's own default action.
  signal(SIGTSTP, SIG_DFL);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);
  InstallStopHandler();
  if (haveModes) {
    tcsetattr(STDIN_FILENO, TCSADRAIN, &programModes);
    Put(kEnterScreen, sizeof kEnterScreen - 1);
  }
  // Back from the stop, or never stopped: the system discards the stop of a
  // program with no job-control shell above it (a terminal window's own
  // command), and then no SIGCONT follows. Either way the terminal was given
  // away, so the screen is drawn anew.
  Notify(SIGCONT);
  errno = saved;
}

// Also after a SIGSTOP, which no handler sees: the keying must not go on
// and the screen is drawn anew.
void OnContinue(int) {
  int saved = errno;
  continuations.fetch_add(1);
  Notify(SIGCONT);
  errno = saved;
}

void InstallStopHandler() {
  struct sigaction action {};
  action.sa_handler = OnStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &action, nullptr);
}

void OnCrash(int signalNumber) {
  IdleKeyerLines();
  if (modesSaved) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
    Put(kLeaveScreen, sizeof kLeaveScreen - 1);
  }
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

}  // namespace

void SaveTerminalModesForCrash(const termios& modes) {
  savedModes = modes;
  modesSaved = 1;
  struct sigaction action {};
  action.sa_handler = OnCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int s : kCrashSignals) sigaction(s, &action, nullptr);
}

SignalPipe::SignalPipe() {
  if (pipeFds[0] < 0 && pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) sigaction(s, &action, nullptr);
  action.sa_handler = OnContinue;
  sigaction(SIGCONT, &action, nullptr);
  InstallStopHandler();
}

SignalPipe::~SignalPipe() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) sigaction(s, &action, nullptr);
  sigaction(SIGCONT, &action, nullptr);
  sigaction(SIGTSTP, &action, nullptr);
  if (modesSaved) {
    modesSaved = 0;
    for (int s : kCrashSignals) sigaction(s, &action, nullptr);
  }
}

int SignalPipe::ReadFd() const {
  return pipeFds[0];
}

void SignalPipe::Drain() {
  unsigned char buffer[32];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] == SIGWINCH || buffer[i] == SIGCONT) {
        resize_ = true;
      } else if (termination_ == 0) {
        termination_ = buffer[i];
      }
    }
  }
}

void WriteUnlessStoppedSince(int stops, const std::function<void()>& write) {
  // Marked before the count is read, as a stop counts before it looks here.
  lineWrite.fetch_or(kWriting);
  if (continuations.load() == stops) write();
  const std::uint64_t putOff = lineWrite.exchange(0) & ~kWriting;
  for (int s = 1; s < 64; ++s)
    if ((putOff & (std::uint64_t{1} << s)) != 0) kill(getpid(), s);
}

int SignalPipe::Continuations() {
  return continuations.load();
}

bool SignalPipe::TakeResize() {
  bool r = resize_;
  resize_ = false;
  return r;
}

}  // namespace olm
