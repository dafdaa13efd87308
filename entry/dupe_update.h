// The dupe step of logging a contact, on the dupe table.
#pragma once

#include <string_view>

#include "base/session.h"

namespace olm {

// Looks the call up (its first 10 characters), marks it worked on the slot
// (DupeSlot) and remembers an Italian station's province. True, and
// dupeFlag set, when it was already worked there. The table grows with every
// new call, so no dupe is missed.
bool UpdateDupeTable(Session& session, std::string_view call, int slot,
                     std::string_view provinceKey);

}  // namespace olm
