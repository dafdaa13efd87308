// The signals the program reacts to, turned into bytes on a pipe so that every
// wait can watch for them: SIGTERM, SIGHUP, SIGINT and SIGQUIT stop the
// program (with the terminal restored), SIGWINCH redraws. SIGTSTP lets the
// transmitter go and gives the terminal back before the program stops; on
// SIGCONT the terminal is the program's again and the screen is redrawn. A
// crash (SIGSEGV, SIGABRT, ...) puts the terminal's saved modes back before
// the program dies. All but SIGWINCH and SIGCONT put the open keyer lines
// back to idle at once.
#pragma once

#include <termios.h>

namespace olm {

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
