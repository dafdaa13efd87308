// The keyer's tables: the Morse patterns of the characters from the double
// quote to Z, and the unit lengths of the 22 sending speeds. The keyer fills
// them; the state object holds them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace olm {

// One pattern per code 34..90: "1" a dit, "3" a dah. A code of the range
// without a pattern has an empty one: it sends only the character gap.
struct MorseTable {
  static constexpr int kFirstCode = 34, kLastCode = 90;

  static constexpr bool Covers(int code) { return code >= kFirstCode && code <= kLastCode; }
  // The pattern of a code the table covers; empty for any other.
  std::string_view Pattern(int code) const {
    return Covers(code) ? patterns[static_cast<std::size_t>(code - kFirstCode)]
                        : std::string_view{};
  }

  std::array<std::string_view, kLastCode - kFirstCode + 1> patterns{};
};

// The characters a message or a station's reply keys; the others are skipped.
constexpr bool KeyedAsMorse(char c) {
  return c == '"' || (c >= '/' && c <= 'Z');
}

inline constexpr int kSpeedCount = 22;

// Speed k (1..22) sends 50 - 2k words per minute: lower is faster.
struct SpeedTable {
  // The length of one unit in milliseconds, [1..22]; the values before the
  // speed check, and for good where it never runs.
  std::array<std::uint16_t, kSpeedCount + 1> unitDelay{
      0, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 30, 32, 34, 37, 40, 45, 48, 53, 59, 68, 80, 96};

  static constexpr int WordsPerMinute(int k) { return 50 - 2 * k; }
  static std::string Label(int k) { return std::to_string(WordsPerMinute(k)); }
};

}  // namespace olm
