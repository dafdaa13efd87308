// Correcting logged contacts: the editor, delete and undelete, each followed
// by a rewrite of the whole log with every score counted again.
#pragma once

#include <string>

#include "base/session.h"

namespace olm {

void EditLog(Session& session);
// Each true when the log changed, so the panes around the entry follow it.
bool DeleteLastContact(Session& session);
bool UndeleteLastContact(Session& session);

}  // namespace olm
