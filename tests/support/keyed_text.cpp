/*
 * Turns the patterns written to a key line into timed key-downs, and key-downs into text by
 * measuring lengths and gaps in units. KeyedText chains the two steps and converts its unit from
 * milliseconds to microseconds on the way.
 */
#include "tests/support/keyed_text.h"

#include <map>

#include "keyer/morse_table.h"

namespace olm::test {

std::vector<KeyDown> KeyDowns(const std::vector<RecordingKeyerPort::Written>& writes,
                              std::uint8_t keyDownPattern) {
  std::vector<KeyDown> downs;
  bool down = false;
  for (const auto& w : writes) {
    bool nowDown = w.pattern == keyDownPattern;
    // The length stays 0 until a later write lifts the key, so a key still down at the last write
    // reads as a dit.
    if (nowDown && !down) downs.push_back({w.atUs, 0});
    if (!nowDown && down) downs.back().lengthUs = w.atUs - downs.back().atUs;
    down = nowDown;
  }
  return downs;
}

std::string KeyedText(const std::vector<RecordingKeyerPort::Written>& writes, int unitMs,
                      std::uint8_t keyDownPattern) {
  return MorseText(KeyDowns(writes, keyDownPattern), std::int64_t{unitMs} * 1000);
}

std::string MorseText(const std::vector<KeyDown>& downs, std::int64_t unitUs) {
  static const std::map<std::string, char> kCharacters = [] {
    std::map<std::string, char> m;
    MorseTable table = StandardMorseTable();
    for (int c = '/'; c <= 'Z'; ++c)
      if (!table.Pattern(c).empty()) m[std::string(table.Pattern(c))] = static_cast<char>(c);
    m["11131"] = '"';
    return m;
  }();
  std::string text, pattern;
  auto endCharacter = [&] {
    if (pattern.empty()) return;
    auto found = kCharacters.find(pattern);
    text += found == kCharacters.end() ? '*' : found->second;
    pattern.clear();
  };
  for (std::size_t i = 0; i < downs.size(); ++i) {
    if (i > 0) {
      std::int64_t gap = downs[i].atUs - (downs[i - 1].atUs + downs[i - 1].lengthUs);
      // A gap of 7 units passes both tests: the character is closed first, then the space follows
      // it.
      if (gap >= 2 * unitUs) endCharacter();
      if (gap >= 4 * unitUs) text += ' ';
    }
    pattern += downs[i].lengthUs < 2 * unitUs ? '1' : '3';
  }
  endCharacter();
  return text;
}

}  // namespace olm::test
