#include "tests/support/recording_keyer_port.h"

namespace olm::test {

KeyerPortStatus RecordingKeyerPort::Open(KeyerLines lines, std::string_view device) {
  Close();
  lines_ = lines;
  device_ = std::string(device);
  if (!failure_.empty()) {
    why_ = device_ + ": " + failure_;
    return {false, why_};
  }
  open_ = true;
  idle_ = lines == KeyerLines::kParallel ? control_ : 0;
  if (lines == KeyerLines::kSerial) Write(0);
  return {true, device_};
}

std::uint8_t RecordingKeyerPort::ReadControl() {
  ++controlReads_;
  return open_ && lines_ == KeyerLines::kParallel ? control_ : 0;
}

void RecordingKeyerPort::Write(std::uint8_t pattern) {
  if (!open_) return;
  if (!writeFailure_.empty()) {
    open_ = false;
    why_ = device_ + ": cannot set the lines: " + writeFailure_;
    return;
  }
  current_ = pattern;
  writes_.push_back({clock_.MonotonicUs(), pattern});
}

void RecordingKeyerPort::Close() {
  if (!open_) return;
  Write(idle_);
  open_ = false;
  why_ = "no keyer port";
}

}  // namespace olm::test
