#include "screen/colour_scheme.h"

namespace olm {

namespace {

// The band map's entries are yellow for a new multiplier, the check pane's
// text for points and its worked colour for a dupe (dark grey on black).
constexpr std::array<ColourScheme, kColourSchemeCount> kPresets = {{
    {0, 1, 7, 7, 1, 7, 7, 3, 7, 1, 1, 7, 12, 15, 4, 0, 14, 7, 12},
    {0, 7, 1, 1, 1, 2, 2, 3, 0, 15, 15, 7, 12, 15, 4, 15, 14, 7, 12},
    {1, 2, 4, 1, 2, 2, 2, 3, 15, 15, 15, 15, 4, 15, 4, 0, 14, 15, 4},
    {0, 0, 15, 1, 0, 7, 7, 3, 7, 0, 7, 7, 12, 15, 4, 0, 14, 7, 8},
    {1, 7, 4, 7, 1, 7, 7, 10, 0, 15, 1, 15, 12, 15, 4, 0, 14, 15, 12},
}};

}  // namespace

ColourScheme PresetScheme(int n) {
  // A number outside 1..5 gives preset 1, which keeps the index below within 0..4.
  if (n < 1 || n > kColourSchemeCount) n = 1;
  return kPresets[static_cast<std::size_t>(n - 1)];
}

void SelectColourScheme(ColourScheme& current, int n) {
  current = PresetScheme(n);
}

}  // namespace olm
