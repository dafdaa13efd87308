#include "keyer/morse.h"

#include "keyer/morse_table.h"

namespace olm {

void BuildMorseTable(Logger& lg) {
  lg.morse = StandardMorseTable();
}

// Not built yet: these do nothing.
void CheckCwSpeed(Logger&) {}
void OpenKeyerPort(Logger&) {}

}  // namespace olm
