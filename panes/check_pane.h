// The check-call pane: partial matches of the typed call, the dupe warning
// and the province remembered for the call.
#pragma once

#include "base/contest_settings.h"
#include "base/dupe_table.h"
#include "base/entry_line.h"
#include "base/qso_store.h"
#include "console/crt.h"
#include "panes/display.h"

namespace olm {

// The typed call and what it is checked against, named at the call: the
// pane sets the entry's dupe flag and the exchange it offers.
struct CallCheck {
  EntryLine& entry;
  const DupeTable& dupes;
  const QsoStore& qsos;
  const ContestSettings& contest;  // the band and mode a dupe is worked on
};

void ShowCheckPane(Crt& crt, const Display& display, const CallCheck& check);

}  // namespace olm
