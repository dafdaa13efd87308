#include "entry/log_qso.h"

namespace olm {

// Not built yet: these do nothing.
void LogQso(Logger&, EntryCycle&) {}

}  // namespace olm
