// Code page 437, the character set of the program's screen, and Unicode.
#pragma once

#include <cstdint>
#include <optional>

namespace olm {

char32_t Cp437ToUnicode(std::uint8_t ch);
// The code-page-437 character that shows as this code point, if any.
std::optional<std::uint8_t> UnicodeToCp437(char32_t cp);

}  // namespace olm
