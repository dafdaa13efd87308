// The system clock of Linux, which runs on UTC, and the monotonic clock.
#pragma once

#include "platform/clock.h"

namespace olm {

class SystemClock : public Clock {
 public:
  DateTime Now() override;
  std::int64_t MonotonicMs() override;
};

}  // namespace olm
