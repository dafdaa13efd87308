// Correcting logged contacts: the editor, delete and undelete.
#pragma once

#include "core/logger.h"

namespace olm {

void EditLog(Logger& lg);
void DeleteLastContact(Logger& lg);
void UndeleteLastContact(Logger& lg);

}  // namespace olm
