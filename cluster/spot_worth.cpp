/*
 * Looks up the province remembered for the call, scores the spot by the contest's own rules and
 * reduces the result to one answer.
 */
#include "cluster/spot_worth.h"

#include <string>

namespace olm {

SpotWorth WorthOfSpot(const SpotScoring& scoring, const KeptSpot& spot) {
  const DupeEntry* known = scoring.dupes.Find(spot.call);
  const std::string province(known != nullptr ? known->Province() : std::string_view());
  const ContactWorth worth = WorthOf(
      scoring.rules, scoring.dupes, scoring.score,
      {.call = spot.call.View(), .band = spot.band, .mode = spot.mode, .received = province});
  // A dupe is settled first, whatever the other flags say.
  if (worth.dupe) return SpotWorth::kDupe;
  if (worth.newDxcc || worth.newProvince) return SpotWorth::kNewMultiplier;
  return SpotWorth::kPoints;
}

}  // namespace olm
