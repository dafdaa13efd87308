#include "keyer/morse.h"

namespace olm {

// Not built yet: these do nothing.
void BuildMorseTable(Logger&) {}
void CheckCwSpeed(Logger&) {}
void OpenKeyerPort(Logger&) {}

}  // namespace olm
