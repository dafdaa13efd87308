// The system clock, taken as UTC, and a monotonic clock for timing.
#pragma once

#include <cstdint>

namespace olm {

struct DateTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() = 0;              // UTC date and time of day
  virtual std::int64_t MonotonicMs() = 0;  // for scheduling; never jumps
};

// Waits. Every wait sleeps; nothing spins.
class Delay {
 public:
  virtual ~Delay() = default;
  virtual void Sleep(int milliseconds) = 0;
  virtual void SleepUntil(std::int64_t monotonicMs) = 0;
};

}  // namespace olm
