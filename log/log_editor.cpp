#include "log/log_editor.h"

namespace olm {

// Not built yet: these do nothing.
void EditLog(Logger&) {}
void DeleteLastContact(Logger&) {}
void UndeleteLastContact(Logger&) {}

}  // namespace olm
