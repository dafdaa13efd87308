// What an operator waits for in the middle of a contest: loading a full log at
// start-up and rewriting it after a correction, with a full stations file and
// the flush to the disk included.
#include <benchmark/benchmark.h>

#include <string>

#include "app/session_parts.h"
#include "base/text.h"
#include "bench/smoke.h"
#include "log/log_editor.h"
#include "log/log_loader.h"
#include "log/rewrite_log.h"
#include "refdata/stations_database.h"
#include "tests/support/log_fixture.h"

namespace olm {
namespace {

std::string Call(int n) {
  static const char* prefixes[] = {"DL", "F", "JA", "K", "W", "I", "EA", "OK", "SP", "G"};
  return std::string(prefixes[n % 10]) + std::to_string(n / 10 % 10) +
         static_cast<char>('A' + n % 26) + static_cast<char>('A' + n / 26 % 26) +
         static_cast<char>('A' + n / 676 % 26);
}

std::string StationsFile() {
  std::string text;
  for (int n = 0; n < 6000; ++n) text += Call(n * 7 + 3) + (n % 10 == 5 ? " MI" : "") + "\r\n";
  return text;
}

std::string FullLog(int contacts) {
  static const char* bands[] = {" 3500", " 7000", "14000", "21000", "28000"};
  std::vector<std::string> lines;
  for (int n = 0; n < contacts; ++n) {
    std::string time = ZeroPadded(n / 60 % 24, 2) + ZeroPadded(n % 60, 2);
    lines.push_back(test::QsoLine(bands[n % 5], "CW", "2004-05-01", time, ZeroPadded(n + 1, 4),
                                  Call(n), n % 10 == 5 ? "MI" : "015"));
  }
  return test::LogFile(lines);
}

// Contacts per log: a contest's, a long weekend's and a lifetime's.
constexpr int kLogSizes[] = {5000, 20000, 100000};

struct Prepared {
  test::Scenario s{200'000'000};
  Session& session = s.session();
  Prepared(const std::string& stations, const std::string& log, int contacts) {
    s.WriteFile("OLM.DTA", stations);
    s.WriteFile("DL1ABC.log", log);
    test::PrepareOwnStation(s, session, "DL1ABC");
    session.state.counters.qsoCapacity = contacts + 1400;
  }
};

std::string Label(int contacts) {
  return std::to_string(contacts) + " contacts, 6000 stations, flushed";
}

// Start-up: the stations file read and sorted, then the log replayed.
void BM_LoadFullLog(benchmark::State& state) {
  const int contacts = static_cast<int>(state.range(0));
  std::string stations = StationsFile(), log = FullLog(contacts);
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<Prepared>(stations, log, contacts);
    state.ResumeTiming();
    LoadStationsDatabase(p->session.platform, p->session.dupes);
    ReadLogHeader(p->session.platform, p->session.state.contest);
    LoadWorkingLog(LogLoadOf(p->session));
    benchmark::DoNotOptimize(p->session.qsos.QsoCount());
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
  state.SetLabel(Label(contacts));
  state.counters["per_contact"] = benchmark::Counter(
      static_cast<double>(contacts),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Alt+Y and every correction: the whole log scored anew and rewritten.
void BM_RewriteFullLog(benchmark::State& state) {
  const int contacts = static_cast<int>(state.range(0));
  Prepared p(StationsFile(), FullLog(contacts), contacts);
  LoadStationsDatabase(p.session.platform, p.session.dupes);
  ReadLogHeader(p.session.platform, p.session.state.contest);
  LoadWorkingLog(LogLoadOf(p.session));
  for (auto _ : state) RewriteLog(LogCorrectionOf(p.session));
  state.SetLabel(Label(contacts));
  state.counters["per_contact"] = benchmark::Counter(
      static_cast<double>(contacts),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void LogSizes(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond);
  if (SmokeRun()) {
    b->Arg(kLogSizes[0])->Iterations(1);
    return;
  }
  for (int contacts : kLogSizes) b->Arg(contacts);
  b->Iterations(5);
}
BENCHMARK(BM_LoadFullLog)->Apply(LogSizes);
BENCHMARK(BM_RewriteFullLog)->Apply(LogSizes);

}  // namespace
}  // namespace olm
