// The terminal: shows the Crt through ncursesw, reads keys in raw mode through
// the KeyDecoder, and does the program's waiting. The screen is flushed when
// the program waits and at a bounded rate otherwise, never once per character.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/clock.h"
#include "platform/crt.h"
#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/linux/signals.h"

namespace olm {

class Terminal : public Keyboard, public Delay, public CrtObserver {
 public:
  // Throws std::runtime_error when standard input and output are not a terminal.
  explicit Terminal(Crt& crt);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Gives the terminal back as it was; safe to call more than once.
  void Restore();

  bool KeyPressed() override;
  std::uint8_t ReadKey() override;
  void Sleep(int milliseconds) override;
  void SleepUntil(std::int64_t monotonicMs) override;
  void SleepUntilUs(std::int64_t monotonicUs) override;
  void CrtChanged() override;

  // Shows what changed on the Crt now.
  void Present();

 private:
  struct Screen;
  // Waits for input, a signal or the deadline (-1: no deadline); reads what came.
  void Wait(std::int64_t deadlineMs, bool forInput);
  void ReadInput();
  void HandleSignals();
  void PresentIfDue(int minimumIntervalMs);
  bool Unchanged() const;

  Crt& crt_;
  SignalPipe signals_;
  KeyDecoder decoder_;
  std::unique_ptr<Screen> screen_;
  std::int64_t lastPresentMs_ = 0;
  std::uint64_t presentedRevision_ = ~std::uint64_t{0};
  int presentedCursorX_ = 0, presentedCursorY_ = 0;
  std::int64_t incompleteSinceMs_ = -1;
  bool restored_ = false;
};

}  // namespace olm
