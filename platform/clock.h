// The system clock, taken as UTC, and a monotonic clock for timing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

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
  // The same clock in microseconds, for keying to the unit boundaries.
  virtual std::int64_t MonotonicUs() = 0;
};

// Waits. Every wait sleeps; nothing spins.
class Delay {
 public:
  virtual ~Delay() = default;
  virtual void Sleep(int milliseconds) = 0;
  virtual void SleepUntil(std::int64_t monotonicMs) = 0;
  // To the microsecond, on the clock of Clock::MonotonicUs.
  virtual void SleepUntilUs(std::int64_t monotonicUs) = 0;
  // How often the program has been stopped and let go on (job control) so
  // far: keying that was on the air across a stop must not go on after it.
  virtual int StopsSoFar() const { return 0; }

  // An edge of the keyer lines and the tone: `write` runs at the moment
  // (Clock::MonotonicUs). The keying hands each edge over WriteLeadUs ahead
  // of its moment: here that is none, so it runs at once. A platform that
  // keys in a thread of its own hands it to that thread, which nothing else
  // on the machine holds up. Edges come in the order of their moments.
  virtual void WriteAt(std::int64_t /*monotonicUs*/, std::function<void()> write) { write(); }
  virtual std::int64_t WriteLeadUs() const { return 0; }
  // Drops the edges not yet written; one being written is finished first.
  virtual void DropWrites() {}
  // Waits until every edge handed over is written.
  virtual void AwaitWrites() {}
  // Why the keying's timing is not protected from the rest of the machine;
  // empty when it is, or when there is nothing to protect it from.
  virtual std::string UnprotectedTiming() const { return {}; }
};

}  // namespace olm
