#include "platform/linux/keying_thread.h"

#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iterator>
#include <list>
#include <utility>

#include "platform/linux/signals.h"
#include "platform/linux/system_clock.h"

namespace olm {

namespace {

// Below the audio server's threads, above every ordinary program.
constexpr int kPriority = 10;

}  // namespace

// Returns only after priority and lateness are settled, so LatenessUs and Unprotected give final
// answers from the first call.
KeyingThread::KeyingThread() {
  thread_ = ThreadWithoutSignals([this] { Run(); });
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return ready_; });
}

// Edges still queued are discarded, because Run checks stop_ before the queue. Call Await first if
// they must be written.
KeyingThread::~KeyingThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

bool KeyingThread::Hand(int stops, std::optional<std::int64_t> fromUs,
                        std::vector<TimedWrite> writes) {
  // Made and let go outside the lock, which the thread takes for every edge:
  // a main thread kept from running while it holds the lock would hold the
  // edges up.
  std::list<Edge> handed, dropped;
  for (TimedWrite& w : writes) handed.push_back({w.atUs, stops, std::move(w.write)});
  {
    std::lock_guard lock(mutex_);
    if (fromUs) {
      // The thread takes an edge this early, and spins to it from there.
      if (takenUs_ >= *fromUs || clock_.MonotonicUs() >= *fromUs - latenessUs_ - kSpinUs)
        return false;
      auto from = edges_.end();
      while (from != edges_.begin() && std::prev(from)->atUs >= *fromUs) --from;
      dropped.splice(dropped.end(), edges_, from, edges_.end());
    }
    edges_.splice(edges_.end(), handed);
  }
  changed_.notify_all();
  return true;
}

void KeyingThread::Drop() {
  std::list<Edge> dropped;
  std::unique_lock lock(mutex_);
  dropped.splice(dropped.end(), edges_);
  changed_.wait(lock, [this] { return !writing_; });
}

void KeyingThread::Await() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return edges_.empty() && !writing_; });
}

std::string KeyingThread::Unprotected() const {
  std::lock_guard lock(mutex_);
  return unprotected_;
}

std::int64_t KeyingThread::LatenessUs() const {
  std::lock_guard lock(mutex_);
  return latenessUs_;
}

void KeyingThread::TakePriority() {
  // A timer slack of 1 µs: the kernel may not gather this thread's wake-ups.
  prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0);
  sched_param param{};
  param.sched_priority = kPriority;
  int error = pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
  if (error == 0) return;
  rlimit limit{};
  getrlimit(RLIMIT_RTPRIO, &limit);
  std::lock_guard lock(mutex_);
  // Short, to stand on one row left of the about panel: the limit the
  // system's rules set (limits.conf's rtprio) is what the operator changes.
  const std::string allowed =
      limit.rlim_cur == RLIM_INFINITY ? "unlimited" : std::to_string(limit.rlim_cur);
  unprotected_ = "CW timing not protected: " +
                 (error == EPERM ? "rtprio limit " + allowed : std::string(std::strerror(error)));
}

void KeyingThread::MeasureLateness() {
  // The median of a few short sleeps: how late this system wakes a sleeper.
  std::array<std::int64_t, 15> late{};
  for (auto& l : late) {
    std::int64_t due = clock_.MonotonicUs() + 300;
    SleepUntilMonotonicUs(due);
    l = clock_.MonotonicUs() - due;
  }
  std::nth_element(late.begin(), late.begin() + late.size() / 2, late.end());
  std::lock_guard lock(mutex_);
  latenessUs_ = std::clamp<std::int64_t>(late[late.size() / 2], 0, 500);
}

void KeyingThread::Run() {
  TakePriority();
  MeasureLateness();
  std::unique_lock lock(mutex_);
  ready_ = true;
  changed_.notify_all();
  for (;;) {
    changed_.wait(lock, [this] { return stop_ || !edges_.empty(); });
    if (stop_) return;
    const std::int64_t at = edges_.front().atUs;
    // Early by the system's lateness and the spin; a new or dropped edge
    // wakes the wait, and the queue is looked at again.
    const std::int64_t wake = at - latenessUs_ - kSpinUs;
    if (clock_.MonotonicUs() < wake) {
      changed_.wait_until(lock,
                          std::chrono::steady_clock::time_point(std::chrono::microseconds(wake)));
      continue;
    }
    // Taken: from here on a change of the plan leaves this edge be.
    takenUs_ = at;
    lock.unlock();
    for (std::int64_t spinFrom = clock_.MonotonicUs();
         clock_.MonotonicUs() < at && clock_.MonotonicUs() - spinFrom < kSpinUs;) {
    }
    lock.lock();
    if (edges_.empty() || edges_.front().atUs != at) continue;  // dropped meanwhile
    {
      Edge edge = std::move(edges_.front());
      edges_.pop_front();
      writing_ = true;
      lock.unlock();
      WriteUnlessStoppedSince(edge.stops, edge.write);
    }  // let go outside the lock
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace olm
