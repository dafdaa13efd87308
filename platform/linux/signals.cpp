#include "platform/linux/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/linux/idle_lines.h"

namespace olm {

namespace {

// A signal handler can only reach the program through a static: the pipe's
// file descriptors, written by the handler and read by the waits.
int pipeFds[2] = {-1, -1};

void OnSignal(int signalNumber) {
  int saved = errno;
  // The program is to end: the transmitter is let go now, not after unwinding.
  if (signalNumber != SIGWINCH) StopKeyerLines();
  auto byte = static_cast<unsigned char>(signalNumber);
  [[maybe_unused]] auto ignored = write(pipeFds[1], &byte, 1);
  errno = saved;
}

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGWINCH};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Also only reachable through statics: the modes a crash gives back.
termios savedModes;
volatile sig_atomic_t modesSaved = 0;

void OnCrash(int signalNumber) {
  IdleKeyerLines();
  if (modesSaved) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
    // Leave the alternate screen, reset the colours, show the cursor.
    static const char kReset[] = "\033[?1049l\033[0m\033[?25h\r\n";
    [[maybe_unused]] auto ignored = write(STDOUT_FILENO, kReset, sizeof kReset - 1);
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
}

SignalPipe::~SignalPipe() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) sigaction(s, &action, nullptr);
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
      if (buffer[i] == SIGWINCH) {
        resize_ = true;
      } else if (termination_ == 0) {
        termination_ = buffer[i];
      }
    }
  }
}

bool SignalPipe::TakeResize() {
  bool r = resize_;
  resize_ = false;
  return r;
}

}  // namespace olm
