/*
 * Judges a contact against the dupe table and the score counters without changing either. Entity,
 * province and dupe state are found first, and only a new contact of a known entity goes on to
 * points and multipliers. The new-multiplier flags are read from the counters as they stand, so
 * the contact must not have been added yet.
 */
#include "scoring/contact_worth.h"

#include "base/enum_number.h"
#include "refdata/provinces.h"
#include "scoring/exchange_rules.h"

namespace olm {

Contact ContactOf(const QsoFields& q) {
  return {.call = q.call, .band = q.band, .mode = FromNumber<Mode>(q.mode), .received = q.received};
}

bool IsDupe(const DupeTable& calls, const Contact& contact) {
  const DupeEntry* known = calls.Find(contact.call);
  return known != nullptr && known->Worked(DupeSlot(contact.band, Number(contact.mode)));
}

ContactWorth WorthOf(const ScoringRules& rules, const DupeTable& calls, const ScoreCounters& score,
                     const Contact& contact) {
  ContactWorth worth;
  worth.entity = ResolveCallSign(rules.dxcc, contact.call, CallKind::WORKED_CALL);
  worth.province = ProvinceKey(contact.received);
  worth.dupe = IsDupe(calls, contact);
  // `points` stays empty here, which differs from 0: AddToWorked then adds nothing and
  // WriteScoreTexts writes no number.
  if (worth.dupe || worth.entity.entityIndex == 0) return worth;
  const auto b = static_cast<std::size_t>(Number(contact.band));
  const ContestSettings& own = rules.contest;
  if (!worth.entity.isItalian) {
    int points = 0;
    // The own entity gives 0, the own continent 1, any other 3. A 0 here can still bring a new
    // multiplier below.
    if (worth.entity.entityIndex != own.ownEntityIndex)
      points =
          EntityContinent(rules.dxcc, worth.entity.entityIndex) == own.ownContinentCode ? 1 : 3;
    worth.points = points;
    worth.newDxcc = !score.dxccWorked[worth.entity.entityIndex][b];
  } else if (!own.ownIsItalian) {
    worth.points = 10;
    worth.provinceIndex = static_cast<std::uint8_t>(FindProvince(rules.provinces, worth.province));
    if (worth.provinceIndex != 0) {
      worth.newProvince = !score.provinceWorked[worth.provinceIndex][b];
    } else {
      worth.unknownProvince = true;
    }
  } else {
    worth.points = 0;  // Italians score nothing for each other
  }
  return worth;
}

}  // namespace olm
