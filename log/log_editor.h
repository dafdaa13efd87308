// Correcting logged contacts: the editor, delete and undelete, each followed
// by a rewrite of the whole log with every score counted again.
#pragma once

#include <string>

#include "base/logger.h"

namespace olm {

void EditLog(Logger& lg);
void DeleteLastContact(Logger& lg);
void UndeleteLastContact(Logger& lg);

// The working log written again from the contact store, every contact scored
// anew in logging order; the log as it stood becomes the backup.
void RewriteLog(Logger& lg);

}  // namespace olm
