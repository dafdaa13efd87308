// The score as at start-up, before a replay counts every contact again.
#pragma once

#include "base/session.h"

namespace olm {

// Zeroes the score and operating time and keeps only the stations-database
// entries of the dupe table.
void ResetScoreCounters(Session& session);

}  // namespace olm
