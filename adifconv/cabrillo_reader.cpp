#include "adifconv/cabrillo_reader.h"

#include <string>

#include "adifconv/adif_writer.h"
#include "adifconv/cabrillo_qso.h"

namespace olm {

namespace {

// Header lines and the logger's own short "QSO:" lines are no contacts.
constexpr std::size_t kShortestQsoLine = 56;
constexpr std::size_t kContestNameLength = 42;

// The text from two characters after the first ":" (the blank after it).
std::string_view ContestName(std::string_view line) {
  std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon + 2 > line.size()) return {};
  return line.substr(colon + 2, kContestNameLength);
}

}  // namespace

bool ReadCabrilloLog(TextReader& log, std::string_view logName, TextWriter& adif, QsoTable& table) {
  bool headerEnded = false;
  std::string line;
  while (log.ReadLine(line, kCabrilloLineLength)) {
    if (line.starts_with("CONTEST") || line.starts_with("Contest"))
      WriteContestLine(adif, ContestName(line));
    if (!line.starts_with("QSO:")) continue;
    if (!headerEnded) {
      WriteAdifHeaderEnd(adif, logName);
      headerEnded = true;
    }
    if (line.size() < kShortestQsoLine) continue;
    if (table.Full()) return false;
    table.Add(ParseCabrilloQso(PrepareQsoLine(line), table.Count() + 1));
  }
  return true;
}

}  // namespace olm
