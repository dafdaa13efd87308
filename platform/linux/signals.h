// The signals the program reacts to, turned into bytes on a pipe so that every
// wait can watch for them: SIGTERM, SIGHUP, SIGINT and SIGQUIT stop the
// program (with the terminal restored), SIGWINCH redraws. SIGTSTP counts the
// stop, which cuts the message on the air, lets the transmitter go and gives
// the terminal back before the program stops; on SIGCONT, or at once when the
// system discards the stop, the terminal is the program's again and the
// screen is redrawn. A
// crash (SIGSEGV, SIGABRT, ...) puts the terminal's saved modes back before
// the program dies. All but SIGWINCH and SIGCONT put the open keyer lines
// back to idle at once.
#pragma once

#include <pthread.h>
#include <signal.h>
#include <termios.h>

#include <functional>
#include <thread>
#include <utility>

namespace olm {

// Starts a thread that takes no signal: signals belong to the main thread's
// waits. The threads it starts in turn inherit that.
template <typename... Args>
std::thread ThreadWithoutSignals(Args&&... args) {
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  struct Restore {
    sigset_t& mask;
    ~Restore() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
  } restore{previous};
  return std::thread(std::forward<Args>(args)...);
}

// Runs `write`, an edge of the keyer lines, unless the program has been
// stopped since it had been stopped `stops` times (SignalPipe::Continuations).
// A signal that idles the lines and comes while it runs is taken again once it
// is done, so that no edge written before a stop or a termination signal is
// written after the lines went idle. For the one keying thread, which takes no
// signal itself.
void WriteUnlessStoppedSince(int stops, const std::function<void()>& write);

// Remembers the terminal's modes, given back by a crash handler.
void SaveTerminalModesForCrash(const termios& modes);

class SignalPipe {
 public:
  SignalPipe();  // installs the handlers
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  int ReadFd() const;
  // Reads what arrived; sets the flags.
  void Drain();
  // A resize, or a continue after a stop: the screen is to be drawn anew.
  bool TakeResize();
  int TerminationSignal() const { return termination_; }
  // How often the program was stopped and continued so far.
  static int Continuations();

 private:
  bool resize_ = false;
  int termination_ = 0;
};

}  // namespace olm
