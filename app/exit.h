// The confirmed exit: the question, the farewell screen, the settings and
// the reports, and the end of the program.
#pragma once

#include "base/logger.h"

namespace olm {

// Returns only when the operator does not confirm.
void ConfirmExit(Logger& lg);

}  // namespace olm
