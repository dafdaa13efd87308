// The top row, right of the contest's title: the station network's state. In
// green while a server takes the station's records, in red while none does:
// "NET 3 POS", the positions heard of; "+12", what is still to be sent;
// "B9901", the serial number sent next, from the block reserved for the time
// the position is cut off; "OWN#", none of the station's left.
#pragma once

#include <cstddef>
#include <optional>

#include "console/crt.h"
#include "platform/station_link.h"
#include "screen/colour_scheme.h"

namespace olm {

inline constexpr int kStationPaneColumn = 48;
inline constexpr int kStationPaneWidth = 19;  // columns 48..66 of row 1

struct StationShown {
  LinkState link;
  std::size_t positions = 0;       // this one among them
  std::size_t unsent = 0;          // versions made here that the stream has not given back
  std::optional<int> blockSerial;  // the next number sent, when it is the reserved block's
  bool ownSerial = false;          // the position has no number of the station: it counts alone
};

// Leaves the entry colours set.
void ShowStation(Crt& crt, const ColourScheme& scheme, const StationShown& shown);

}  // namespace olm
