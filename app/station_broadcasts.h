// What the station's listeners (score boards, dashboards, rotator tools) are
// sent: each contact logged, edited or deleted, here or elsewhere in the
// station, and the radio's frequency and mode. Nothing without a BROADCAST
// line; practice sends nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/session.h"
#include "station/contact_version.h"

namespace olm {

// The listeners opened; what cannot be used is returned, for the operator.
std::vector<std::string> OpenBroadcasts(Session& session);

// A version that came to hold, and whether the contact was deleted before it
// (none: a contact new to this computer).
struct HeldChange {
  ContactVersion version;
  std::optional<bool> wasDeleted;
};
// Each change as its packet: a new contact or one brought back, an edit, a
// delete. The contact as the store holds it now, scored.
void BroadcastChanges(Session& session, const std::vector<HeldChange>& changes);

// Between keys: the radio's packet when it is due; the moment the next one is
// due, for the wait.
std::optional<std::int64_t> BroadcastRadio(Session& session);

}  // namespace olm
