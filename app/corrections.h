// The log corrected at the keys: the editor (Alt+E, also from the time
// fields), a delete (Alt+Y) and an undelete (Alt+U). In a station the
// correction's versions are kept in the journal before the log is written
// again, and the entry line keeps the station's number after it.
#pragma once

#include "app/session.h"

namespace olm {

void OpenLogEditor(Session& session);
// True when the log changed.
bool DeleteLastContactHere(Session& session);
bool UndeleteLastContactHere(Session& session);

}  // namespace olm
