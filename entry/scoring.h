// Points and multipliers of a contact, and the exchange rules they rest on.
#pragma once

#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "base/session.h"

namespace olm {

// What the working log and the contact store show of a contact's score.
struct ScoringTexts {
  std::string points = " -";  // not scored
  std::string dxccMult;
  std::string provinceMult = "  ";
};

// The province a received exchange names, for the dupe table and the
// multiplier: its first two characters when it starts with a letter, FC
// counted as FO and PS as PU; otherwise two blanks.
std::string ProvinceKey(std::string_view exchange);
// A received serial number of one or two digits gets leading zeros.
std::string ZeroFilledSerial(std::string_view exchange);

// Counts the contact on its band and mode, dupe or not.
void CountContact(ScoreCounters& score, Band band, int mode);
// Points and multipliers of a contact that is not a dupe, for the entity and
// Italian flag of the last ResolveCall. A province not in the table marks the
// received exchange (padded to 4) with '?' in its fourth place.
void ScoreQso(Session& session, Band band, std::string_view provinceKey, FixedText<4>& exchange,
              ScoringTexts& texts);

}  // namespace olm
