// Alt+O in OPERATING: the call in the entry spotted at the radio's frequency,
// to the cluster that takes the operator's spots, with a short comment the
// operator may change first.
#pragma once

#include "app/session.h"

namespace olm {

// A window shows the spot ("DX 14025.3 JA1ABC OLM CW") and edits its comment;
// Enter sends it, Esc does not. Without a call, the radio's frequency or a
// cluster to take it, a notice says which is missing and nothing is sent.
void SendSpot(Session& session);

}  // namespace olm
