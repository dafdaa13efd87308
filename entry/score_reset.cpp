#include "entry/score_reset.h"

namespace olm {

void ResetScoreCounters(WorkedTable worked, Memory& memory, Counters& counters, Display& display) {
  worked.score = ScoreCounters{};
  // Only the stations database stays; logged calls come back with the replay.
  std::size_t dropped = worked.calls.EraseIf([](const DupeEntry& e) { return !e.FromDatabase(); });
  for (std::size_t i = 0; i < dropped; ++i) memory.Release(kDupeEntryBlock);
  for (DupeEntry& entry : worked.calls.Entries()) entry.ClearWorked();
  display.lastShownHour = 25;
  counters.bandMinutes.fill(0);
  counters.totalMinutes = 0;
  counters.lastContactMinute = 0;
  counters.lastContactBand.reset();
}

}  // namespace olm
