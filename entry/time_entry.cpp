#include "entry/time_entry.h"

namespace olm {

// Not built yet: these do nothing.
void EditTime(Logger&) {}

}  // namespace olm
