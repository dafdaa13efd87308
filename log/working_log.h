// The working log: a Cabrillo file named after the own call, its header and
// its 90-column QSO lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/logger.h"
#include "log/qso_fields.h"

namespace olm {

// The first 8 characters of the own call, "/" written as "-".
std::string LogBaseName(const Logger& lg);
std::string WorkingLogName(const Logger& lg);  // base name + ".log"

// Creates (or empties) the working log and writes its header; the caller
// writes the QSO lines and closes it. A failure to create it is fatal.
std::unique_ptr<TextWriter> WriteLogHeader(Logger& lg);
// Exactly 90 characters.
std::string FormatQsoLine(const Logger& lg, const QsoFields& q);

}  // namespace olm
