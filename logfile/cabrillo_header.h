// What a Cabrillo log says of itself in its tag lines ("CALLSIGN: IK2ABC"):
// the working log in its header and its score table, another program's log
// in its header. The submission takes its station, contest and categories
// from it, and the ADIF records their station and contest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace olm {

// The standard's category tags; an empty one is not known.
struct SubmissionCategories {
  std::string operatorTag;  // CATEGORY-OPERATOR: SINGLE-OP, MULTI-OP, CHECKLOG
  std::string assisted;     // CATEGORY-ASSISTED
  std::string band;         // CATEGORY-BAND
  std::string mode;         // CATEGORY-MODE
  std::string power;        // CATEGORY-POWER: HIGH, LOW, QRP
  std::string transmitter;  // CATEGORY-TRANSMITTER: ONE, TWO, ..., SWL
};

struct CabrilloHeader {
  std::string version;  // of START-OF-LOG
  std::string createdBy, call, contest, category, name, email, soapbox, operators;
  std::vector<std::string> address;  // the lines that hold something
  // The category tags the log writes itself. The working log has none in its
  // header; its score table names the power.
  SubmissionCategories given;
  // The score table's final score, or another program's CLAIMED-SCORE.
  std::optional<long long> claimedScore;
};

// The standard's tags for one of the logger's categories ("SOAB-CW").
struct CabrilloCategory {
  std::string_view operatorTag;     // SINGLE-OP, MULTI-OP, CHECKLOG
  std::string_view modeTag;         // CW, SSB, RTTY, MIXED
  std::string_view transmitterTag;  // ONE, SWL; empty where none applies
};
CabrilloCategory CabrilloCategoryOf(std::string_view loggerCategory);

// A line that is no QSO line: takes the tag it holds, if any.
void TakeHeaderLine(CabrilloHeader& header, std::string_view line);
// Every tag line of the log, the contacts skipped.
CabrilloHeader ReadCabrilloHeader(TextReader& log);

// Made by this logger, whose categories are its own list's.
bool IsWorkingLog(const CabrilloHeader& header);
// A Cabrillo 3.0 file, as a submission already made is.
bool IsSubmission(const CabrilloHeader& header);

// The working log's category as the standard's tags, with CATEGORY-BAND ALL
// and the power its score table names. Another program's log gets only what
// it gives: its 3.0 tags, else the words of its 2.0 CATEGORY line
// ("SINGLE-OP ALL LOW"). Nothing is made up.
SubmissionCategories CategoriesOf(const CabrilloHeader& header);

// OPERATORS as the submission writes it: the log's own, or for the working
// log, whose header has none, the own call.
std::string OperatorsOf(const CabrilloHeader& header);
// The station's call, when CALLSIGN holds one; else empty.
std::string StationCallOf(const CabrilloHeader& header);
// The one operator of the log: its OPERATORS when they are one call, else the
// station's call when the log is a single operator's; empty otherwise.
std::string SoleOperatorOf(const CabrilloHeader& header);

}  // namespace olm
