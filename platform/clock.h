// The system clock, taken as UTC, and a monotonic clock for timing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// An edge of the keyer lines and the tone: `write` runs at `atUs`
// (Clock::MonotonicUs).
struct TimedWrite {
  std::int64_t atUs = 0;
  std::function<void()> write;
};

// Waits. Every wait sleeps; nothing spins.
class Delay {
 public:
  virtual ~Delay() = default;
  virtual void Sleep(int milliseconds) = 0;
  virtual void SleepUntil(std::int64_t monotonicMs) = 0;
  // To the microsecond, on the clock of Clock::MonotonicUs; sooner when the
  // program was stopped meanwhile (StopsSoFar).
  virtual void SleepUntilUs(std::int64_t monotonicUs) = 0;
  // How often the program has been stopped and let go on (job control) so
  // far: keying that was on the air across a stop must not go on after it.
  virtual int StopsSoFar() const { return 0; }

  // The edges of a keying that began after `stops` stops of the program, in
  // the order of their moments: each is written at its moment, at once when
  // that is past, and none after a later stop. With `fromUs`, the edges
  // handed over before that are due at or after it make way for these; when
  // that moment has come, or one of those edges is taken already, nothing
  // changes and the answer is false. A platform that keys in a thread of its
  // own hands them to that thread, which nothing else on the machine holds
  // up.
  virtual bool HandWrites(int stops, std::optional<std::int64_t> fromUs,
                          std::vector<TimedWrite> writes) = 0;
  // How far ahead of its moment a change of the edges is to be handed over.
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
