// The standard Morse code, filled into the table of patterns.
#pragma once

#include "base/keyer_tables.h"

namespace olm {

// The international code for letters, digits, "/" and "?", and the understood
// sign on the double quote and the apostrophe.
MorseTable StandardMorseTable();

}  // namespace olm
