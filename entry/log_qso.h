// Logging a contact: dupe check, points, multipliers, the working log.
#pragma once

#include <string>
#include <string_view>

#include "base/logger.h"
#include "base/qso_fields.h"

namespace olm {

// The entry as it is logged: the call padded to 12, a received serial
// zero-filled and the exchange padded to 4, in the program state.
struct NormalisedEntry {
  std::string provinceKey;  // for the dupe table and the province multiplier
  std::string paddedSent;
};
NormalisedEntry NormaliseEntry(Logger& lg);
// Counts, scores, appends and stores the normalised entry.
void LogQso(Logger& lg, const NormalisedEntry& entry);

// What a contact of the entry line goes through, live or replayed from a log:
// counted, resolved, checked and marked in the dupe table and scored (the
// exchange takes a '?' for a province not in the table). Gives its log line's
// fields; the call and exchange must be padded already.
QsoFields ScoreEntry(Logger& lg, std::string_view provinceKey, const std::string& paddedSent);

}  // namespace olm
