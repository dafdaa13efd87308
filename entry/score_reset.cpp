#include "entry/score_reset.h"

namespace olm {

void ResetScoreCounters(Session& session) {
  session.score = ScoreCounters{};
  // Only the stations database stays; logged calls come back with the replay.
  std::size_t dropped = session.dupes.EraseIf([](const DupeEntry& e) { return !e.FromDatabase(); });
  for (std::size_t i = 0; i < dropped; ++i) session.platform.memory.Release(kDupeEntryBlock);
  for (DupeEntry& entry : session.dupes.Entries()) entry.ClearWorked();
  auto& s = session.state;
  s.display.lastShownHour = 25;
  s.counters.bandMinutes.fill(0);
  s.counters.totalMinutes = 0;
  s.counters.lastContactMinute = 0;
  s.counters.lastContactBand.reset();
}

}  // namespace olm
