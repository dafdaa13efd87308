// Small text helpers for the fixed-width fields of screens and files.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace olm {

// Blank-padded on the right, or cut, to exactly `width` characters.
std::string PadRight(std::string_view text, std::size_t width);
// Writes the text, cut or blank-padded to `width`, over the line from `at`
// (0-based); the line must hold those columns.
// Byte by byte: the fields are a few characters each, shorter than a call of
// memcpy and memset costs.
inline void PutPadded(std::span<char> line, std::size_t at, std::size_t width,
                      std::string_view text) {
  const std::size_t length = text.size() < width ? text.size() : width;
  char* field = line.data() + at;
  for (std::size_t i = 0; i < length; ++i) field[i] = text[i];
  for (std::size_t i = length; i < width; ++i) field[i] = ' ';
}
// Blank-padded on the left to at least `width` characters.
std::string PadLeft(std::string_view text, std::size_t width);
// A number right-aligned in `width` columns (a wider number takes the room it needs).
std::string RightAligned(long long value, std::size_t width);
// A number with leading zeros to at least `digits` digits.
std::string ZeroPadded(long long value, std::size_t digits);
// Leading blanks skipped, the rest read as a decimal number; nothing when the
// rest is empty or holds anything but digits.
std::optional<long long> ParseNumber(std::string_view text);
// The same, with a text that is not a number reading as 0.
inline long long ReadNumber(std::string_view text) {
  return ParseNumber(text).value_or(0);
}

}  // namespace olm
