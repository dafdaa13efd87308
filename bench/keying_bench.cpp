// Keying accuracy on the real clock: a message sent by the keying engine at
// 48 and 22 WPM, once with nothing to do between units and once with 0.3 to
// 2 ms of work in every unit (redraws, keys). Each key-line edge is compared
// with the time the speed table gives (the message's origin plus the units
// before the edge): mean, 99th percentile and largest error in microseconds,
// and how many edges were more than 1 ms off (`over_1ms`). The elem_ counters
// compare each element and gap with its table length. cpu_pct is the CPU
// while sending, work_pct the share of it the simulated work took.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "keyer/morse_character.h"
#include "keyer/morse_sender.h"
#include "keyer/morse_table.h"
#include "keyer/speed_calibration.h"
#include "platform/linux/system_clock.h"
#include "platform/speaker.h"
#include "tests/support/recording_keyer_port.h"

namespace olm {
namespace {

constexpr std::string_view kMessage = "CQ CQ TEST DE DL1ABC DL1ABC TEST K";

class SystemDelay : public Delay {
 public:
  explicit SystemDelay(Clock& clock) : clock_(clock) {}
  void Sleep(int milliseconds) override {
    SleepUntilUs(clock_.MonotonicUs() + milliseconds * 1000);
  }
  void SleepUntil(std::int64_t monotonicMs) override { SleepUntilUs(monotonicMs * 1000); }
  void SleepUntilUs(std::int64_t monotonicUs) override {
    while (!SleepUntilMonotonicUs(monotonicUs)) {
    }
  }

 private:
  Clock& clock_;
};

class SilentSpeaker : public Speaker {
 public:
  void Sound(int) override {}
  void NoSound() override {}
};

// Where the speed table puts every edge of the message, from its origin.
std::vector<std::int64_t> TableEdgesUs(const MorseTable& table, int unitMs, int pttDelayMs) {
  std::int64_t unit = unitMs * 1000;
  std::int64_t t = 0;
  std::vector<std::int64_t> edges{t};  // PTT on
  t += pttDelayMs * 1000;
  for (char c : kMessage) {
    if (c == ' ') {
      t += 2 * unit;
      continue;
    }
    for (char element : table.Pattern(c)) {
      edges.push_back(t);
      t += (element - '0') * unit;
      edges.push_back(t);
      t += unit;
    }
    t += 2 * unit;
  }
  edges.push_back(t);  // PTT off
  return edges;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& tv) { return tv.tv_sec + tv.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Mean, 99th percentile and largest of the errors' sizes.
void Report(benchmark::State& state, const std::string& prefix, std::vector<double> errors) {
  for (double& e : errors) e = std::abs(e);
  std::sort(errors.begin(), errors.end());
  double mean = 0;
  for (double e : errors) mean += e;
  state.counters[prefix + "mean_us"] = mean / static_cast<double>(errors.size());
  state.counters[prefix + "p99_us"] = errors[errors.size() * 99 / 100];
  state.counters[prefix + "max_us"] = errors.back();
}

void BM_KeyingAccuracy(benchmark::State& state) {
  const int speed = static_cast<int>(state.range(0));  // speed index: 1 = 48 WPM, 14 = 22 WPM
  const bool busy = state.range(1) != 0;
  const KeyerTiming timing = CalibrateKeyerTiming(300, 100, 40, 2);
  const int unitMs = timing.speeds.unitDelay[static_cast<std::size_t>(speed)];
  const MorseTable table = StandardMorseTable();

  SystemClock clock;
  SystemDelay delay(clock);
  SilentSpeaker speaker;
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> workUs(300, 2000);
  std::int64_t workDoneUs = 0;
  auto betweenUnits = [&] {
    if (!busy) return;
    std::int64_t until = clock.MonotonicUs() + workUs(random);
    std::int64_t start = clock.MonotonicUs();
    while (clock.MonotonicUs() < until) {
    }
    workDoneUs += clock.MonotonicUs() - start;
  };
  CharacterControl control{[unitMs] { return static_cast<std::uint16_t>(unitMs); },
                           [] { return false; }, [] { return true; }, nullptr};

  std::vector<double> errors;
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    test::RecordingKeyerPort port(clock);
    port.Open(KeyerLines::kSerial, "recording");
    MorseSender sender(clock, delay, speaker, &port, betweenUnits);
    double cpuBefore = CpuSeconds();
    std::int64_t start = clock.MonotonicUs();
    sender.BeginMessage();
    std::int64_t origin = sender.DueUs();
    sender.Ptt(true);
    sender.Wait(timing.pttDelayUnits, false);
    for (char c : kMessage) {
      if (c == ' ')
        sender.Wait(2 * unitMs, false);
      else
        KeyCharacter(sender, table, c, control, true);
    }
    sender.Ptt(false);
    wall += (clock.MonotonicUs() - start) / 1e6;
    cpu += CpuSeconds() - cpuBefore;
    std::vector<std::int64_t> expected = TableEdgesUs(table, unitMs, timing.pttDelayUnits);
    const auto& writes = port.Writes();  // the first is the lowering at open
    if (writes.size() != expected.size() + 1) {
      state.SkipWithError("the edges do not match the message");
      return;
    }
    for (std::size_t i = 0; i < expected.size(); ++i)
      errors.push_back(static_cast<double>(writes[i + 1].atUs - origin - expected[i]));
  }
  std::vector<double> elements;
  for (std::size_t i = 1; i < errors.size(); ++i) elements.push_back(errors[i] - errors[i - 1]);
  Report(state, "", errors);
  Report(state, "elem_", elements);
  state.counters["edges"] = static_cast<double>(errors.size());
  state.counters["over_1ms"] = static_cast<double>(
      std::count_if(errors.begin(), errors.end(), [](double e) { return std::abs(e) > 1000; }));
  state.counters["cpu_pct"] = 100 * cpu / wall;
  state.counters["work_pct"] = 100 * (workDoneUs / 1e6) / wall;  // the simulated work's share
  state.SetLabel(std::to_string(SpeedTable::WordsPerMinute(speed)) + " WPM, " +
                 (busy ? "busy between units" : "idle"));
}
BENCHMARK(BM_KeyingAccuracy)
    ->ArgsProduct({{1, 14}, {0, 1}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olm
