// Keying accuracy on the real clock: a message sent through SendMessage, as
// F1 sends it, at 48 and 22 WPM with the recording keyer port, once with no
// key and no redraw and once with keys arriving (typed into the call field by
// the program's own key handlers, which redraw the check pane) and the
// terminal's redraw of 0.3 to 2 ms at most every 50 ms of polling. Each
// key-line edge is compared with the time the speed table gives (the
// message's origin plus the units before the edge): mean, 99th percentile and
// largest error in microseconds, and how many edges were more than 1 ms off
// (`over_1ms`). The elem_ counters compare each element and gap with its
// table length. cpu_pct is the CPU while sending, work_pct the share of it
// the simulated redraws took.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "app/session.h"
#include "base/entry_cycle.h"
#include "bench/real_time_platform.h"
#include "bench/smoke.h"
#include "entry/key_handlers.h"
#include "keyer/morse.h"
#include "keyer/speed_calibration.h"
#include "platform/linux/disk_files.h"
#include "platform/linux/keying_thread.h"
#include "platform/linux/system_clock.h"
#include "platform/speaker.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_keyer_port.h"

namespace olm {
namespace {

std::string_view Message() {
  return SmokeRun() ? "TEST" : "CQ CQ TEST DE DL1ABC DL1ABC TEST K";
}

// Every core busy with a program of its own, for as long as this lives.
class CpuLoad {
 public:
  explicit CpuLoad(bool on) {
    if (!on) return;
    for (unsigned n = std::max(1u, std::thread::hardware_concurrency()); n > 0; --n)
      spinners_.emplace_back([this] {
        while (!stop_) {
        }
      });
  }
  ~CpuLoad() {
    stop_ = true;
    for (auto& t : spinners_) t.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> spinners_;
};

// Busy: a call typed and rubbed out again, a key every 80 to 250 ms, and, as
// the terminal does when it is polled, a redraw of 0.3 to 2 ms whenever 50 ms
// have passed since the last. Idle: no key, no redraw.
class ArrivingKeys : public Keyboard {
 public:
  ArrivingKeys(Clock& clock, bool busy) : clock_(clock), busy_(busy) {}

  bool KeyPressed() override {
    if (!busy_) return false;
    std::int64_t now = clock_.MonotonicUs();
    if (now >= nextRedrawUs_) {
      std::int64_t until = now + redrawUs_(random_);
      while (clock_.MonotonicUs() < until) {
      }
      workUs += clock_.MonotonicUs() - now;
      nextRedrawUs_ = now + 50000;
    }
    if (nextKeyUs_ == 0) nextKeyUs_ = now + keyGapUs_(random_);
    return now >= nextKeyUs_;
  }
  bool WaitForKey(std::int64_t) override { return KeyPressed(); }
  void Wake() override {}  // nothing waits here
  std::uint8_t ReadKey() override {
    nextKeyUs_ = clock_.MonotonicUs() + keyGapUs_(random_);
    constexpr std::string_view kTyped = "DL1AB\b\b\b\b\b";
    return static_cast<std::uint8_t>(kTyped[typed++ % kTyped.size()]);
  }

  std::int64_t workUs = 0;
  std::size_t typed = 0;

 private:
  Clock& clock_;
  bool busy_;
  std::mt19937 random_{12345};
  std::uniform_int_distribution<int> redrawUs_{300, 2000};
  std::uniform_int_distribution<int> keyGapUs_{80000, 250000};
  std::int64_t nextRedrawUs_ = 0, nextKeyUs_ = 0;
};

// Where the speed table puts every edge of the message, from its origin.
std::vector<std::int64_t> TableEdgesUs(const MorseTable& table, int unitMs, int pttDelayMs) {
  std::int64_t unit = unitMs * 1000;
  std::int64_t t = 0;
  std::vector<std::int64_t> edges{t};  // PTT on
  t += pttDelayMs * 1000;
  for (char c : Message()) {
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
  const bool loaded = state.range(2) != 0;
  const bool thread = state.range(3) != 0;
  const KeyerTiming timing = CalibrateKeyerTiming(300, 100, 40, 2);
  const int unitMs = timing.speeds.unitDelay[static_cast<std::size_t>(speed)];

  SystemClock clock;
  std::unique_ptr<KeyingThread> keying = thread ? std::make_unique<KeyingThread>() : nullptr;
  SystemDelay delay(clock, keying.get());
  BenchPlatform parts;
  std::vector<double> errors;
  double cpu = 0, wall = 0, work = 0, typed = 0;
  for (auto _ : state) {
    ArrivingKeys keys(clock, busy);
    test::RecordingKeyerPort port(clock);
    Platform platform = parts.With(clock, keys, delay, port);
    Session session(platform);
    BuildMorseTable(session.morse);
    session.speeds = timing.speeds;
    session.state.keyer.settings.speedStep = static_cast<std::uint8_t>(speed);
    session.state.keyer.pttDelayUnits = timing.pttDelayUnits;
    session.state.keyer.stopRequested = false;
    port.Open(LinesOn(KeyerLines::kSerial, "recording"), {});
    EntryCycle cycle;
    std::int64_t origin;
    {
      CpuLoad load(loaded);
      double cpuBefore = CpuSeconds();
      origin = clock.MonotonicUs();
      SendMessage(session, cycle, Message());
      delay.AwaitWrites();
      wall += (clock.MonotonicUs() - origin) / 1e6;
      cpu += CpuSeconds() - cpuBefore;
    }
    work += keys.workUs / 1e6;
    typed += static_cast<double>(keys.typed);
    std::vector<std::int64_t> expected = TableEdgesUs(session.morse, unitMs, timing.pttDelayUnits);
    const auto& writes = port.Writes();  // the first is the lowering at open
    if (writes.size() != expected.size() + 1) {
      state.SkipWithError("the edges do not match the message");
      return;
    }
    // The message's origin is its PTT edge.
    origin = writes[1].atUs;
    for (std::size_t i = 0; i < expected.size(); ++i)
      errors.push_back(static_cast<double>(writes[i + 1].atUs - origin - expected[i]));
  }
  std::vector<double> elements;
  for (std::size_t i = 1; i < errors.size(); ++i) elements.push_back(errors[i] - errors[i - 1]);
  Report(state, "", errors);
  Report(state, "elem_", elements);
  state.counters["edges"] = static_cast<double>(errors.size());
  state.counters["keys"] = typed;
  state.counters["over_1ms"] = static_cast<double>(
      std::count_if(errors.begin(), errors.end(), [](double e) { return std::abs(e) > 1000; }));
  state.counters["cpu_pct"] = 100 * cpu / wall;
  state.counters["work_pct"] = 100 * work / wall;  // the simulated redraws' share
  std::string why = keying ? keying->Unprotected() : "";
  state.SetLabel(std::to_string(SpeedTable::WordsPerMinute(speed)) + " WPM, " +
                 (busy ? "keys and redraws" : "no keys") + (loaded ? ", every core busy" : "") +
                 (thread ? ", keying thread" : ", keyed by the main thread") +
                 (why.empty() ? "" : " (" + why + ")"));
}
// Speed, keys typed, every core busy, keying thread.
BENCHMARK(BM_KeyingAccuracy)
    ->Args({1, 0, 0, 1})
    ->Args({1, 1, 0, 1})
    ->Args({14, 0, 0, 1})
    ->Args({14, 1, 0, 1})
    ->Args({1, 0, 1, 1})
    ->Args({1, 1, 1, 1})
    ->Args({1, 1, 1, 0})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olm
