// Logging a contact: dupe check, points, multipliers, the working log.
#pragma once

#include <string>
#include <string_view>

#include "base/qso_fields.h"
#include "base/session.h"

namespace olm {

// The entry as it is logged: the call padded to 12, a received serial
// zero-filled and the exchange padded to 4, in the program state.
struct NormalisedEntry {
  std::string provinceKey;  // for the dupe table and the province multiplier
  std::string paddedSent;
};
NormalisedEntry NormaliseEntry(Session& session);
// Counts, scores, appends and stores the normalised entry.
void LogQso(Session& session, const NormalisedEntry& entry);

// How a dupe shows in the points column: not scored, as logged, or marked " D"
// when the log is scored again.
enum class DupePoints { kNotScored, kMarked };

// What every contact goes through, logged live, replayed from a log or scored
// again in a rewrite: counted on its band and mode, resolved, checked and
// marked in the dupe table at `slot`, and scored. Fills in the points and
// multipliers of `q`, whose call and received exchange must be padded already;
// a province not in the table marks the received exchange with '?'.
void ScoreContact(Session& session, QsoFields& q, std::string_view provinceKey, int slot,
                  DupePoints dupe);

// The entry line's contact, live or replayed from a log, scored; the exchange
// in the program state takes its '?' too. Gives its log line's fields.
QsoFields ScoreEntry(Session& session, std::string_view provinceKey, const std::string& paddedSent);

}  // namespace olm
