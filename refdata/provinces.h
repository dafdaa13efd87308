// The Italian provinces: the table of 104 codes and its search, the pane of
// provinces still needed on the band, and the set-up screen for the own
// province or the first serial number.
#pragma once

#include <string_view>

#include "base/band.h"
#include "base/contest_settings.h"
#include "base/counters.h"
#include "base/province_table.h"
#include "base/score_counters.h"
#include "console/crt.h"
#include "platform/keyboard.h"

namespace olm {

void BuildProvinceTable(ProvinceTable& provinces);
// Index 1..104 of a code, 0 when the table does not hold it. FC stands out of
// order at 34, so it is never found: callers turn FC into FO (and PS into PU)
// before they search.
int FindProvince(const ProvinceTable& table, std::string_view code);
// The provinces of the current band, worked ones in black, the others in white.
void ShowProvincesWindow(Crt& crt, Band band, const ScoreCounters& score,
                         const ProvinceTable& provinces);
// The last set-up screen: the own province of an Italian station, else the
// serial number to send first.
void RunSentExchangeScreen(Crt& crt, Keyboard& keys, ContestSettings& contest, Counters& counters);

}  // namespace olm
