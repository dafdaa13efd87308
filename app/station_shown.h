// Whether this computer is a position of a station, and what the top row
// shows of it: the network's state, and where the next serial number comes
// from.
#pragma once

#include "app/session.h"

namespace olm {

// Whether this computer logs in a station network (the practice never does).
bool InStation(const Session& session);
// Whether the number it sends is the station's: live, with a serial exchange.
bool SendsStationSerials(const Session& session);
// The network's state on the top row, again after a window that covered it.
void ShowStationState(Session& session);

}  // namespace olm
