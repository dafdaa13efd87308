// The station's shared log at the roof: joining it at the start, sharing what
// is logged and corrected here, and following what the other positions log.
// A computer without a station network in Network.txt, and the practice,
// does none of it.
#pragma once

#include "app/session.h"

namespace olm {

// After the working log is read back: the settings read (what is wrong with
// them told), the journal read back, the log and the journal made one (a
// contact the log lacks put in it, one the journal lacks shared as this
// position's), what was not yet sent published again, and the link started.
void JoinStation(Session& session);

// A computer that only broadcasts (BROADCAST without SERVER) keeps the
// journal too, as a position of its own call, so its listeners can tell an
// edit from a new contact; it connects to nothing.
// After a contact is logged here: it is named, kept in the journal and sent.
void ShareNewContacts(Session& session);
// After the log was corrected here (the editor, a delete, an undelete): a new
// version of each contact that changed.
void ShareCorrections(Session& session);
// Between keys: what the link brought, kept in the journal, put in the log
// and acknowledged, and the state shown; true when the log changed, so the
// panes around the entry are drawn again.
[[nodiscard]] bool FollowStation(Session& session);
// Before the submission is written: the log in the order every position of
// the station writes it, with every operator of the station in its header,
// so their submissions are alike.
void PutStationLogInOrder(Session& session);

}  // namespace olm
