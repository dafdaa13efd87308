// One Cabrillo log written as an ADIF file, on streams the caller opens and
// closes: the screen's conversion and the command line's share it.
#pragma once

#include <functional>
#include <string_view>

#include "adifconv/qso_record.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace olm {

struct AdifConversion {
  int contacts = 0;
  // Lines beginning with "QSO:" in any case that gave no contact.
  int skippedLines = 0;
};

// The log's contacts go to `table` as they are read, then to the ADIF file;
// `written` is told each record's number once it is written.
AdifConversion ConvertToAdif(TextReader& log, std::string_view logName, TextWriter& adif,
                             const DateTime& created, QsoTable& table,
                             const std::function<void(int)>& written = {});

}  // namespace olm
