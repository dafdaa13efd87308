#include "setup/setup_sequence.h"

namespace olm {

// Not built yet: these do nothing.
void RunSetup(Logger&) {}

}  // namespace olm
