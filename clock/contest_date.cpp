#include "clock/contest_date.h"

namespace olm {

// Not built yet: these do nothing.
void SetDateFromClock(Logger&) {}
void EditContestDate(Logger&) {}

}  // namespace olm
