// A text as one transmission's key-downs and key-ups, for a station that the
// practice band plays by itself: the keyer's character rules at a fixed unit.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/keyer_tables.h"

namespace olm {

// Down, up, down, ...: a dit is 1 unit down and a dah 3, each element
// followed by a 1-unit gap and each character by 2 more, a blank by 2 more
// again. Characters the table does not cover are left out.
std::vector<std::int32_t> KeyedElements(const MorseTable& table, std::string_view text,
                                        std::int32_t unitUs);

}  // namespace olm
