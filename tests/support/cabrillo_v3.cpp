/*
 * Checks a Cabrillo submission and collects its contents in the same pass. ReadCabrilloV3 first
 * cuts the file at CR LF, then tests the first and last lines, and then takes each line by its
 * tag: QSO lines go to ReadQso, which cuts them by column, and other known tags have their values
 * stored by name. A broken rule adds a text to problems and reading goes on, so one run can report
 * several. The checks on CONTEST and CLAIMED-SCORE come last because they need the collected tags.
 */
#include "tests/support/cabrillo_v3.h"

#include <algorithm>
#include <set>

namespace olm::test {

namespace {

// Names are compared exactly, in upper case. Other tags that begin with X- are let through by the
// reader without being listed.
const std::set<std::string> kTags = {"START-OF-LOG",
                                     "END-OF-LOG",
                                     "CALLSIGN",
                                     "CONTEST",
                                     "CATEGORY-ASSISTED",
                                     "CATEGORY-BAND",
                                     "CATEGORY-MODE",
                                     "CATEGORY-OPERATOR",
                                     "CATEGORY-POWER",
                                     "CATEGORY-STATION",
                                     "CATEGORY-TIME",
                                     "CATEGORY-TRANSMITTER",
                                     "CATEGORY-OVERLAY",
                                     "CERTIFICATE",
                                     "CLAIMED-SCORE",
                                     "CLUB",
                                     "CREATED-BY",
                                     "EMAIL",
                                     "GRID-LOCATOR",
                                     "LOCATION",
                                     "NAME",
                                     "ADDRESS",
                                     "ADDRESS-CITY",
                                     "ADDRESS-STATE-PROVINCE",
                                     "ADDRESS-POSTALCODE",
                                     "ADDRESS-COUNTRY",
                                     "OPERATORS",
                                     "OFFTIME",
                                     "SOAPBOX",
                                     "QSO",
                                     "X-QSO"};

// A tag with no row here may have any value, CATEGORY-STATION for one. The whole value must match,
// so a trailing blank makes it unknown.
const std::map<std::string, std::set<std::string>> kValues = {
    {"CATEGORY-OPERATOR", {"SINGLE-OP", "MULTI-OP", "CHECKLOG"}},
    {"CATEGORY-ASSISTED", {"ASSISTED", "NON-ASSISTED"}},
    {"CATEGORY-BAND", {"ALL", "160M", "80M", "40M", "20M", "15M", "10M"}},
    {"CATEGORY-MODE", {"CW", "DIGI", "FM", "RTTY", "SSB", "MIXED"}},
    {"CATEGORY-POWER", {"HIGH", "LOW", "QRP"}},
    {"CATEGORY-TRANSMITTER", {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL"}},
};

// An empty text counts as no number, which lets callers catch a missing field with the same test.
bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Columns count from 1, and blanks are cut from both ends. In "QSO: 14025 CW", column 6 with width
// 5 gives 14025. A line that ends before the column gives an empty field, where substr could
// throw.
std::string Field(std::string_view line, std::size_t first, std::size_t width) {
  if (line.size() < first) return {};
  std::string f(line.substr(first - 1, width));
  std::size_t start = f.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  return f.substr(start, f.find_last_not_of(' ') - start + 1);
}

// freq mo date time call rst exch call rst exch, in the template's columns.
void ReadQso(std::string_view line, CabrilloV3& out) {
  auto problem = [&](const std::string& what) {
    out.problems.push_back(what + ": " + std::string(line));
  };
  // The last field starts at column 74 and is 6 wide, so it ends at column 79.
  if (line.size() > 79) problem("something after the exchange");
  // These are the gaps between the fields; a field too long for its place shows up here. The mode,
  // for example, fills columns 12 and 13, so 14 must be blank.
  for (std::size_t blank : {5, 11, 14, 25, 30, 44, 48, 55, 69, 73})
    if (line.size() >= blank && line[blank - 1] != ' ')
      problem("no blank at column " + std::to_string(blank));
  CabrilloV3Qso q;
  std::string freq = Field(line, 6, 5);
  if (!AllDigits(freq))
    problem("frequency");
  else
    q.kilohertz = std::stoi(freq);
  q.mode = Field(line, 12, 2);
  if (q.mode != "CW" && q.mode != "PH" && q.mode != "FM" && q.mode != "RY" && q.mode != "DG")
    problem("mode");
  q.date = Field(line, 15, 10);
  if (q.date.size() != 10 || q.date[4] != '-' || q.date[7] != '-') problem("date");
  q.time = Field(line, 26, 4);
  if (q.time.size() != 4 || !AllDigits(q.time)) problem("time");
  q.sentCall = Field(line, 31, 13);
  q.sentRst = Field(line, 45, 3);
  q.sentExchange = Field(line, 49, 6);
  q.call = Field(line, 56, 13);
  q.rst = Field(line, 70, 3);
  q.exchange = Field(line, 74, 6);
  // AllDigits also refuses an empty report, so all six fields of the exchange are covered.
  if (q.sentCall.empty() || q.call.empty() || !AllDigits(q.sentRst) || !AllDigits(q.rst) ||
      q.sentExchange.empty() || q.exchange.empty())
    problem("a field is missing");
  // A QSO with problems is stored too, which keeps the number of entries equal to the number of
  // QSO lines.
  out.qsos.push_back(q);
}

}  // namespace

CabrilloV3 ReadCabrilloV3(std::string_view file) {
  CabrilloV3 out;
  std::vector<std::string> lines;
  // Only the pair CR LF ends a line. A lone LF stays inside its line and is reported below as not
  // printable. After a final CR LF the position equals the size, so no empty last line arises.
  for (std::size_t at = 0; at < file.size();) {
    std::size_t end = file.find("\r\n", at);
    if (end == std::string_view::npos) {
      out.problems.push_back("a line without CR LF at the end of the file");
      lines.emplace_back(file.substr(at));
      break;
    }
    lines.emplace_back(file.substr(at, end - at));
    at = end + 2;
  }
  // An empty file has no lines and gets both this problem and the next.
  if (lines.empty() || lines.front() != "START-OF-LOG: 3.0")
    out.problems.push_back("the first line is not START-OF-LOG: 3.0");
  if (lines.empty() || lines.back() != "END-OF-LOG:")
    out.problems.push_back("the last line is not END-OF-LOG:");
  for (const std::string& line : lines) {
    for (char c : line)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
        out.problems.push_back("not printable ASCII: " + line);
    std::size_t colon = line.find(':');
    std::string tag = line.substr(0, colon);
    if (colon == std::string::npos || (!kTags.count(tag) && !tag.starts_with("X-"))) {
      out.problems.push_back("no known tag: " + line);
      continue;
    }
    // QSO lines never enter the tags, whereas X-QSO lines are kept there as plain text.
    if (tag == "QSO") {
      ReadQso(line, out);
      continue;
    }
    // The value begins after the colon and one blank: in "CONTEST: DX" the colon is at index 7 and
    // the value at 9. The length test keeps substr in range for "END-OF-LOG:", which gives an
    // empty value.
    std::string value = colon + 2 <= line.size() ? line.substr(colon + 2) : "";
    if (colon + 1 < line.size() && line[colon + 1] != ' ')
      out.problems.push_back("no blank after the tag: " + line);
    if (auto known = kValues.find(tag); known != kValues.end() && !known->second.count(value))
      out.problems.push_back("a value the standard does not know: " + line);
    // Repeated tags keep all their values, and a value reported as unknown is stored as well.
    out.tags[tag].push_back(value);
  }
  // A missing CONTEST reads as empty here and is therefore reported.
  std::string contest = out.Tag("CONTEST");
  if (contest.empty() || contest.size() > 32 ||
      !std::all_of(contest.begin(), contest.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
      }))
    out.problems.push_back("CONTEST is no identifier: " + contest);
  // This tag may be absent; when present, its first value must be a number.
  if (out.tags.count("CLAIMED-SCORE") && !AllDigits(out.Tag("CLAIMED-SCORE")))
    out.problems.push_back("CLAIMED-SCORE is no number");
  return out;
}

}  // namespace olm::test
