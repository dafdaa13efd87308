// The thread that writes the keyer lines and the tone at their moments: it
// runs at real-time priority where the system allows it, sleeps to each
// moment on the monotonic clock with a timer slack of 1 µs, wakes the measured
// wake-up lateness early and spins the last few microseconds, so that neither
// the screen, the keyboard nor the other programs on the machine move an edge.
// Without the right to real-time priority it still writes every edge, and says
// why its timing is not protected.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/linux/system_clock.h"

namespace olm {

class KeyingThread {
 public:
  // How far ahead of its moment the keying hands an edge over: the main
  // thread may be this late in a busy machine without an edge being late.
  static constexpr std::int64_t kLeadUs = 6000;
  // The most an edge is spun for, past the wake-up.
  static constexpr std::int64_t kSpinUs = 50;

  KeyingThread();
  ~KeyingThread();
  KeyingThread(const KeyingThread&) = delete;
  KeyingThread& operator=(const KeyingThread&) = delete;

  // `write` runs on the thread at the moment (CLOCK_MONOTONIC microseconds);
  // at once when the moment is past.
  void At(std::int64_t monotonicUs, std::function<void()> write);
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
    std::function<void()> write;
  };
  void Run();
  void TakePriority();
  void MeasureLateness();

  SystemClock clock_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Edge> edges_;  // in the order of their moments
  bool writing_ = false;
  bool stop_ = false;
  bool ready_ = false;       // priority taken and lateness measured
  std::string unprotected_;  // guarded by mutex_
  std::int64_t latenessUs_ = 0;
  std::thread thread_;
};

}  // namespace olm
