// The log as the contest's robot takes it: a Cabrillo 3.0 file made from a
// working log (or another program's Cabrillo 2.0 log), with the standard's
// header tags and QSO template, nothing after the exchange and END-OF-LOG:
// last. The log itself stays as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logfile/cabrillo_header.h"
#include "platform/files.h"

namespace olm {

// "OLM INTERNATIONAL DX CONTEST" -> "OLM-INTERNATIONAL-DX-CONTEST": A-Z, 0-9
// and single hyphens, at most 32 characters.
std::string ContestIdentifier(std::string_view contestName);

#ifndef OLM_VERSION
#define OLM_VERSION "0"
#endif
// The programs as a submission names its maker.
inline constexpr std::string_view kLoggerCreatedBy = "olm-logger " OLM_VERSION;
inline constexpr std::string_view kConverterCreatedBy = "olm-adifconv " OLM_VERSION;

struct SubmissionSummary {
  int contacts = 0;
  // The final score of the working log's score table, which the exit writes;
  // none in a log that has not been ended yet, and then no CLAIMED-SCORE.
  std::optional<long long> claimedScore;
  // The tags a robot wants that the log gives no value for: left out, as no
  // tag is written empty.
  std::vector<std::string_view> leftOut;
};

// Writes the submission of a log whose tag lines gave `header`, reading its
// contacts from `log` (the same file read again, so no contact is held);
// CR LF and ASCII only. `createdBy` is the program and its version. The
// caller closes `out`.
SubmissionSummary WriteCabrilloSubmission(const CabrilloHeader& header, TextReader& log,
                                          TextWriter& out, std::string_view createdBy);

// The same from the working log `logName` to `submissionName` in one folder,
// the log read twice and the submission written whole (through a temporary
// file), never through a link. Nothing when the working log cannot be opened;
// a link in the submission's place or a failed write is a FatalIoError.
std::optional<SubmissionSummary> WriteCabrilloSubmissionFile(Files& files, std::string_view logName,
                                                             std::string_view submissionName,
                                                             std::string_view createdBy);

}  // namespace olm
