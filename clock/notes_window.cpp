#include "clock/notes_window.h"

namespace olm {

// Not built yet: these do nothing.
void NotesWindow(Logger&) {}

}  // namespace olm
