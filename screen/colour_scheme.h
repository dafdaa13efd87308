// The five colour schemes of the logger's screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace olm {

// Sixteen entries as the schemes always had, and the band map's three after them.
using ColourScheme = std::array<std::uint16_t, 19>;

// The entries of a scheme the screen draws in; entries 3, 5, 6, 10, 13, 14 and
// 15 are carried along but not used.
enum class SchemeEntry : std::uint8_t {
  kStatusBackground = 0,  // top line, message line, key bar, whole screen
  kPaneBackground = 1,    // main pane area and the boxes in it
  kEntryBackground = 2,   // entry line and the current band's score row
  kCheckBackground = 4,   // check-call pane and the needed-bands window
  kStatusText = 7,        // on kStatusBackground
  kPaneText = 8,          // on kPaneBackground; also its frames
  kEntryText = 9,         // on kEntryBackground
  kCheckText = 11,        // a call not yet worked on this band and mode
  kCheckWorkedText = 12,  // a call already worked on this band and mode
  // The band map's spots, on kCheckBackground: what working each would bring.
  kSpotNewMultiplierText = 16,
  kSpotPointsText = 17,
  kSpotDupeText = 18,
};

// The background and text entries one area of the screen is drawn in.
struct SchemeColours {
  SchemeEntry background;
  SchemeEntry text;
};

inline constexpr SchemeColours kStatusColours{SchemeEntry::kStatusBackground,
                                              SchemeEntry::kStatusText};
inline constexpr SchemeColours kPaneColours{SchemeEntry::kPaneBackground, SchemeEntry::kPaneText};
inline constexpr SchemeColours kEntryColours{SchemeEntry::kEntryBackground,
                                             SchemeEntry::kEntryText};
inline constexpr SchemeColours kCheckColours{SchemeEntry::kCheckBackground,
                                             SchemeEntry::kCheckText};

inline constexpr int kColourSchemeCount = 5;

// Preset n (1..5).
ColourScheme PresetScheme(int n);
// Copies preset n (1..5) into the current scheme.
void SelectColourScheme(ColourScheme& current, int n);

// Colour number of a scheme entry (only its low byte is used).
inline int SchemeColour(const ColourScheme& scheme, SchemeEntry entry) {
  return scheme[static_cast<std::size_t>(entry)] & 0xFF;
}

}  // namespace olm
