// A position that missed many contacts of the station takes them all in one
// step of the main loop's wait: the journal appended, each contact scored and
// kept in the working log on the disk, acknowledged. Later than all its own
// contacts (it was off), they are appended; among them (it was cut off while
// logging), the log is written again.
#include <benchmark/benchmark.h>

#include <string>

#include "app/station.h"
#include "base/text.h"
#include "bench/smoke.h"
#include "station/contact_version.h"
#include "tests/support/contest.h"

namespace olm {
namespace {

std::string Call(int n) {
  static const char* prefixes[] = {"DL", "F", "G", "JA", "K", "W", "I", "EA", "OK", "SP"};
  return std::string(prefixes[n % 10]) + std::to_string(n % 10) +
         static_cast<char>('A' + n / 10 % 26) + static_cast<char>('A' + n / 260 % 26) +
         static_cast<char>('A' + n / 6760 % 26);
}

// The n-th contact of MULT, on 20 m CW, one a second from `startMinute` of
// the contest's day.
std::string Record(int n, int startMinute) {
  QsoFields q;
  q.band = Band::M20;
  q.mode = Number(Mode::CW);
  q.date = "2004-05-01";
  const int minute = (startMinute + n / 60) % (24 * 60);
  q.hour = ZeroPadded(minute / 60, 2);
  q.minute = ZeroPadded(minute % 60, 2);
  q.call = PadRight(Call(n), 12);
  q.sent = PadRight(ZeroPadded(n % 9999 + 1, 3), 4);
  q.received = "005 ";
  ContactVersion v;
  v.id = {PositionName("MULT"), static_cast<std::uint32_t>(n + 1)};
  v.by = "MULT";
  v.text = StoredContactText(q);
  return VersionLine(v);
}

void CatchUp(benchmark::State& state, bool amongOwn) {
  const int missed = SmokeRun() ? 50 : static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    test::Contest c;
    c.WriteFile("Network.txt", "SERVER = nats://127.0.0.1:4222\r\nPOSITION = RUN\r\n");
    c.stationLink.State(0, {.connected = true, .problem = ""});
    JoinStation(c.session());
    if (amongOwn) c.Run("F5ABC{Tab}7+{Wait 100}");
    for (int n = 0; n < missed; ++n)
      c.stationLink.Arrives(0, Record(n, amongOwn ? 11 * 60 + 30 : 12 * 60 + 1));
    state.ResumeTiming();
    benchmark::DoNotOptimize(FollowStation(c.session()));
    state.PauseTiming();
    if (c.session().qsos.QsoCount() < missed) state.SkipWithError("contacts were lost");
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(missed) + " contacts, journal and log flushed to the disk");
}

void BM_CatchUpAfterBeingOff(benchmark::State& state) {
  CatchUp(state, false);
}
BENCHMARK(BM_CatchUpAfterBeingOff)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CatchUpAmongOwnContacts(benchmark::State& state) {
  CatchUp(state, true);
}
BENCHMARK(BM_CatchUpAmongOwnContacts)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace olm
