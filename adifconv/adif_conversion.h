// One Cabrillo log written as an ADIF file, on streams the caller opens and
// closes (the screen's conversion and the command line's share it): the
// contest's name lines and the end of the ADIF header, then a record for each
// contact as it is read, so no contact is held and a log of any length costs
// the same memory.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/clock.h"
#include "platform/files.h"

namespace olm {

// Only this much of a line counts; the rest of a longer line is skipped.
inline constexpr std::size_t kCabrilloLineLength = 124;

struct AdifConversion {
  int contacts = 0;
  // Lines beginning with "QSO:" in any case that gave no contact.
  int skippedLines = 0;
};

// `created`: when the ADIF file is written, UTC, for its header; `written`
// is told each record's number once it is written.
AdifConversion ConvertToAdif(TextReader& log, std::string_view logName, TextWriter& adif,
                             const DateTime& created, const std::function<void(int)>& written = {});

}  // namespace olm
