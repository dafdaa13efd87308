// The working log: a Cabrillo file named after the own call, its header and
// its 90-column QSO lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/logger.h"
#include "base/qso_fields.h"

namespace olm {

// The first 8 characters of the own call, "/" written as "-"; once an earlier
// log was found, the name of that log.
std::string LogBaseName(const Logger& lg);
std::string WorkingLogName(const Logger& lg);  // base name + ".log"

// Writes the header lines of the working log; the caller writes the QSO lines
// and closes it.
void WriteLogHeader(Logger& lg, TextWriter& log);
// Exactly 90 characters.
std::string FormatQsoLine(const Logger& lg, const QsoFields& q);

}  // namespace olm
