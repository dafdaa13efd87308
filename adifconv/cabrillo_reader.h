// Reading a whole Cabrillo log: the contest's name lines and the end of the
// ADIF header go to the ADIF file as they come, the contacts to the table.
#pragma once

#include <cstddef>
#include <string_view>

#include "adifconv/qso_record.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace olm {

// Only this much of a line counts; the rest of a longer line is skipped.
inline constexpr std::size_t kCabrilloLineLength = 124;

struct CabrilloReading {
  // Lines beginning with "QSO:" in any case that gave no contact.
  int skippedLines = 0;
};

// `created`: when the ADIF file is written, UTC, for its header.
CabrilloReading ReadCabrilloLog(TextReader& log, std::string_view logName, TextWriter& adif,
                                QsoTable& table, const DateTime& created);

}  // namespace olm
