// The radio of the scenario tests: its states at moments of the virtual
// clock, taken by the main loop as the clock passes them, and the tunings
// asked of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/rig_control.h"
#include "tests/support/fake_platform.h"

namespace olm::test {

class ScriptedRig : public RigControl {
 public:
  explicit ScriptedRig(FakeTime& time) : time_(time) {}

  // From `monotonicMs` on the radio is in `status`; times in order.
  ScriptedRig& At(std::int64_t monotonicMs, RigStatus status);
  // A radio that answers at a frequency in a mode.
  static RigStatus Reading(long long hertz, RigMode mode) { return {true, {hertz, mode}, ""}; }
  static RigStatus NoAnswer() { return {false, {}, "no answer"}; }

  void Connect(const RigDescription& rig) override { connected_ = rig; }
  bool Connected() const override { return connected_.has_value(); }
  std::optional<RigStatus> TakeStatus() override;
  void Tune(const RigTuning& tuning) override {
    tunes.push_back(tuning.hertz);
    tunedModes.push_back(tuning.mode);
    if (passOn) passOn(tuning);
  }
  // On the virtual clock nothing runs meanwhile: the loop waits for the next step.
  void WakeOnChange(std::function<void()>) override {}
  std::optional<std::int64_t> NextChangeMs() override;
  void OperatorActive() override { ++keysTold; }

  const std::optional<RigDescription>& ConnectedTo() const { return connected_; }
  std::vector<long long> tunes;
  std::vector<std::optional<RigMode>> tunedModes;  // beside each tuning
  // A radio read in real time that is tuned as the logger asks (a rigctld's).
  std::function<void(const RigTuning&)> passOn;
  int keysTold = 0;  // OperatorActive calls

 private:
  struct Step {
    std::int64_t at;
    RigStatus status;
  };
  FakeTime& time_;
  std::vector<Step> steps_;
  std::size_t taken_ = 0;  // steps handed on
  std::optional<RigDescription> connected_;
};

// The first state a radio read in real time gives that satisfies `wanted`,
// within a few seconds.
std::optional<RigStatus> AwaitStatus(RigControl& rig,
                                     const std::function<bool(const RigStatus&)>& wanted);

}  // namespace olm::test
