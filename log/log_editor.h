// Correcting logged contacts: the editor, delete and undelete, each followed
// by a rewrite of the whole log with every score counted again.
#pragma once

#include "base/entry_line.h"
#include "log/rewrite_log.h"
#include "panes/band_and_mode.h"
#include "platform/keyboard.h"

namespace olm {

// The entry line takes the time and sent exchange of the last contact after
// a correction; the editor starts at its cursor.
void EditLog(const LogCorrection& log, Keyboard& keys, EntryLine& entry);
// Each true when the log changed, so the panes around the entry follow it;
// `panes` are drawn again after it. In a station the contact deleted is the
// last one this position logged.
bool DeleteLastContact(const LogCorrection& log, EntryLine& entry, const BandModePanes& panes);
bool UndeleteLastContact(const LogCorrection& log, EntryLine& entry, const BandModePanes& panes);

}  // namespace olm
