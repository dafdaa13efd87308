/*
 * Derives the log file names from the set-up and builds the lines of the working log. LogBaseName
 * is the root of every name here; LogFilesBase adds the practice suffix in CW_PLAY, while the
 * station's journal and serials stay with the contest log. WriteLogHeader and
 * WrittenAnewInTheHeader must agree on the tags, as one writes what the other calls replaceable.
 * FormatQsoLine fills the columns that ReadQsoLine later reads.
 */
#include "logfile/working_log.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/bands.h"
#include "base/text.h"
#include "logfile/qso_line_columns.h"

namespace olm {

std::string LogBaseName(const ContestSettings& contest) {
  if (!contest.logBaseName.Empty()) return contest.logBaseName.Str();
  // The cut comes before the replacement: AB1CDE/QRP becomes AB1CDE/Q, then AB1CDE-Q. A slash left
  // in would read as a folder.
  std::string name(contest.ownCall.View().substr(0, 8));
  std::replace(name.begin(), name.end(), '/', '-');
  return name;
}

namespace {

constexpr std::string_view kPracticeSuffix = "-practice";

}  // namespace

std::string LogFilesBase(const ContestSettings& contest) {
  if (contest.loggingMode == LoggingMode::CW_PLAY)
    return LogBaseName(contest) + std::string(kPracticeSuffix);
  return LogBaseName(contest);
}

std::string WorkingLogName(const ContestSettings& contest) {
  return LogFilesBase(contest) + ".log";
}

std::string ContestLogName(const ContestSettings& contest) {
  return LogBaseName(contest) + ".log";
}

std::string PracticeLogName(const ContestSettings& contest) {
  return LogBaseName(contest) + std::string(kPracticeSuffix) + ".log";
}

std::string StationJournalName(const ContestSettings& contest) {
  return LogBaseName(contest) + ".stn";
}

std::string StationSerialsName(const ContestSettings& contest) {
  return LogBaseName(contest) + ".num";
}

namespace {

// The header's tags whose values come from the set-up, and those written empty.
constexpr std::array<std::string_view, 11> kSetUpTags = {
    "START-OF-LOG:", "CREATED-BY:", "CONTEST:", "CALLSIGN:",  "SEZIONE OLM:",      "CATEGORY:",
    "NAME:",         "E-MAIL:",     "ADDRESS:", "OPERATORS:", "CATEGORY-ASSISTED:"};
constexpr std::array<std::string_view, 3> kEmptyTags = {"EQUIPMENT:", "ANTENNAE:", "SOAPBOX:"};

}  // namespace

bool WrittenAnewInTheHeader(std::string_view line) {
  // Tags match as a prefix with the colon, so CATEGORY: does not cover CATEGORY-ASSISTED:, which
  // needs its own entry.
  for (std::string_view tag : kSetUpTags)
    if (line.starts_with(tag)) return true;
  // A bare SOAPBOX: is written again, but one with text gives false, as the new header would not
  // carry that text.
  for (std::string_view tag : kEmptyTags)
    if (line.starts_with(tag))
      return line.find_first_not_of(' ', tag.size()) == std::string_view::npos;
  return false;
}

// A tag added here must also stand in kSetUpTags or kEmptyTags, or its old line counts as one the
// rewrite would lose.
void WriteLogHeader(const ContestSettings& contest, TextWriter& log) {
  log.WriteLine("START-OF-LOG: 2.0");
  log.WriteLine("CREATED-BY: VELTOR software");
  log.WriteLine("CONTEST: " + contest.contestTitle.Str());
  log.WriteLine("CALLSIGN: " + contest.ownCall.Str());
  if (contest.ownIsItalian) log.WriteLine("SEZIONE OLM: " + contest.sectionText.Str());
  log.WriteLine("CATEGORY: " + contest.categoryText.Str());
  if (contest.assisted) log.WriteLine("CATEGORY-ASSISTED: ASSISTED");
  log.WriteLine("NAME: " + contest.operatorName.Str());
  log.WriteLine("E-MAIL: " + contest.emailAddress.Str());
  for (const auto& line : contest.addressLines) log.WriteLine("ADDRESS: " + line.Str());
  if (!contest.stationOperators.Empty())
    log.WriteLine("OPERATORS: " + contest.stationOperators.Str());
  for (std::string_view tag : kEmptyTags) log.WriteLine(std::string(tag) + " ");
}

namespace {

// The text cut or padded with blanks to the column's width, in its place.
void Put(std::span<char> line, qso_line::Column column, std::string_view text) {
  PutPadded(line, column.first - 1, column.width, text);
}

}  // namespace

QsoLineText FormatQsoLine(const ContestSettings& contest, const QsoFields& q) {
  using namespace qso_line;
  std::string_view report = SignalReport(q.mode);
  std::array<char, kWidth> line;
  // The array starts without values, and InLoggerColumns wants blanks between the leading fields,
  // so the gaps are filled first.
  line.fill(' ');
  Put(line, kTag, "QSO:");
  Put(line, kFrequency, FrequencyText(q.band, q.kilohertz));
  Put(line, kMode, ModeText(q.mode));
  Put(line, kDate, q.date);
  Put(line, {kTime.first, 2}, q.hour);
  Put(line, {kTime.first + 2, 2}, q.minute);
  Put(line, kOwnCall, contest.paddedOwnCall);
  Put(line, kSentReport, report);
  Put(line, kSent, q.sent);
  Put(line, kCall, q.call);
  Put(line, kReceivedReport, report);
  Put(line, kReceived, q.received);
  // For a last line without its line end, ReadQsoLine looks for a character in column 81, the last
  // of the points, to tell a whole line from a cut one.
  Put(line, kPoints, q.points);
  Put(line, kDxccMult, q.dxccMult);
  Put(line, kProvinceMult, q.provinceMult);
  return QsoLineText(std::string_view(line.data(), line.size()));
}

}  // namespace olm
