/*
 * Reads the realtime clock for calendar time in UTC and the monotonic clock for waits, and sleeps
 * to an absolute monotonic moment.
 */
#include "platform/linux/system_clock.h"

#include <cerrno>
#include <ctime>

namespace olm {

DateTime SystemClock::Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm utc{};
  gmtime_r(&ts.tv_sec, &utc);
  // tm counts years from 1900 and months from 0. The last field is hundredths of a second:
  // 987654321 ns gives 98.
  return DateTime{utc.tm_year + 1900,
                  utc.tm_mon + 1,
                  utc.tm_mday,
                  utc.tm_hour,
                  utc.tm_min,
                  utc.tm_sec,
                  static_cast<int>(ts.tv_nsec / 10000000)};
}

std::int64_t SystemClock::MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1000000;
}

std::int64_t SystemClock::MonotonicUs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * 1000000 + ts.tv_nsec / 1000;
}

bool SleepUntilMonotonicUs(std::int64_t monotonicUs) {
  if (monotonicUs < 0) return true;
  // An absolute deadline: a late wake-up does not push the next one back.
  timespec until{};
  until.tv_sec = static_cast<time_t>(monotonicUs / 1000000);
  until.tv_nsec = static_cast<long>(monotonicUs % 1000000) * 1000;
  // clock_nanosleep returns its error instead of setting errno; a result other than EINTR ends the
  // sleep as done.
  return clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != EINTR;
}

}  // namespace olm
