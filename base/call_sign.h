// What an own call sign may hold. A call restored from a file is held to the
// rules of the CALLSIGN screen, because the call names the log files and
// fills a fixed column of every QSO line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace olm {

inline constexpr std::size_t kShortestCall = 3;
inline constexpr std::size_t kLongestCall = 12;

// "/", digits and upper-case letters; no blank, which would split the
// own-call column of a QSO line.
bool IsCallChar(unsigned char c);

// The text as a call with lower case raised, when the CALLSIGN screen would
// let it pass: 3 to 12 characters it accepts. Otherwise nothing.
std::optional<std::string> AsCallSign(std::string_view text);

}  // namespace olm
