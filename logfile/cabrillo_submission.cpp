#include "logfile/cabrillo_submission.h"

#include <array>
#include <vector>

#include "base/bands.h"
#include "base/text.h"
#include "logfile/qso_line_reader.h"

namespace olm {

namespace {

// What the submission takes from the working log's header and score table.
struct LogHeader {
  std::string call, contest, category, name, email, soapbox;
  std::vector<std::string> address;
  std::optional<long long> finalScore;
};

std::string_view ValueAfter(std::string_view line, std::string_view tag) {
  std::string_view value = line.substr(tag.size());
  std::size_t start = value.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  value.remove_prefix(start);
  return value.substr(0, value.find_last_not_of(' ') + 1);
}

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

// "FINAL SCORE:   123 * (4 + 5) = 1107": the number after "="; a line that
// gives the score alone, that number.
std::optional<long long> FinalScoreOf(std::string_view line) {
  std::size_t equals = line.rfind('=');
  std::size_t from = equals == std::string_view::npos ? line.find(':') : equals;
  return ParseNumber(ValueAfter(line, line.substr(0, from + 1)));
}

void TakeHeaderLine(LogHeader& h, std::string_view line) {
  auto take = [&line](std::string_view tag, std::string& into) {
    if (!line.starts_with(tag)) return false;
    into = ValueAfter(line, tag);
    return true;
  };
  std::string address;
  if (take("CALLSIGN:", h.call) || take("CONTEST:", h.contest) || take("CATEGORY:", h.category) ||
      take("NAME:", h.name) || take("E-MAIL:", h.email) || take("SOAPBOX:", h.soapbox))
    return;
  if (take("ADDRESS:", address)) {
    if (!address.empty()) h.address.push_back(address);
  } else if (line.starts_with("FINAL SCORE:")) {
    h.finalScore = FinalScoreOf(line);
  }
}

std::string_view CabrilloMode(int mode) {
  return mode == 1 ? "CW" : mode == 3 ? "RY" : "PH";
}

// The standard's template: freq mo date time call rst exch call rst exch.
std::string QsoLine(const ReadQso& q, std::string_view ownCall) {
  std::string_view report = q.mode == 2 ? "59" : "599";
  std::string line = "QSO: " + FrequencyText(q.band, q.kilohertz) + " " +
                     std::string(CabrilloMode(q.mode)) + " " + q.date.Str() + " " + q.time.Str() +
                     " " + PadRight(ownCall, 13) + " " + PadRight(report, 3) + " " +
                     PadRight(q.sent, 6) + " " + PadRight(q.call, 13) + " " + PadRight(report, 3) +
                     " " + q.received.Str();
  return Ascii(line.substr(0, line.find_last_not_of(' ') + 1));
}

void WriteTag(TextWriter& out, std::string_view tag, std::string_view value) {
  out.WriteLine(std::string(tag) + ": " + Ascii(value));
}

}  // namespace

CabrilloCategory CabrilloCategoryOf(std::string_view loggerCategory) {
  struct Entry {
    std::string_view category;
    CabrilloCategory tags;
  };
  static constexpr std::array<Entry, 7> kTable = {{
      {"SOAB-CW", {"SINGLE-OP", "CW", "ONE"}},
      {"SOAB-SSB", {"SINGLE-OP", "SSB", "ONE"}},
      {"SOAB-RTTY", {"SINGLE-OP", "RTTY", "ONE"}},
      {"SOAB-MIX", {"SINGLE-OP", "MIXED", "ONE"}},
      {"MOST", {"MULTI-OP", "MIXED", "ONE"}},
      {"CHECK LOG", {"CHECKLOG", "MIXED", ""}},
      {"SWL", {"SINGLE-OP", "MIXED", "SWL"}},
  }};
  for (const Entry& e : kTable)
    if (e.category == loggerCategory) return e.tags;
  return {"SINGLE-OP", "MIXED", "ONE"};  // a log from before its category was chosen
}

std::string ContestIdentifier(std::string_view contestName) {
  std::string id;
  for (char c : contestName) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    bool kept = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (kept) {
      id.push_back(c);
    } else if (!id.empty() && id.back() != '-') {
      id.push_back('-');
    }
  }
  if (id.size() > 32) id.resize(32);
  while (!id.empty() && id.back() == '-') id.pop_back();
  return id;
}

SubmissionSummary WriteCabrilloSubmission(TextReader& log, TextWriter& out,
                                          std::string_view createdBy) {
  LogHeader header;
  std::vector<ReadQso> contacts;
  std::string line;
  while (log.ReadLine(line)) {
    std::string_view head = std::string_view(line).substr(0, kQsoLineReadWidth);
    if (int tags = ContactTags(head); tags == 1) {
      if (auto q = ReadQsoLine(head, log.LineEnded())) contacts.push_back(*q);
    } else if (tags == 0) {
      TakeHeaderLine(header, head);
    }
  }

  const CabrilloCategory category = CabrilloCategoryOf(header.category);
  out.WriteLine("START-OF-LOG: 3.0");
  WriteTag(out, "CALLSIGN", header.call);
  WriteTag(out, "CONTEST", ContestIdentifier(header.contest));
  WriteTag(out, "CATEGORY-OPERATOR", category.operatorTag);
  WriteTag(out, "CATEGORY-BAND", "ALL");
  WriteTag(out, "CATEGORY-MODE", category.modeTag);
  if (!category.transmitterTag.empty())
    WriteTag(out, "CATEGORY-TRANSMITTER", category.transmitterTag);
  if (header.finalScore) WriteTag(out, "CLAIMED-SCORE", std::to_string(*header.finalScore));
  WriteTag(out, "CREATED-BY", createdBy);
  WriteTag(out, "NAME", header.name);
  for (const std::string& address : header.address) WriteTag(out, "ADDRESS", address);
  WriteTag(out, "EMAIL", header.email);
  WriteTag(out, "OPERATORS", header.call);
  WriteTag(out, "SOAPBOX", header.soapbox);
  for (const ReadQso& q : contacts) out.WriteLine(QsoLine(q, header.call));
  out.WriteLine("END-OF-LOG:");
  return SubmissionSummary{static_cast<int>(contacts.size()), header.finalScore};
}

std::optional<SubmissionSummary> WriteCabrilloSubmissionFile(Files& files, std::string_view logName,
                                                             std::string_view submissionName,
                                                             std::string_view createdBy) {
  auto log = files.OpenRead(logName);
  if (!log) return std::nullopt;
  auto out = ReplaceOrFail(files, submissionName, LinkUse::kRefuse);
  SubmissionSummary summary = WriteCabrilloSubmission(*log, *out, createdBy);
  out->Close();
  return summary;
}

}  // namespace olm
