// The serial numbers of a station at the roof: while this position logs live
// with a serial exchange, the number sent is the station's, not a count of
// its own; the top row says when it comes from the reserved block.
#pragma once

#include <vector>

#include "app/session.h"
#include "platform/station_link.h"
#include "station/contact_version.h"

namespace olm {

// At the start, once the link is started: what the file beside the log kept.
void StartStationSerials(Session& session);
// What the link brought: numbers, blocks, and a server found or lost.
void FollowStationSerials(Session& session, const StationNews& news);
// The contacts just logged here went out with their numbers.
void StationSerialsSent(Session& session, const std::vector<ContactVersion>& made);
// The entry line takes the number the next contact sends; also after a
// delete or an undelete, which would otherwise step to a number that another
// position may have sent.
void OfferStationSerial(Session& session);

}  // namespace olm
