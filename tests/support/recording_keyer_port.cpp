/*
 * Keeps the port's state in memory and stamps each pattern, character and abort with the clock. A
 * requested write failure closes the port inside Set, so callers see it through the status.
 */
#include "tests/support/recording_keyer_port.h"

namespace olm::test {

KeyerPortStatus RecordingKeyerPort::Open(const KeyerDevice& device, const KeyerSetup& setup) {
  // A port still open gets its idle pattern recorded before the new device takes over.
  Close();
  opened_ = device;
  setup_ = setup;
  lines_ = device.lines;
  device_ = device.device;
  if (!failure_.empty()) {
    why_ = device_ + ": " + failure_;
    return {false, why_, {}};
  }
  open_ = true;
  Set(LineState::kIdle);
  // Set may just have failed and closed the port, so open_ is tested again.
  return {open_, open_ ? device_ : why_, {}};
}

void RecordingKeyerPort::Set(LineState state) {
  if (!open_) return;
  if (!writeFailure_.empty()) {
    open_ = false;
    why_ = device_ + ": cannot set the lines: " + writeFailure_;
    return;
  }
  current_ = LinePattern(lines_, control_, state);
  writes_.push_back({clock_.MonotonicUs(), current_});
}

void RecordingKeyerPort::Close() {
  if (!open_) return;
  Set(LineState::kIdle);
  open_ = false;
  why_ = "no keyer port";
}

void RecordingKeyerPort::Text(char c, int wordsPerMinute) {
  // After the paddle breaks in, text is dropped until Abort clears the flag.
  if (TakesText() && !brokenIn_) texts_.push_back({clock_.MonotonicUs(), c, wordsPerMinute});
}

void RecordingKeyerPort::Abort() {
  if (!TakesText()) return;
  aborts_.push_back(clock_.MonotonicUs());
  brokenIn_ = false;
}

void RecordingKeyerPort::Unanswered() {
  open_ = false;
  why_ = device_ + " does not answer";
}

std::string RecordingKeyerPort::TextHanded() const {
  std::string text;
  for (const Handed& h : texts_) text += h.c;
  return text;
}

}  // namespace olm::test
