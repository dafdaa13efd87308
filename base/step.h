// One step down, up or none: how the band, the mode, the keying speed and the
// serial number are moved.
#pragma once

#include <cstdint>

namespace olm {

enum class Step : std::int8_t { kDown = -1, kNone = 0, kUp = 1 };

}  // namespace olm
