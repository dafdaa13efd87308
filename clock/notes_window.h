// The notes window: one-line remarks appended to the notes file.
#pragma once

#include "core/logger.h"

namespace olm {

void NotesWindow(Logger& lg);

}  // namespace olm
