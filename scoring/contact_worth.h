// What a contact is worth, as a value: however it came (typed, read back from
// a log, logged elsewhere in the station, or a spot not yet worked), it is
// scored against what the station has worked, and nothing else is touched.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/band.h"
#include "base/contest_settings.h"
#include "base/dupe_table.h"
#include "base/dxcc_table.h"
#include "base/fixed_text.h"
#include "base/province_table.h"
#include "base/qso_fields.h"
#include "base/score_counters.h"
#include "refdata/dxcc.h"

namespace olm {

// The contest's rules: the reference tables, and the own station (its
// entity, continent and whether it is Italian) from the contest set-up.
struct ScoringRules {
  const DxccTable& dxcc;
  const ProvinceTable& provinces;
  const ContestSettings& contest;
};

// A contact as scoring reads it. Its time does not count: no rule of this
// contest depends on it.
struct Contact {
  std::string_view call;  // blanks after it are not part of it
  Band band = Band::M20;
  Mode mode = Mode::CW;
  std::string_view received;  // as received: a serial number or a province
};
Contact ContactOf(const QsoFields& q);

struct ContactWorth {
  Resolution entity;
  bool dupe = false;  // worked before on its band and mode
  // None where it scores nothing: a dupe, or a call of no known entity.
  std::optional<int> points;
  bool newDxcc = false;            // its entity is a new multiplier on its band
  FixedText<2> province;           // what its exchange names (ProvinceKey)
  std::uint8_t provinceIndex = 0;  // in the province table, of an Italian station; 0: none
  bool newProvince = false;        // its province is a new multiplier on its band
  // An Italian station whose exchange names no province: the log marks it.
  bool unknownProvince = false;
};

// Worked before on its band and mode: the one rule of a dupe.
bool IsDupe(const DupeTable& calls, const Contact& contact);

ContactWorth WorthOf(const ScoringRules& rules, const DupeTable& calls, const ScoreCounters& score,
                     const Contact& contact);

}  // namespace olm
