// What passes between the rig's thread and the main loop: the latest state
// read (only a change is handed on), the last tuning asked for, and the end.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/rig_control.h"

namespace olm {

class RigMailbox {
 public:
  // The rig's thread.
  void Post(const RigStatus& status);
  // Waits until `until`, a tuning request or the end; false at the end.
  bool WaitUntil(std::chrono::steady_clock::time_point until);
  std::optional<long long> TakeTune();

  // The main loop; neither waits longer than the other side holds the lock.
  std::optional<RigStatus> Take();
  void RequestTune(long long hertz);

  void Stop();

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<RigStatus> posted_;
  bool changed_ = false;
  std::optional<long long> tune_;
  bool stopped_ = false;
};

}  // namespace olm
