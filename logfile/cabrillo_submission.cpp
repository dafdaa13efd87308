/*
 * Writes a Cabrillo 3.0 submission from a log: the tags taken from its header, then a fresh line
 * for each contact that can be read, then the end tag. The log is gone through twice, first for
 * the header and then for the contacts, because the score stands in the output ahead of the
 * contacts. The summary returned tells how many contacts were written, the score claimed and which
 * wanted tags had no value.
 */
#include "logfile/cabrillo_submission.h"

#include <array>
#include <vector>

#include "base/bands.h"
#include "base/text.h"
#include "logfile/qso_line_reader.h"

namespace olm {

namespace {

// The standard wants ASCII: what else a text holds is shown as '?'.
std::string Ascii(std::string_view text) {
  std::string out;
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F)
      out.push_back(c);
    else if (u >= 0x80)
      out.push_back('?');
  }
  return out;
}

std::string_view CabrilloMode(int mode) {
  return mode == 1 ? "CW" : mode == 3 ? "RY" : "PH";
}

// The standard's template: freq mo date time call rst exch call rst exch.
std::string QsoLine(const ReadQso& q, std::string_view ownCall) {
  // The one report, found from the mode, stands for both the sent and the received side.
  std::string_view report = SignalReport(q.mode);
  std::string line = "QSO: " + FrequencyText(q.band, q.kilohertz) + " " +
                     std::string(CabrilloMode(q.mode)) + " " + q.date.Str() + " " + q.time.Str() +
                     " " + PadRight(ownCall, 13) + " " + PadRight(report, 3) + " " +
                     PadRight(q.sent, 6) + " " + PadRight(q.call, 13) + " " + PadRight(report, 3) +
                     " " + q.received.Str();
  // An empty received exchange would leave padding at the end of the line. The search finds a
  // character in any case, as the line begins with "QSO:".
  return Ascii(line.substr(0, line.find_last_not_of(' ') + 1));
}

}  // namespace

std::string ContestIdentifier(std::string_view contestName) {
  std::string id;
  for (char c : contestName) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    bool kept = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (kept) {
      id.push_back(c);
    } else if (!id.empty() && id.back() != '-') {
      // A run of other characters gives one hyphen, and none is put at the start: "My Contest
      // (CW)" becomes "MY-CONTEST-CW-" here, and the last hyphen is taken off below.
      id.push_back('-');
    }
  }
  // The cut comes before the trimming, since it can itself leave a hyphen at the end.
  if (id.size() > 32) id.resize(32);
  while (!id.empty() && id.back() == '-') id.pop_back();
  return id;
}

SubmissionSummary WriteCabrilloSubmission(const CabrilloHeader& header, TextReader& log,
                                          TextWriter& out, std::string_view createdBy) {
  const SubmissionCategories category = CategoriesOf(header);
  SubmissionSummary summary{0, header.claimedScore, {}};
  // A tag is written with a value or not at all; `wanted` ones are named
  // when they are left out.
  auto tag = [&](std::string_view name, std::string_view value, bool wanted = false) {
    // The value is tested after the conversion, so one made of control characters alone counts as
    // missing.
    if (std::string ascii = Ascii(value); !ascii.empty()) {
      out.WriteLine(std::string(name) + ": " + ascii);
    } else if (wanted) {
      summary.leftOut.push_back(name);
    }
  };
  out.WriteLine("START-OF-LOG: 3.0");
  tag("CALLSIGN", header.call, true);
  tag("CONTEST", ContestIdentifier(header.contest), true);
  tag("CATEGORY-OPERATOR", category.operatorTag, true);
  tag("CATEGORY-ASSISTED", category.assisted);
  tag("CATEGORY-BAND", category.band, true);
  tag("CATEGORY-MODE", category.mode, true);
  // A listener has no transmitter, nor its power.
  if (category.transmitter != "SWL") tag("CATEGORY-POWER", category.power, true);
  tag("CATEGORY-TRANSMITTER", category.transmitter);
  if (header.claimedScore) tag("CLAIMED-SCORE", std::to_string(*header.claimedScore));
  tag("CREATED-BY", createdBy);
  tag("NAME", header.name);
  for (const std::string& address : header.address) tag("ADDRESS", address);
  tag("EMAIL", header.email);
  tag("OPERATORS", OperatorsOf(header));
  tag("SOAPBOX", header.soapbox);
  std::string line;
  while (log.ReadLine(line, kQsoLineReadWidth)) {
    // Score lines and other tags are passed over here; the header has already given what is needed
    // of them.
    if (ContactTags(line) != 1) continue;
    // A contact that cannot be read is neither written nor counted, so the count equals the QSO
    // lines in the output.
    if (auto q = ReadQsoLine(line, log.LineEnded())) {
      out.WriteLine(QsoLine(*q, header.call));
      ++summary.contacts;
    }
  }
  out.WriteLine("END-OF-LOG:");
  return summary;
}

std::optional<SubmissionSummary> WriteCabrilloSubmissionFile(Files& files, std::string_view logName,
                                                             std::string_view submissionName,
                                                             std::string_view createdBy) {
  auto log = files.OpenRead(logName);
  if (!log) return std::nullopt;
  const CabrilloHeader header = ReadCabrilloHeader(*log);
  // Reading the header has used up the first reader, so the contacts need one that starts at the
  // top.
  log = files.OpenRead(logName);
  if (!log) return std::nullopt;
  // The output is opened only once the log has been opened both times, so a log that is not there
  // leaves an earlier submission as it was.
  auto out = ReplaceOrFail(files, submissionName, LinkUse::kRefuse);
  SubmissionSummary summary = WriteCabrilloSubmission(header, *log, *out, createdBy);
  out->Close();
  return summary;
}

}  // namespace olm
