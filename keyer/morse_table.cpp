/*
 * Builds the table from strings of element lengths, 1 for a dot and 3 for a dash, so that A is
 * "13" and 0 is "33333".
 */
#include "keyer/morse_table.h"

namespace olm {

MorseTable StandardMorseTable() {
  static constexpr std::string_view kLetters[26] = {
      "13",   "3111", "3131", "311",  "1",   "1131", "331",  "1111", "11",
      "1333", "313",  "1311", "33",   "31",  "333",  "1331", "3313", "131",
      "111",  "3",    "113",  "1113", "133", "3113", "3133", "3311"};
  static constexpr std::string_view kDigits[10] = {"33333", "13333", "11333", "11133", "11113",
                                                   "11111", "31111", "33111", "33311", "33331"};
  MorseTable table;
  // The slot is the character code less kFirstCode, so kFirstCode may not exceed the double quote,
  // the lowest code set here.
  auto set = [&table](int code, std::string_view pattern) {
    table.patterns[static_cast<std::size_t>(code - MorseTable::kFirstCode)] = pattern;
  };
  for (int i = 0; i < 26; ++i) set('A' + i, kLetters[i]);
  for (int i = 0; i < 10; ++i) set('0' + i, kDigits[i]);
  set('/', "31131");
  set('?', "113311");
  set('"', "11131");
  set('\'', "11131");
  return table;
}

}  // namespace olm
