// The notes window: one-line remarks appended to the notes file.
#pragma once

#include "base/logger.h"

namespace olm {

void NotesWindow(Logger& lg);

}  // namespace olm
