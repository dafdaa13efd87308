// One QSO line of a Cabrillo log read word by word: the signal reports are
// skipped and a missing sent exchange is recognised, so any blank-separated
// layout reads the same as the logger's own columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "adifconv/qso_record.h"

namespace olm {

// The record of a line that begins with "QSO:". Its words are what is left
// without "QSO:" and without any "-" (a date loses its dashes), separated by
// blanks, TABs, "*" or ">". The contact's number stands in for a sent
// exchange the line does not have; missing words leave their fields empty.
// Nothing when the line gives no contact: no word that could be the worked
// call, or no date of eight digits.
std::optional<QsoRecord> ParseCabrilloQso(std::string_view qsoLine, int contactNumber);

}  // namespace olm
