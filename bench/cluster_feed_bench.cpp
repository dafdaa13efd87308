// A skimmer feed at 100 spots a second, the Reverse Beacon Network's rate in a
// big contest: the cluster node of the tests sends them over telnet to the
// clusters' thread, and the program takes, keeps and shows them in real time,
// once with the band map open (its own loop, which draws them) and once on
// the main screen (the main loop, which only keeps them), with the spots of
// half an hour of a busy contest kept already (3000 on 20 m, 3000 on the other
// bands). Counters: the CPU
// the program spends in every thread of its own, as a share of one core over
// the run (`cpu_percent`); with the map open, the time from a spot's sending
// to the first drawing of the map that holds it (`shown_p99_ms`,
// `shown_max_ms`), and how many spots it showed.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/band_map.h"
#include "app/cluster.h"
#include "app/main_loop.h"
#include "bench/smoke.h"
#include "panes/main_screen.h"
#include "platform/linux/system_clock.h"
#include "platform/linux/telnet_clusters.h"
#include "tests/support/fake_cluster.h"
#include "tests/support/log_fixture.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using Clock = std::chrono::steady_clock;

// The end of a run: thrown from the keyboard's wait.
struct RunOver {};

std::int64_t NowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
      .count();
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A keyboard nobody types on, waiting in real time until its deadline or a
// wake, as the terminal's does; at each wait after a drawing it notes the
// spots the session holds that were not yet shown. The run ends at `end`.
class IdleKeys : public Keyboard {
 public:
  IdleKeys(Session*& session, Clock::time_point end) : session_(session), end_(end) {}
  bool KeyPressed() override { return false; }
  bool WaitForKey(std::int64_t deadlineMs) override {
    Note();
    if (Clock::now() >= end_) throw RunOver{};
    std::unique_lock lock(mutex_);
    const auto deadline = Clock::time_point(std::chrono::milliseconds(deadlineMs));
    woken_.wait_until(lock, std::min(deadline, end_), [this] { return wake_; });
    wake_ = false;
    return false;
  }
  void Wake() override {
    std::lock_guard lock(mutex_);
    wake_ = true;
    woken_.notify_one();
  }
  std::uint8_t ReadKey() override { throw RunOver{}; }

  std::vector<double> shownMs;

 private:
  // A drawing since the last wait holds every spot taken before it.
  void Note() {
    Crt& crt = session_->crt;
    if (crt.Revision() == revision_) return;
    revision_ = crt.Revision();
    const std::int64_t now = NowUs();
    for (const KeptSpot* spot : session_->cluster.spots.OnBand(Band::M20)) {
      const std::string comment = spot->comment.Str();
      const std::size_t at = comment.find("t=");
      if (at == std::string::npos || !shown_.insert(spot->call.Str()).second) continue;
      shownMs.push_back(static_cast<double>(now - std::stoll(comment.substr(at + 2))) / 1000);
    }
  }

  Session*& session_;
  Clock::time_point end_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool wake_ = false;
  std::uint64_t revision_ = 0;
  std::unordered_set<std::string> shown_;
};

enum class Screen { kBandMap, kMainScreen };

void Run(benchmark::State& state, Screen screen) {
  if (!test::FakeCluster::Installed()) {
    state.SkipWithError("python3 is not installed");
    return;
  }
  const int seconds = SmokeRun() ? 1 : 10;
  test::FakeCluster node("prompt login: \nrepeat " + std::to_string(seconds * 100) +
                         " 10 DX de SK{n}-#: {k} K{n}AB CW 12 dB 23 WPM CQ t={t} 1200Z\nhold\n");
  test::Scenario s;
  SystemClock clock;
  TelnetClusters link;
  Session* session = nullptr;
  const auto end = Clock::now() + std::chrono::seconds(seconds) + std::chrono::milliseconds(500);
  IdleKeys keys(session, end);
  link.WakeOnChange([&keys] { keys.Wake(); });
  PlatformParts parts = s.PartsWith(s.files, s.memory);
  parts.clock = &clock;
  parts.keyboard = &keys;
  parts.cluster = &link;
  Platform platform = BuildPlatform(parts);
  Session contest(platform);
  session = &contest;
  contest.state.contest.loggingMode = LoggingMode::OPERATING;
  test::PrepareOwnStation(s, contest, "DL1ABC");
  test::StartWorkingLog(contest);
  DrawMainScreen({contest.crt, contest.state.display, contest.state.contest, contest.state.keyer,
                  contest.score, contest.provinces},
                 contest.state.counters);
  s.WriteFile("Devices.txt", "CLUSTER = " + Shown(node.Address()) + "\r\n");
  ConnectClusters(contest);
  const long long otherBands[] = {1800000, 3500000, 7000000, 21000000, 28000000};
  for (int i = 0; i < 6000; ++i) {
    Spot spot;
    spot.call = "W" + std::to_string(i) + "XX";
    spot.hertz = (i < 3000 ? 14000000 : otherBands[i % 5]) + (i * 37) % 100000;
    spot.mode = SpotMode::kCw;
    spot.source = SpotSource::kSkimmer;
    spot.spotter = "SK" + std::to_string(i % 50);
    spot.comment = "12 dB 23 WPM CQ";
    contest.cluster.spots.Take(spot, clock.MonotonicMs());
  }
  EntryCycle cycle = NewEntryCycle();
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    const double cpuBefore = CpuSeconds();
    const auto start = Clock::now();
    try {
      if (screen == Screen::kBandMap) {
        RunBandMap(contest, cycle);
      } else {
        for (;;) MainLoopCycle(contest, cycle);
      }
    } catch (const RunOver&) {
    }
    cpu = CpuSeconds() - cpuBefore;
    wall = std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["cpu_percent"] = 100 * cpu / wall;
  state.counters["spots_kept"] = static_cast<double>(contest.cluster.spots.Size());
  if (screen == Screen::kBandMap) {
    std::vector<double> shown = keys.shownMs;
    std::sort(shown.begin(), shown.end());
    state.counters["spots_shown"] = static_cast<double>(shown.size());
    state.counters["shown_p99_ms"] = shown.empty() ? 0 : shown[shown.size() * 99 / 100];
    state.counters["shown_max_ms"] = shown.empty() ? 0 : shown.back();
  }
}

void BM_HundredSpotsASecondOnAnOpenBandMap(benchmark::State& state) {
  Run(state, Screen::kBandMap);
}
BENCHMARK(BM_HundredSpotsASecondOnAnOpenBandMap)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HundredSpotsASecondOnTheMainScreen(benchmark::State& state) {
  Run(state, Screen::kMainScreen);
}
BENCHMARK(BM_HundredSpotsASecondOnTheMainScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace olm
