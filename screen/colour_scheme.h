// The five colour schemes of the logger's screen.
#pragma once

#include <array>
#include <cstdint>

namespace olm {

// Entries in use: 0 status areas, 1 main pane area, 2 entry line, 4 check-call
// pane, 7 status text, 8 pane text, 9 entry text, 11 new call, 12 worked call.
using ColourScheme = std::array<std::uint16_t, 16>;

inline constexpr int kColourSchemeCount = 5;

// Preset n (1..5).
ColourScheme PresetScheme(int n);
// Copies preset n (1..5) into the current scheme.
void SelectColourScheme(ColourScheme& current, int n);

// Colour number of a scheme entry (only its low byte is used).
inline int SchemeColour(const ColourScheme& scheme, int entry) {
  return scheme[entry] & 0xFF;
}

}  // namespace olm
