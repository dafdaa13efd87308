// What the benchmarks that key run on: the program's waits on the real
// clock, with the terminal's keying thread or without it, a speaker that
// plays nothing, and the rest of a platform around the parts a benchmark
// brings (its keyboard, waits, keyer port and radio).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "console/crt.h"
#include "platform/clock.h"
#include "platform/linux/disk_files.h"
#include "platform/linux/keying_thread.h"
#include "platform/linux/system_clock.h"
#include "platform/platform.h"
#include "platform/speaker.h"
#include "tests/support/fake_platform.h"

namespace olm {

// The program's waits, with its keying thread (as the terminal hands it the
// edges) or without one: then the main thread writes each edge when it sleeps
// past its moment.
class SystemDelay : public Delay {
 public:
  SystemDelay(Clock& clock, KeyingThread* keying) : clock_(clock), keying_(keying) {}
  void Sleep(int milliseconds) override {
    SleepUntilUs(clock_.MonotonicUs() + milliseconds * 1000);
  }
  void SleepUntil(std::int64_t monotonicMs) override { SleepUntilUs(monotonicMs * 1000); }
  void SleepUntilUs(std::int64_t monotonicUs) override {
    for (; !pending_.empty() && pending_.front().atUs <= monotonicUs; pending_.pop_front()) {
      SleepTo(pending_.front().atUs);
      pending_.front().write();
    }
    SleepTo(monotonicUs);
  }
  bool HandWrites(int stops, std::optional<std::int64_t> fromUs,
                  std::vector<TimedWrite> writes) override {
    if (keying_ != nullptr) return keying_->Hand(stops, fromUs, std::move(writes));
    if (fromUs) {
      if (clock_.MonotonicUs() >= *fromUs) return false;
      while (!pending_.empty() && pending_.back().atUs >= *fromUs) pending_.pop_back();
    }
    for (TimedWrite& w : writes) pending_.push_back(std::move(w));
    return true;
  }
  std::int64_t WriteLeadUs() const override {
    return keying_ != nullptr ? KeyingThread::kLeadUs : 0;
  }
  void DropWrites() override {
    if (keying_ != nullptr) keying_->Drop();
    pending_.clear();
  }
  void AwaitWrites() override {
    if (keying_ != nullptr) keying_->Await();
    if (!pending_.empty()) SleepUntilUs(pending_.back().atUs);
  }

 private:
  static void SleepTo(std::int64_t us) {
    while (!SleepUntilMonotonicUs(us)) {
    }
  }

  Clock& clock_;
  KeyingThread* keying_;
  std::deque<TimedWrite> pending_;
};

class SilentSpeaker : public Speaker {
 public:
  void Sound(int) override {}
  void NoSound() override {}
};

// The parts no keying benchmark changes.
struct BenchPlatform {
  Platform With(Clock& clock, Keyboard& keys, Delay& delay, KeyerPort& port,
                RigControl* rig = nullptr) {
    return BuildPlatform({.crt = &crt,
                          .keyboard = &keys,
                          .clock = &clock,
                          .delay = &delay,
                          .speaker = &speaker,
                          .files = &files,
                          .memory = &memory,
                          .random = &random,
                          .keyerPort = &port,
                          .rig = rig});
  }

  Crt crt;
  SilentSpeaker speaker;
  DiskFiles files{".", ""};
  Memory memory{640 * 1024};
  test::FakeRandom random;
};

}  // namespace olm
