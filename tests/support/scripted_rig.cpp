#include "tests/support/scripted_rig.h"

namespace olm::test {

ScriptedRig& ScriptedRig::At(std::int64_t monotonicMs, RigStatus status) {
  steps_.push_back({monotonicMs, std::move(status)});
  return *this;
}

std::optional<RigStatus> ScriptedRig::TakeStatus() {
  if (!connected_) return std::nullopt;
  std::size_t due = taken_;
  while (due < steps_.size() && steps_[due].at <= time_.MonotonicMs()) ++due;
  if (due == taken_) return std::nullopt;
  taken_ = due;
  return steps_[due - 1].status;
}

}  // namespace olm::test
