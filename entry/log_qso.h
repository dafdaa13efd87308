// Logging a contact: dupe check, points, multipliers, the working log.
#pragma once

#include "base/entry_cycle.h"
#include <string>
#include <string_view>

#include "base/logger.h"
#include "base/qso_fields.h"

namespace olm {

void LogQso(Logger& lg, EntryCycle& cycle);

// What a contact of the entry line goes through, live or replayed from a log:
// counted, resolved, checked and marked in the dupe table and scored (the
// exchange takes a '?' for a province not in the table). Gives its log line's
// fields; the call and exchange must be padded already.
QsoFields ScoreEntry(Logger& lg, std::string_view provinceKey, const std::string& paddedSent);

}  // namespace olm
