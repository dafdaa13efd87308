// The confirmed exit: the question, the farewell screen, the settings and
// the reports, and the end of the program.
#pragma once

#include "app/session.h"

namespace olm {

// Returns only when the operator does not confirm.
void ConfirmExit(Session& session);

}  // namespace olm
