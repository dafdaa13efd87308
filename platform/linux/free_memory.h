// How much memory the program's budget starts with on Linux.
#pragma once

#include <cstddef>

namespace olm {

// The starting budget on this system.
std::size_t ProbeFreeMemory();

}  // namespace olm
