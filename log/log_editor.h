// Correcting logged contacts: the editor, delete and undelete, each followed
// by a rewrite of the whole log with every score counted again.
#pragma once

#include <string>

#include "base/logger.h"

namespace olm {

void EditLog(Logger& lg);
void DeleteLastContact(Logger& lg);
void UndeleteLastContact(Logger& lg);

}  // namespace olm
