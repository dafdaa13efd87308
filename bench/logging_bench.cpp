// The hot paths of logging: the check-call pane on every key typed into the
// call field, and logging a contact, both with a full dupe table.
#include <benchmark/benchmark.h>

#include <string>

#include "app/session_parts.h"
#include "base/text.h"
#include "entry/log_qso.h"
#include "logfile/working_log.h"
#include "panes/check_pane.h"
#include "refdata/stations_database.h"
#include "tests/support/contest.h"

namespace olm {
namespace {

// The files of a contest, with appends that go nowhere: the flush to the disk
// is not what these benchmarks measure.
class DiscardingFiles : public test::FaultyFiles {
 public:
  using FaultyFiles::FaultyFiles;
  std::unique_ptr<TextWriter> Append(std::string_view, LinkUse) override {
    struct Null : TextWriter {
      void Write(std::string_view) override {}
      void Close() override {}
    };
    return std::make_unique<Null>();
  }
};

// A call of the table's n-th entry, spread over many prefixes.
std::string CallNumber(int n) {
  static const char* prefixes[] = {"DL", "F", "G", "JA", "K", "W", "I", "EA", "OK", "SP"};
  return std::string(prefixes[n % 10]) + std::to_string(n % 10) +
         static_cast<char>('A' + n / 10 % 26) + static_cast<char>('A' + n / 260 % 26) +
         static_cast<char>('A' + n / 6760 % 26);
}

void FillDupeTable(Session& session, std::size_t count) {
  for (int n = 0; session.dupes.StationCount() < count; ++n) {
    DupeEntry e{};
    std::string text = PadRight(CallNumber(n), 14) + "*" + std::string(15, ' ');
    std::copy(text.begin(), text.end(), e.text.begin());
    session.dupes.Add(e);
  }
}

void BM_CheckPaneFullTable(benchmark::State& state) {
  test::Contest c;
  Session& session = c.session();
  FillDupeTable(session, kStationsDatabaseCapacity);
  const char* typed[] = {"K", "K1", "K1A", "K1AB", "K1ABC"};
  std::size_t i = 0;
  for (auto _ : state) {
    session.state.entry.callText = typed[i++ % 5];
    ShowCheckPane(session.crt, session.state.display, CallCheckOf(session));
  }
  state.SetLabel("6000 entries, one key typed per iteration");
}
BENCHMARK(BM_CheckPaneFullTable)->Unit(benchmark::kMicrosecond);

void BM_LogQsoFullTable(benchmark::State& state) {
  test::Contest c;
  DiscardingFiles files(c.disk);
  Platform platform = c.PlatformWith(files, c.memory);
  Session session(platform);
  session.dxcc = c.session().dxcc;
  session.provinces = c.session().provinces;
  session.state = c.session().state;
  session.state.entry.bandModeSlot =
      DupeSlot(session.state.contest.band, Number(session.state.contest.mode));
  FillDupeTable(session, kStationsDatabaseCapacity - 1);
  int n = 0;
  for (auto _ : state) {
    // Calls already in the table keep it at its size.
    session.state.entry.callText = CallNumber(n++ % 5000);
    session.state.entry.exchangeText = "15";
    session.state.entry.hourText = "12";
    session.state.entry.minuteText = "00";
    LogQso(EntryLoggingOf(session), NormaliseEntry(session.state.entry, session.state.counters));
    if (session.qsos.entries.size() >= 5000) {
      session.platform.memory.Release(kCompactQsoBlock * session.qsos.entries.size());
      session.qsos.entries.clear();
    }
  }
}
BENCHMARK(BM_LogQsoFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace olm
