// Correcting logged contacts: the editor, delete and undelete, each followed
// by a rewrite of the whole log with every score counted again.
#pragma once

#include <string>

#include "base/logger.h"

namespace olm {

void EditLog(Logger& lg);
// Each true when the log changed, so the panes around the entry follow it.
bool DeleteLastContact(Logger& lg);
bool UndeleteLastContact(Logger& lg);

}  // namespace olm
