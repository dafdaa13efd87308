/*
 * Appends a down and an up for each element, so an even count means the list ends in a key-up,
 * which any further gap lengthens.
 */
#include "keyer/keyed_elements.h"

namespace olm {

namespace {

// A key-up after a key-up lengthens it.
void KeyUp(std::vector<std::int32_t>& elements, std::int32_t length) {
  if (elements.empty()) return;  // a transmission begins with a key-down
  if (elements.size() % 2 == 0)
    elements.back() += length;
  else
    elements.push_back(length);
}

}  // namespace

std::vector<std::int32_t> KeyedElements(const MorseTable& table, std::string_view text,
                                        std::int32_t unitUs) {
  std::vector<std::int32_t> elements;
  for (char c : text) {
    if (c == ' ') {
      // Between words this makes 1 + 2 + 2 = 5 units up; leading blanks add nothing.
      KeyUp(elements, 2 * unitUs);
      continue;
    }
    if (!KeyedAsMorse(c)) continue;
    for (char element : table.Pattern(static_cast<unsigned char>(c))) {
      elements.push_back((element - '0') * unitUs);
      elements.push_back(unitUs);
    }
    KeyUp(elements, 2 * unitUs);
  }
  return elements;
}

}  // namespace olm
