// The names of the six bands: the three-character band texts of the screen,
// the log and the reports, and the short labels of the small windows.
#pragma once

#include <array>
#include <string_view>

namespace olm {

// Index 1..6: 160, 80, 40, 20, 15, 10 m.
inline constexpr std::array<std::string_view, 7> kBandTexts = {"",    "1.8", "3.5", "7  ",
                                                               "14 ", "21 ", "28 "};
inline constexpr std::array<std::string_view, 7> kBandLabels = {"",   "1.8", "3.5", "7",
                                                                "14", "21",  "28"};

}  // namespace olm
