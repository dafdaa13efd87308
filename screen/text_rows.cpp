#include "screen/text_rows.h"

#include <algorithm>

namespace olm {

BrokenLine BreakIntoRows(std::string_view line, std::size_t width, std::size_t maxRows) {
  BrokenLine broken;
  for (;;) {
    if (line.size() <= width) {
      broken.rows.emplace_back(line);
      return broken;
    }
    if (broken.rows.size() + 1 == maxRows) {
      broken.rows.push_back(std::string(line.substr(0, width - 3)) + "...");
      broken.cut = true;
      return broken;
    }
    // At the last blank that fits, unless the word after it is too long for
    // a row of its own: that word is cut, and it might as well fill this one.
    std::size_t cut = line.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0 ||
        std::min(line.find(' ', cut + 1), line.size()) - (cut + 1) > width)
      cut = width;
    broken.rows.emplace_back(line.substr(0, cut));
    line.remove_prefix(cut);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  }
}

}  // namespace olm
