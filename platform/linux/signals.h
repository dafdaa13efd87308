// The signals the program reacts to, turned into bytes on a pipe so that every
// wait can watch for them: SIGTERM, SIGHUP and SIGINT stop the program (with
// the terminal restored), SIGWINCH redraws. A crash (SIGSEGV, SIGABRT, ...)
// puts the terminal's saved modes back before the program dies. Both put the
// open keyer lines back to idle at once.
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
  bool TakeResize();
  int TerminationSignal() const { return termination_; }

 private:
  bool resize_ = false;
  int termination_ = 0;
};

}  // namespace olm
