// One QSO line of a Cabrillo log read word by word: the signal reports are
// skipped and a missing sent exchange is recognised, so any blank-separated
// layout reads the same as the logger's own columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "adifconv/qso_record.h"

namespace olm {

// A line that begins with "QSO:", made ready for parsing in `prepared` (kept
// from line to line, so reading a log allocates nothing per line): without
// "QSO:", without any "-" (a date loses its dashes), no two blanks in a row,
// and a blank at the end.
void PrepareQsoLine(std::string_view line, std::string& prepared);
// The record of a prepared line; the contact's number stands in for a sent
// exchange the line does not have. Missing words leave their fields empty.
// Nothing when the line gives no contact: no word that could be the worked
// call, or no date of eight digits.
std::optional<QsoRecord> ParseCabrilloQso(std::string_view preparedLine, int contactNumber);

}  // namespace olm
