#include "entry/score_reset.h"

namespace olm {

void ResetScoreCounters(Logger& lg) {
  lg.score = ScoreCounters{};
  // Only the stations database stays; logged calls come back with the replay.
  auto& entries = lg.dupes.entries;
  std::size_t kept = 0;
  for (auto& entry : entries) {
    if (!entry.FromDatabase()) {
      lg.platform.memory.Release(kDupeEntryBlock);
      continue;
    }
    for (std::size_t p = 13; p <= kDupeEntryLength; ++p) entry.At(p) = ' ';
    entry.At(15) = '*';
    entries[kept++] = entry;
  }
  entries.resize(kept);
  auto& s = lg.state;
  s.lastShownHour = 25;
  s.bandMinutes.fill(0);
  s.totalMinutes = 0;
  s.lastContactMinute = 0;
  s.lastContactBand = 0;
}

}  // namespace olm
