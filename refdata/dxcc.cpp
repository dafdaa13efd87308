#include "refdata/dxcc.h"

namespace olm {

// Not built yet: these do nothing.
void LoadDxccList(Logger&) {}
void ResolveCall(Logger&, std::string_view, bool) {}

}  // namespace olm
