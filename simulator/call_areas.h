// The provinces an Italian caller without a known province may send, by the
// call area its call shows.
#pragma once

#include <array>
#include <string_view>

namespace olm {

// Areas 1..9 are the digits 1..9 and area 10 the digit 0; 11 and 12 are the
// digit 3 after N and after V, and 13 the digit 0 after S. Two-letter codes
// run together.
inline constexpr std::array<std::string_view, 14> ProvincesByCallArea = {
    "",
    "ALATBICNGEIMNOSPSVTOVBVC",
    "BGBSCOCRLCLOMIMNPVSOVA",
    "BLPDROTVVEVRVI",
    "BOFEFOMOPRPCRARERN",
    "ARFIGRLILUMSPIPOPTSI",
    "ANAPAQCHMCPSPETE",
    "BABRFGLEMTTA",
    "AVBNCBCECZCSISKRNAPZRCSAVV",
    "CLCTENMEPARGSRTPAG",
    "FRLTPGRIRMTRVT",
    "BZTN",
    "GOPNTSUD",
    "CANUSSOR",
};

// The area of an Italian call, 1..13: every digit, left to right, sets it, so
// the last one counts; a call without digits is area 2.
int CallArea(std::string_view call);

}  // namespace olm
