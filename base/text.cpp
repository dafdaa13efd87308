/*
 * Pads text and numbers to a column width and reads numbers back; PadRight alone cuts, while the
 * other padding functions let a long value overrun its column.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace olm {

std::string PadRight(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string PadLeft(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text);
  std::string out(width - text.size(), ' ');
  return out.append(text);
}

std::string RightAligned(long long value, std::size_t width) {
  // A 64-bit value takes at most 20 characters with its sign, so to_chars has room and its error
  // code is not read.
  std::array<char, 24> digits;
  auto end = std::to_chars(digits.begin(), digits.end(), value).ptr;
  return PadLeft(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())),
                 width);
}

std::string ZeroPadded(long long value, std::size_t digits) {
  std::string text = std::to_string(value);
  if (text.size() < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

std::optional<long long> ParseNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  // Eighteen digits, leading zeros included, fit a long long, so the loop below cannot overflow.
  if (i == text.size() || text.size() - i > 18) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace olm
