// The terminal: shows the Crt through ncursesw, reads keys in raw mode through
// the KeyDecoder, and does the program's waiting. The screen is shown when the
// program waits (for a key or for time) and at a long operation's progress
// marks, never at a mere change: a state drawn half never reaches the screen.
// Its keying thread writes the keyer lines and the tone at their moments.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/crt.h"
#include "console/key_decoder.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/linux/keying_thread.h"
#include "platform/linux/signals.h"

namespace olm {

class Terminal : public Keyboard, public Delay, public CrtObserver {
 public:
  // Throws std::runtime_error when standard input and output are not a terminal.
  // Its waits run on the clock's monotonic time.
  Terminal(Crt& crt, Clock& clock);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Gives the terminal back as it was; safe to call more than once.
  void Restore();

  bool KeyPressed() override;
  bool WaitForKey(std::int64_t deadlineMonotonicMs) override;
  void Wake() override;
  std::uint8_t ReadKey() override;
  void Sleep(int milliseconds) override;
  void SleepUntil(std::int64_t monotonicMs) override;
  void SleepUntilUs(std::int64_t monotonicUs) override;
  int StopsSoFar() const override { return SignalPipe::Continuations(); }
  // An edge handed over before a stop of the program is not written after it:
  // the stop left the lines idle, and the message does not go on.
  bool HandWrites(int stops, std::optional<std::int64_t> fromUs,
                  std::vector<TimedWrite> writes) override {
    return keying_.Hand(stops, fromUs, std::move(writes));
  }
  std::int64_t WriteLeadUs() const override { return KeyingThread::kLeadUs; }
  void DropWrites() override { keying_.Drop(); }
  void AwaitWrites() override { keying_.Await(); }
  std::string UnprotectedTiming() const override { return keying_.Unprotected(); }
  void CrtProgress() override;

  // Shows what changed on the Crt now.
  void Present();

 private:
  struct Screen;
  // Waits for input, a signal or the deadline (-1: no deadline), and for input
  // a wake; reads what came.
  void Wait(std::int64_t deadlineMs, bool forInput);
  void ReadInput();
  void HandleSignals();
  // Shows what changed, when the program waits.
  void PresentChanges();
  // Shows what changed at a poll or a progress mark: the first after a wait at
  // once, later ones at a bounded rate.
  void PresentWhileBusy();
  bool Unchanged() const;

  Crt& crt_;
  Clock& clock_;
  SignalPipe signals_;
  KeyingThread keying_;
  int wakeFd_ = -1;  // an eventfd: Wake counts up, the wait for a key reads it empty
  KeyDecoder decoder_;
  std::unique_ptr<Screen> screen_;
  std::int64_t busyPresentMs_ = -1;  // -1: none since the program last waited
  std::uint64_t presentedRevision_ = ~std::uint64_t{0};
  int presentedCursorX_ = 0, presentedCursorY_ = 0;
  std::int64_t incompleteSinceMs_ = -1;
  bool restored_ = false;
};

}  // namespace olm
