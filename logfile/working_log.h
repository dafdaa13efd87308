// The working log: a Cabrillo file named after the own call, its header and
// its 90-column QSO lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/contest_settings.h"
#include "base/fixed_text.h"
#include "base/qso_fields.h"
#include "logfile/qso_line_columns.h"
#include "platform/files.h"

namespace olm {

// The first 8 characters of the own call, "/" written as "-"; once an earlier
// log was found, the name of that log.
std::string LogBaseName(const ContestSettings& contest);
// What the names of the log being kept begin with: the contest log's base
// name, and in CW_PLAY that of the practice log beside it, so that practice
// never reaches the log a submission is made from.
std::string LogFilesBase(const ContestSettings& contest);
std::string WorkingLogName(const ContestSettings& contest);  // LogFilesBase + ".log"
// The call's two logs, whatever the logging mode: the contest log, and the
// practice log beside it. The header of each holds the set-up it was kept with.
std::string ContestLogName(const ContestSettings& contest);
std::string PracticeLogName(const ContestSettings& contest);
// The station's journal beside the contest log: every version of every
// contact of the station this computer made or was given, in the order it
// came (never kept for practice, which the station does not share).
std::string StationJournalName(const ContestSettings& contest);
// Beside it, the serial numbers the station gave this position.
std::string StationSerialsName(const ContestSettings& contest);

// Writes the header lines of the working log; the caller writes the QSO lines
// and closes it.
void WriteLogHeader(const ContestSettings& contest, TextWriter& log);
// A line of an earlier log that the new header stands for: a header line whose
// value the set-up gives, or one of the header lines written empty while it is
// empty. Any other line a rewrite would lose.
bool WrittenAnewInTheHeader(std::string_view line);
// The line that begins the score table the exit appends.
inline constexpr std::string_view kEndOfLog = "END-OF-LOG:";
// Exactly 90 characters, held in place: a rewrite formats one per contact.
using QsoLineText = FixedText<qso_line::kWidth>;
QsoLineText FormatQsoLine(const ContestSettings& contest, const QsoFields& q);

}  // namespace olm
