// The ADIF file the converter writes: a short free-text header ended by
// <EOH>, then four lines of tagged fields for each contact.
#pragma once

#include <string>
#include <string_view>

#include "adifconv/qso_record.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace olm {

// The first lines: what the file is and who wrote it, then an empty line.
void WriteAdifIntroduction(TextWriter& adif);
// "Contest: " and the contest's name.
void WriteContestLine(TextWriter& adif, std::string_view contest);
// Names the Cabrillo log, then the standard's header fields (the ADIF version,
// the program, its version and `created`, UTC), and ends the header.
void WriteAdifHeaderEnd(TextWriter& adif, std::string_view logName, const DateTime& created);

// What every record of a log shares: the contest and the station that logged
// it, each left out where the log does not say it.
struct AdifStation {
  std::string contestId;         // CONTEST_ID, the submission's identifier
  std::string stationCallsign;   // STATION_CALLSIGN
  std::string operatorCallsign;  // OPERATOR
};
void WriteAdifRecord(TextWriter& adif, const ContactFields& record, const AdifStation& station);

}  // namespace olm
