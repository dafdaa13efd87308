// The main loop while a slow radio is read: Hamlib's dummy radio behind a
// rigctld whose every answer a relay holds back 150 ms, its knob turned to
// another band every 250 ms. The main loop's side runs as between keys: take
// the radio's state (FollowRadio, with the redraws of a band or mode change)
// every millisecond, and a band key's tuning every 3 s. Counters: the
// longest and the 99th-percentile time the main loop spent in the radio's
// calls (`seam_max_us`, `seam_p99_us`: what the radio could stall), the
// longest FollowRadio with its redraws (`follow_max_us`), and how many states
// it took and band changes it made.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "app/radio.h"
#include "bench/smoke.h"
#include "platform/linux/hamlib_rig.h"
#include "platform/linux/polled_rig.h"
#include "platform/linux/system_clock.h"
#include "tests/support/rigctld.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using Clock = std::chrono::steady_clock;

// The radio's calls, timed.
class TimedRig : public RigControl {
 public:
  explicit TimedRig(RigControl& rig) : rig_(rig) {}
  void Connect(const RigDescription& rig) override {
    Time([&] { rig_.Connect(rig); });
  }
  bool Connected() const override { return rig_.Connected(); }
  std::optional<RigStatus> TakeStatus() override {
    std::optional<RigStatus> status;
    Time([&] { status = rig_.TakeStatus(); });
    return status;
  }
  void Tune(const RigTuning& tuning) override {
    Time([&] { rig_.Tune(tuning); });
  }
  void WakeOnChange(std::function<void()> wake) override { rig_.WakeOnChange(std::move(wake)); }
  void OperatorActive() override {
    Time([&] { rig_.OperatorActive(); });
  }
  std::optional<std::int64_t> NextChangeMs() override {
    std::optional<std::int64_t> next;
    Time([&] { next = rig_.NextChangeMs(); });
    return next;
  }
  std::vector<double> callsUs;

 private:
  template <typename Call>
  void Time(Call call) {
    auto start = Clock::now();
    call();
    callsUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  RigControl& rig_;
};

void BM_MainLoopWhileASlowRadioIsRead(benchmark::State& state) {
  if (!test::Rigctld::Installed()) {
    state.SkipWithError("rigctld is not installed");
    return;
  }
  test::Rigctld daemon(std::chrono::milliseconds(150));
  daemon.Command("F 14025000 M CW 0");
  PolledRig polled(MakeHamlibRig);
  TimedRig rig(polled);

  test::Scenario s;
  SystemClock clock;  // the tuning's two seconds pass in real time
  PlatformParts parts = s.PartsWith(s.files, s.memory);
  parts.clock = &clock;
  parts.rig = &rig;
  Platform platform = BuildPlatform(parts);
  Session session(platform);
  session.state.contest.loggingMode = LoggingMode::OPERATING;
  session.radio.named = true;
  rig.Connect({kRigctldModel, daemon.Address(), 0});

  // The knob, turned on rigctld itself, past the slow relay.
  std::atomic<bool> turning{true};
  std::thread knob([&] {
    const char* moves[] = {"F 7012000 M CW 0", "F 21030000 M USB 0", "F 3525000 M RTTY 0",
                           "F 14025000 M CW 0"};
    for (int i = 0; turning; ++i) {
      daemon.Command(moves[i % 4]);
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
  });

  double followMaxUs = 0;
  int taken = 0, bandChanges = 0;
  for (auto _ : state) {
    auto end = Clock::now() + std::chrono::milliseconds(SmokeRun() ? 300 : 4000);
    for (int tick = 0; Clock::now() < end; ++tick) {
      const Band band = session.state.contest.band;
      auto start = Clock::now();
      [[maybe_unused]] const bool changed = FollowRadio(session);
      followMaxUs = std::max(
          followMaxUs, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      if (session.state.contest.band != band) ++bandChanges;
      if (session.radio.status.answering) ++taken;
      if (tick % 3000 == 2999) TuneRadioToBand(session);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  turning = false;
  knob.join();

  std::vector<double> calls = rig.callsUs;
  std::sort(calls.begin(), calls.end());
  state.counters["seam_max_us"] = calls.empty() ? 0 : calls.back();
  state.counters["seam_p99_us"] = calls.empty() ? 0 : calls[calls.size() * 99 / 100];
  state.counters["follow_max_us"] = followMaxUs;
  state.counters["band_changes"] = bandChanges;
  state.counters["answering_ticks"] = taken;
}
BENCHMARK(BM_MainLoopWhileASlowRadioIsRead)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace olm
