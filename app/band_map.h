// The band map at the roof (Alt+F in OPERATING): the spots of the entry's band
// over the left of the screen, kept up to date as spots come, the radio turns
// and the spots age, until the operator works one, closes it or types on.
#pragma once

#include "app/session.h"
#include "base/entry_cycle.h"
#include "base/reaction.h"

namespace olm {

// Up and Down, PgUp and PgDn, Home and End move the highlight; Tab goes to the
// new multiplier nearest the radio's frequency; Enter puts the highlighted
// call in the entry and tunes the radio to it; Esc (or Alt+F) closes the
// map; any other key closes it and goes on to the main screen.
Reaction RunBandMap(Session& session, EntryCycle& cycle);

}  // namespace olm
