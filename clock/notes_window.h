// The notes window: one-line remarks appended to the notes file.
#pragma once

#include "base/session.h"

namespace olm {

void NotesWindow(Session& session);

}  // namespace olm
