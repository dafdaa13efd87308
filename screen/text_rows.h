// A line broken into the rows of a place on the screen: at the last blank
// that fits, or inside a word longer than a row (a device's path).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace olm {

struct BrokenLine {
  std::vector<std::string> rows;  // at least one, an empty one for an empty line
  bool cut = false;               // more rows were needed: the last one ends in "..."
};

// `width` is at least 4, `maxRows` at least 1.
BrokenLine BreakIntoRows(std::string_view line, std::size_t width, std::size_t maxRows);

}  // namespace olm
