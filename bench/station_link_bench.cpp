// The station link against a local nats-server. BM_RecordToOtherPosition:
// the time from Publish at one position to the record taken at another, after
// its wake (`p50_us`, `p99_us`). BM_CatchUpOfAFreshPosition: a position that
// comes to a stream of 10,000 records, from Connect to the last one taken
// (`ms`). BM_IdleConnectedLink: the CPU of the whole process (every thread
// of the link and the network library) while a connected link has nothing
// to do (`cpu_pct`, of one core), and how often it wakes the main loop
// (`wakes_per_s`).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/smoke.h"
#include "platform/linux/disk_files.h"
#include "platform/linux/nats_station_link.h"
#include "tests/support/nats_server.h"
#include "tests/support/news_watch.h"

namespace olm {
namespace {

using Clock = std::chrono::steady_clock;
using test::NatsServer;
using test::NewsWatch;

struct Position {
  Position(const NatsServer& server, const std::string& name)
      : files("."), link(files), watch(link) {
    link.Connect(test::StationSettings({server.Url()}, name), "BENCH", 0);
  }
  DiskFiles files;
  NatsStationLink link;
  NewsWatch watch;
};

bool NoServer(benchmark::State& state) {
  if (NatsServer::Installed()) return false;
  state.SkipWithError("nats-server is not installed");
  return true;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_RecordToOtherPosition(benchmark::State& state) {
  if (NoServer(state)) return;
  NatsServer server;
  Position a(server, "A"), b(server, "B");
  if (!a.watch.AwaitConnected(true) || !b.watch.AwaitConnected(true)) {
    state.SkipWithError("the links do not connect");
    return;
  }
  std::vector<double> us;
  std::size_t sent = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    a.link.Publish({"A-" + std::to_string(++sent), "QSO 14025 CW DL1ABC 599 001"});
    if (!b.watch.AwaitArrivals(sent)) {
      state.SkipWithError("the record does not arrive");
      return;
    }
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    // As the main loop does once the record is on its disk: the servers
    // deliver no more than 65,536 records ahead of the last one kept.
    b.link.Kept(b.watch.arrived.back().sequence);
  }
  state.counters["p50_us"] = Percentile(us, 0.5);
  state.counters["p99_us"] = Percentile(us, 0.99);
}
BENCHMARK(BM_RecordToOtherPosition)->Unit(benchmark::kMicrosecond);

void BM_CatchUpOfAFreshPosition(benchmark::State& state) {
  if (NoServer(state)) return;
  const std::size_t records = SmokeRun() ? 100 : 10000;
  NatsServer server;
  {
    Position writer(server, "W");
    for (std::size_t i = 1; i <= records; ++i)
      writer.link.Publish(
          {"W-" + std::to_string(i), "QSO 7012 CW OK1XYZ 599 " + std::to_string(i)});
    if (!writer.watch.AwaitArrivals(records)) {
      state.SkipWithError("the stream is not filled");
      return;
    }
  }
  int fresh = 0;
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = Clock::now();
    Position position(server, "C" + std::to_string(++fresh));
    if (!position.watch.AwaitArrivals(records) || !position.watch.Consecutive(1)) {
      state.SkipWithError("the records do not all arrive in order");
      return;
    }
    const auto took = Clock::now() - start;
    state.SetIterationTime(std::chrono::duration<double>(took).count());
    ms.push_back(std::chrono::duration<double, std::milli>(took).count());
  }
  state.counters["ms"] = Percentile(ms, 0.5);
  state.SetLabel(std::to_string(records) + " records");
}
BENCHMARK(BM_CatchUpOfAFreshPosition)->UseManualTime()->Unit(benchmark::kMillisecond);

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_IdleConnectedLink(benchmark::State& state) {
  if (NoServer(state)) return;
  const auto period = SmokeRun() ? std::chrono::milliseconds(200) : std::chrono::seconds(20);
  NatsServer server;
  Position a(server, "A");
  a.link.Publish({"A-1", "QSO"});
  if (!a.watch.AwaitArrivals(1) ||
      !a.watch.Await([](const NewsWatch& w) { return w.state.unsent == 0; })) {
    state.SkipWithError("the link does not connect");
    return;
  }
  double cpu = 0, seconds = 0;
  int wakes = 0;
  for (auto _ : state) {
    a.watch.Take();
    const int wakesBefore = a.watch.wakes;
    const double cpuBefore = ProcessCpuSeconds();
    const auto start = Clock::now();
    std::this_thread::sleep_for(period);
    a.watch.Take();
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(took);
    cpu += ProcessCpuSeconds() - cpuBefore;
    seconds += took;
    wakes += a.watch.wakes - wakesBefore;
  }
  state.counters["cpu_pct"] = 100 * cpu / seconds;
  state.counters["wakes_per_s"] = wakes / seconds;
}
BENCHMARK(BM_IdleConnectedLink)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olm
