// What working a spot would bring, scored as a contact nobody typed: a new
// multiplier (an entity or an Italian province not yet worked on its band),
// points, or nothing more than a dupe of its band and mode. An Italian call's
// province is the one the stations database or an earlier contact remembers;
// without one the spot counts for its points alone.
#pragma once

#include "base/dupe_table.h"
#include "base/score_counters.h"
#include "cluster/spot_book.h"
#include "scoring/contact_worth.h"

namespace olm {

enum class SpotWorth : std::uint8_t { kNewMultiplier, kPoints, kDupe };

// What a spot is scored against: the contest's rules and what the station
// has worked.
struct SpotScoring {
  const ScoringRules& rules;
  const DupeTable& dupes;
  const ScoreCounters& score;
};

SpotWorth WorthOfSpot(const SpotScoring& scoring, const KeptSpot& spot);

}  // namespace olm
