// Logging a contact: scored, added to the worked table, stored and written to
// the working log.
#pragma once

#include <string>

#include "base/qso_fields.h"
#include "base/qso_store.h"
#include "base/session.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "scoring/contact_worth.h"
#include "scoring/worked_table.h"

namespace olm {

// The entry as it is logged: the call padded to 12, a received serial
// zero-filled and the exchange padded to 4, in the entry line.
struct NormalisedEntry {
  std::string paddedSent;
};
NormalisedEntry NormaliseEntry(EntryLine& entry, const Counters& counters);
// Scores the normalised entry and logs it; the entry line shows what the
// scoring found.
void LogQso(Session& session, const NormalisedEntry& entry);

// Where a contact goes, however it came: the rules it is scored by, the
// worked table it is added to, and the store that keeps every contact.
struct StationLog {
  ScoringRules rules;
  WorkedTable worked;
  QsoStore& contacts;
  Memory& memory;
};
StationLog StationLogOf(Session& session);

// A scored contact kept: in the contact store, and as a line of the working
// log being written.
void AppendContact(const StationLog& log, TextWriter& out, const QsoFields& q);

}  // namespace olm
