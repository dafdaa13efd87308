// A keyer port that records every pattern written, stamped with the monotonic
// time in microseconds, and opens or fails on request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/keyer_port.h"

namespace olm::test {

class RecordingKeyerPort : public KeyerPort {
 public:
  struct Written {
    std::int64_t atUs;
    std::uint8_t pattern;
  };

  explicit RecordingKeyerPort(Clock& clock) : clock_(clock) {}

  // What opening gives: the control register read, or a failure with a reason.
  void SetControl(std::uint8_t control) { control_ = control; }
  void FailOpening(std::string reason) { failure_ = std::move(reason); }
  // The next write fails, as when the adapter is pulled out: the port closes.
  void FailWriting(std::string reason) { writeFailure_ = std::move(reason); }

  KeyerPortStatus Open(const KeyerDevice& device, const KeyerSetup& setup) override;
  void Set(LineState state) override;
  void Close() override;
  KeyerPortStatus Status() const override { return {open_, open_ ? device_ : why_, {}}; }

  bool IsOpen() const { return open_; }
  KeyerLines Lines() const { return lines_; }
  const std::string& Device() const { return device_; }
  // What the last open was handed.
  const KeyerDevice& Opened() const { return opened_; }
  const KeyerSetup& Setup() const { return setup_; }
  // Every pattern written, in order, as the device would have taken it.
  const std::vector<Written>& Writes() const { return writes_; }
  // The pattern on the lines now.
  std::uint8_t Current() const { return current_; }

 private:
  Clock& clock_;
  std::uint8_t control_ = 0;
  std::string failure_, writeFailure_;
  std::string why_ = "no keyer port";
  bool open_ = false;
  KeyerLines lines_ = KeyerLines::kSerial;
  std::string device_;
  KeyerDevice opened_;
  KeyerSetup setup_;
  std::uint8_t current_ = 0;
  std::vector<Written> writes_;
};

}  // namespace olm::test
