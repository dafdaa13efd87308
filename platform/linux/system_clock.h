// The system clock of Linux, which runs on UTC, and the monotonic clock.
#pragma once

#include "platform/clock.h"

namespace olm {

class SystemClock : public Clock {
 public:
  DateTime Now() override;
  std::int64_t MonotonicMs() override;
  std::int64_t MonotonicUs() override;
};

// Sleeps until the monotonic clock reads the given microsecond. False when a
// signal woke it first, so that the caller can look at what arrived.
bool SleepUntilMonotonicUs(std::int64_t monotonicUs);

}  // namespace olm
