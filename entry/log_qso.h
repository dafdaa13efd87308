// Logging a contact: scored, added to the worked table, stored and written to
// the working log.
#pragma once

#include <string>

#include "base/counters.h"
#include "base/entry_line.h"
#include "base/qso_fields.h"
#include "base/qso_store.h"
#include "base/radio_state.h"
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

// What logging the typed contact works with: the station's log it goes to,
// the files of the working log it is appended to, the entry line it is read
// from, the counters of the rate and the operating time, and the radio whose
// frequency it keeps.
struct EntryLogging {
  StationLog station;
  Files& files;
  EntryLine& entry;
  Counters& counters;
  const RadioState& radio;
};
// Scores the normalised entry and logs it; the entry line shows what the
// scoring found.
void LogQso(const EntryLogging& logging, const NormalisedEntry& normalised);

// A scored contact kept: in the contact store, and as a line of the working
// log being written.
void AppendContact(const StationLog& log, TextWriter& out, const QsoFields& q);

}  // namespace olm
