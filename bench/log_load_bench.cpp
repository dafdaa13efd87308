// What an operator waits for in the middle of a contest: loading a full log at
// start-up and rewriting it after a correction, with a full stations file and
// the flush to the disk included.
#include <benchmark/benchmark.h>

#include <string>

#include "base/text.h"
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

std::string FullLog() {
  static const char* bands[] = {" 3500", " 7000", "14000", "21000", "28000"};
  std::vector<std::string> lines;
  for (int n = 0; n < 5000; ++n) {
    std::string time = ZeroPadded(n / 60 % 24, 2) + ZeroPadded(n % 60, 2);
    lines.push_back(test::QsoLine(bands[n % 5], "CW", "2004-05-01", time, ZeroPadded(n + 1, 3),
                                  Call(n), n % 10 == 5 ? "MI" : "015"));
  }
  return test::LogFile(lines);
}

struct Prepared {
  test::Scenario s{600000};
  Session& session = s.session();
  Prepared(const std::string& stations, const std::string& log) {
    s.WriteFile("OLM.DTA", stations);
    s.WriteFile("DL1ABC.log", log);
    LoadStationsDatabase(session);
    test::PrepareOwnStation(s, session, "DL1ABC");
    session.state.counters.qsoCapacity = 6400;
  }
};

void BM_LoadFullLog(benchmark::State& state) {
  std::string stations = StationsFile(), log = FullLog();
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<Prepared>(stations, log);
    state.ResumeTiming();
    ReadLogHeader(p->session);
    LoadWorkingLog(p->session);
    benchmark::DoNotOptimize(p->session.qsos.QsoCount());
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
  state.SetLabel("5000 contacts, 6000 stations, flushed");
}
BENCHMARK(BM_LoadFullLog)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RewriteFullLog(benchmark::State& state) {
  Prepared p(StationsFile(), FullLog());
  ReadLogHeader(p.session);
  LoadWorkingLog(p.session);
  for (auto _ : state) RewriteLog(p.session);
  state.SetLabel("5000 contacts, 6000 stations, flushed");
}
BENCHMARK(BM_RewriteFullLog)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace olm
