// The top row, right of the contest's title: the station network's state. In
// green while a server takes the station's records, in red while none does;
// the positions heard of, and what is still to be sent.
#pragma once

#include <cstddef>

#include "console/crt.h"
#include "platform/station_link.h"
#include "screen/colour_scheme.h"

namespace olm {

inline constexpr int kStationPaneColumn = 48;
inline constexpr int kStationPaneWidth = 18;  // columns 48..65 of row 1

struct StationShown {
  LinkState link;
  std::size_t positions = 0;  // this one among them
  std::size_t unsent = 0;     // versions made here that the stream has not given back
};

// Leaves the entry colours set.
void ShowStation(Crt& crt, const ColourScheme& scheme, const StationShown& shown);

}  // namespace olm
