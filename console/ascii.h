// The letters and digits of the PC's character set that the program's rules
// speak of: A..Z, a..z and 0..9, whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace olm {

constexpr bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool IsAsciiUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
constexpr char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text with a..z raised, the rest as it is.
inline std::string UpperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

}  // namespace olm
