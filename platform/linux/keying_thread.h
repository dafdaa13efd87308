// The thread that writes the keyer lines and the tone at their moments: it
// runs at real-time priority where the system allows it, sleeps to each
// moment on the monotonic clock with a timer slack of 1 µs, wakes the measured
// wake-up lateness early and spins the last few microseconds, so that neither
// the screen, the keyboard nor the other programs on the machine move an edge.
// It is handed a whole message at once, so a main thread kept from running
// does not hold an edge up either. Without the right to real-time priority it
// still writes every edge, and says why its timing is not protected.
#pragma once

#include <climits>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/linux/system_clock.h"

namespace olm {

class KeyingThread {
 public:
  // How far ahead of its moment a change of the edges is handed over (a
  // speed key, Esc): the main thread may be this late before the change waits
  // for the next unit.
  static constexpr std::int64_t kLeadUs = 6000;
  // The most an edge is spun for, past the wake-up.
  static constexpr std::int64_t kSpinUs = 50;

  KeyingThread();
  ~KeyingThread();
  KeyingThread(const KeyingThread&) = delete;
  KeyingThread& operator=(const KeyingThread&) = delete;

  // Each write runs on the thread at its moment (CLOCK_MONOTONIC
  // microseconds), at once when that is past, unless the program has been
  // stopped since `stops` (SignalPipe::Continuations). With `fromUs`, the
  // edges due at or after it are dropped first; false, and nothing changes,
  // when the thread has taken one of them or is about to.
  bool Hand(int stops, std::optional<std::int64_t> fromUs, std::vector<TimedWrite> writes);
  // Drops what is not yet written; an edge being written is finished first.
  void Drop();
  // Until every edge handed over is written.
  void Await();
  // Empty when the thread runs at real-time priority, else why not.
  std::string Unprotected() const;
  // The wake-up lateness taken off every sleep.
  std::int64_t LatenessUs() const;

 private:
  struct Edge {
    std::int64_t atUs;
    int stops;
    std::function<void()> write;
  };
  void Run();
  void TakePriority();
  void MeasureLateness();

  SystemClock clock_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::list<Edge> edges_;             // in the order of their moments
  std::int64_t takenUs_ = INT64_MIN;  // the moment of the edge taken last
  bool writing_ = false;
  bool stop_ = false;
  bool ready_ = false;       // priority taken and lateness measured
  std::string unprotected_;  // guarded by mutex_
  std::int64_t latenessUs_ = 0;
  std::thread thread_;
};

}  // namespace olm
