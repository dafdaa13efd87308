#include "adifconv/adif_conversion.h"

#include <string>

#include "adifconv/adif_writer.h"
#include "adifconv/cabrillo_qso.h"
#include "logfile/cabrillo_header.h"
#include "logfile/cabrillo_submission.h"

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

bool BeginsWithQsoInAnyCase(std::string_view line) {
  if (line.size() < 4) return false;
  for (std::size_t i = 0; i < 3; ++i)
    if ((line[i] & ~0x20) != "QSO"[i]) return false;
  return line[3] == ':';
}

// The records' shared fields from the header's tags, as the submission names
// the contest and the station.
AdifStation StationOf(const CabrilloHeader& header) {
  return {ContestIdentifier(header.contest), StationCallOf(header), SoleOperatorOf(header)};
}

}  // namespace

AdifConversion ConvertToAdif(TextReader& log, std::string_view logName, TextWriter& adif,
                             const DateTime& created, const std::function<void(int)>& written) {
  WriteAdifIntroduction(adif);
  AdifConversion reading;
  CabrilloHeader header;
  AdifStation station;
  bool headerEnded = false;
  std::string line;
  while (log.ReadLine(line, kCabrilloLineLength)) {
    if (line.starts_with("CONTEST") || line.starts_with("Contest"))
      WriteContestLine(adif, ContestName(line));
    if (!line.starts_with("QSO:")) {
      // A "qso:" line is no contact line of the format, but the operator is told.
      if (BeginsWithQsoInAnyCase(line)) ++reading.skippedLines;
      if (!headerEnded) TakeHeaderLine(header, line);
      continue;
    }
    if (!headerEnded) {
      WriteAdifHeaderEnd(adif, logName, created);
      station = StationOf(header);
      headerEnded = true;
    }
    if (line.size() < kShortestQsoLine) {
      ++reading.skippedLines;
      continue;
    }
    if (auto record = ParseCabrilloQso(line, reading.contacts + 1)) {
      WriteAdifRecord(adif, record->Fields(), station);
      ++reading.contacts;
      if (written) written(reading.contacts);
    } else {
      ++reading.skippedLines;
    }
  }
  return reading;
}

}  // namespace olm
