// The pane of the last seven contacts.
#pragma once

#include "core/logger.h"

namespace olm {

void ShowRecentContacts(Logger& lg);

}  // namespace olm
