// A keyer port that records every pattern written, stamped with the monotonic
// time in microseconds, and opens or fails on request. Opened as a keyer of
// its own (a WinKeyer, a cwdaemon, the radio), it also records the text it
// is handed and each abort, and says its text is out at once unless told to
// stay silent.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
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
  struct Handed {
    std::int64_t atUs;
    char c;
    int wordsPerMinute;
  };

  explicit RecordingKeyerPort(Clock& clock) : clock_(clock) {}

  // What opening gives: the control register read, or a failure with a reason.
  void SetControl(std::uint8_t control) { control_ = control; }
  void FailOpening(std::string reason) { failure_ = std::move(reason); }
  // The next write fails, as when the adapter is pulled out: the port closes.
  void FailWriting(std::string reason) { writeFailure_ = std::move(reason); }
  // A keyer of its own that never says its text is out.
  void StaySilent() { silent_ = true; }
  // Its paddle breaks in; its paddle sends `text`.
  void BreakIn() { brokenIn_ = true; }
  void PaddleSends(std::string text) { paddle_ += text; }

  KeyerPortStatus Open(const KeyerDevice& device, const KeyerSetup& setup) override;
  void Set(LineState state) override;
  void Close() override;
  KeyerPortStatus Status() const override { return {open_, open_ ? device_ : why_, {}}; }
  bool TakesText() const override { return open_ && opened_.kind != KeyerKind::kLines; }
  void Text(char c, int wordsPerMinute) override;
  void Abort() override;
  bool Out() const override { return !silent_; }
  void Unanswered() override;
  bool BrokenIn() const override { return brokenIn_; }
  std::string TakePaddleText() override { return std::exchange(paddle_, {}); }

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
  // What a keyer of its own was handed, and when it was told to abort.
  const std::vector<Handed>& Texts() const { return texts_; }
  std::string TextHanded() const;
  const std::vector<std::int64_t>& AbortsUs() const { return aborts_; }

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
  std::vector<Handed> texts_;
  std::vector<std::int64_t> aborts_;
  bool silent_ = false, brokenIn_ = false;
  std::string paddle_;
};

}  // namespace olm::test
