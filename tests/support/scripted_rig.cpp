/*
 * Plays a list of statuses against a clock, with taken_ counting the steps already passed. Steps
 * must be added in order of time, because the scan stops at the first one not yet due.
 */
#include "tests/support/scripted_rig.h"

#include <chrono>
#include <thread>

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
  // With steps at 100, 200 and 900 ms and the clock at 500, the status of 200 is returned and that
  // of 100 is skipped.
  taken_ = due;
  return steps_[due - 1].status;
}

std::optional<std::int64_t> ScriptedRig::NextChangeMs() {
  if (!connected_ || taken_ >= steps_.size()) return std::nullopt;
  return steps_[taken_].at;
}

std::optional<RigStatus> AwaitStatus(RigControl& rig,
                                     const std::function<bool(const RigStatus&)>& wanted) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < until) {
    // Statuses that are not wanted are used up.
    if (auto status = rig.TakeStatus(); status && wanted(*status)) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return std::nullopt;
}

}  // namespace olm::test
