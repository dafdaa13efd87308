// Alt+D's list of earlier contacts with the call in the entry field.
#pragma once

#include "base/logger.h"

namespace olm {

void ShowPreviousContacts(Logger& lg);

}  // namespace olm
