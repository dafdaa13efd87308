// The DXCC entity list: five built-in entries and the lines of DXCC.lst.
#pragma once

#include <string>
#include <vector>

namespace olm {

inline constexpr std::size_t kDxccTableCapacity = 350;

struct DxccTable {
  // Entry i (1-based) is entries[i - 1]: continent code, separator, prefix list.
  std::vector<std::string> entries;  // entryCount is entries.size()
};

}  // namespace olm
