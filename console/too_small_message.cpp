/*
 * Builds one sentence with the needed and the present size and wraps it word by word, starting a
 * new line when the next word and its blank would pass the width.
 */
#include "console/too_small_message.h"

#include <cstddef>
#include <sstream>

#include "console/crt.h"

namespace olm {

std::vector<std::string> TooSmallMessage(int columns, int rows) {
  std::vector<std::string> lines;
  // With a width of 0 the cutting loop below would erase nothing and never end.
  if (columns <= 0 || rows <= 0) return lines;
  std::istringstream words("The logger needs a terminal of at least " +
                           std::to_string(Crt::kColumns) + "x" + std::to_string(Crt::kRows) +
                           "; this one is " + std::to_string(columns) + "x" + std::to_string(rows) +
                           ".");
  auto width = static_cast<std::size_t>(columns);
  std::string line, word;
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    // A word longer than a line is cut into pieces that fill lines.
    while (word.size() > width) {
      // The gathered line is empty here, as a word this long has already pushed it out.
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

}  // namespace olm
