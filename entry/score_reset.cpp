#include "entry/score_reset.h"

namespace olm {

void ResetScoreCounters(Session& session) {
  session.score = ScoreCounters{};
  // Only the stations database stays; logged calls come back with the replay.
  auto& entries = session.dupes.entries;
  std::size_t kept = 0;
  for (auto& entry : entries) {
    if (!entry.FromDatabase()) {
      session.platform.memory.Release(kDupeEntryBlock);
      continue;
    }
    entry.ClearWorked();
    entries[kept++] = entry;
  }
  entries.resize(kept);
  auto& s = session.state;
  s.display.lastShownHour = 25;
  s.counters.bandMinutes.fill(0);
  s.counters.totalMinutes = 0;
  s.counters.lastContactMinute = 0;
  s.counters.lastContactBand.reset();
}

}  // namespace olm
