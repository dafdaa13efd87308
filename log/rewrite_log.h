// The whole rewrite of the working log after a correction.
#pragma once

#include "base/session.h"

namespace olm {

// The working log written again from the contact store, every contact scored
// anew in logging order; the log as it stood becomes the backup.
void RewriteLog(Session& session);

}  // namespace olm
