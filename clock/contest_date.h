// The contest date: from the clock, or typed in WRITELOG; and the rule that
// turns date changes into an hour offset for the operating time.
#pragma once

#include <string_view>

#include "base/contest_settings.h"
#include "base/counters.h"
#include "platform/platform.h"
#include "screen/colour_scheme.h"

namespace olm {

void SetDateFromClock(Clock& clock, ContestSettings& contest);
void EditContestDate(Platform& platform, const ColourScheme& scheme, ContestSettings& contest);
// Any change of date from the previous contact's adds 24 hours.
void ApplyDateChange(Counters& counters, std::string_view date);

}  // namespace olm
