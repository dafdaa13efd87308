// Reference data on its hot paths: resolving a call on every edit of the
// call field, and reading the stations database at start-up.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "platform/linux/disk_files.h"
#include "refdata/dxcc.h"
#include "refdata/stations_database.h"
#include "tests/support/test_platform.h"

namespace olm {
namespace {

// The fake platform over the shipped data folder.
struct DataPlatform : test::TestPlatform {
  DiskFiles disk{DiskFiles::DefaultDataDirectory(), ""};
  Memory memory{1 << 20};
  Platform platform = PlatformWith(disk, memory);
};

// Every call of MASTER.SCP where hamradio-files is installed, else the calls
// of the shipped OLM.DTA (drawn from it).
std::vector<std::string> RealCalls(std::string& source) {
  source = "/usr/share/hamradio-files/MASTER.SCP";
  std::ifstream in(source);
  if (!in) {
    source = DiskFiles::DefaultDataDirectory() + "/OLM.DTA";
    in.open(source);
  }
  std::vector<std::string> calls;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') calls.push_back(line.substr(0, line.find(' ')));
  }
  return calls;
}

void BM_ResolveCall(benchmark::State& state) {
  DataPlatform p;
  auto session = std::make_unique<Session>(p.platform);
  LoadDxccList(session->platform, session->dxcc);
  std::string source;
  std::vector<std::string> calls = RealCalls(source);
  if (calls.empty()) {
    state.SkipWithError("no calls to resolve");
    return;
  }
  for (auto _ : state) {
    for (const auto& call : calls) {
      benchmark::DoNotOptimize(ResolveCallSign(session->dxcc, call, CallKind::WORKED_CALL));
    }
  }
  state.SetLabel(std::to_string(calls.size()) + " calls of " + source);
  state.counters["per_call"] = benchmark::Counter(
      static_cast<double>(calls.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResolveCall)->Unit(benchmark::kMillisecond);

void BM_LoadStationsDatabase(benchmark::State& state) {
  DataPlatform p;
  std::size_t loaded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<Session>(p.platform);
    p.memory = Memory(1 << 20);
    state.ResumeTiming();
    LoadStationsDatabase(session->platform, session->dupes);
    loaded = session->dupes.StationCount();
  }
  state.SetLabel(std::to_string(loaded) + " stations");
}
BENCHMARK(BM_LoadStationsDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olm
