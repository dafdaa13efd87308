/*
 * Collects the tag lines of a Cabrillo log into a CabrilloHeader and answers questions about it:
 * whose log it is, its categories, its operators. ReadCabrilloHeader goes through the log to its
 * end and hands the lines that are no contacts to TakeHeaderLine, which fills the fields. The
 * functions after it only read the filled header, so they need a complete one, score lines
 * included. CategoriesOf splits on IsWorkingLog: the logger's own category goes through a fixed
 * table, another program's through its words and then its 3.0 tags.
 */
#include "logfile/cabrillo_header.h"

#include <array>

#include "base/call_sign.h"
#include "base/text.h"
#include "console/ascii.h"
#include "logfile/qso_line_reader.h"

namespace olm {

namespace {

// The standard allows six address lines; the rest are not kept.
constexpr std::size_t kAddressLines = 6;

// The line must be at least as long as the tag, or substr throws; the callers have matched the tag
// first. The result is a view into the line, so it has to be copied before the line's buffer is
// read into again. A value of blanks alone comes back empty.
std::string_view ValueAfter(std::string_view line, std::string_view tag) {
  std::string_view value = line.substr(tag.size());
  std::size_t start = value.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  value.remove_prefix(start);
  return value.substr(0, value.find_last_not_of(' ') + 1);
}

// "FINAL SCORE:   123 * (4 + 5) = 1107": the number after "="; a line that
// gives the score alone, that number.
std::optional<long long> FinalScoreOf(std::string_view line) {
  // The last "=" counts, so the factors before it are not taken for the score. Without one the
  // colon marks the end of the tag: in "FINAL SCORE: 1107" it stands at 11, the first 12
  // characters are passed over and "1107" is left.
  std::size_t equals = line.rfind('=');
  std::size_t from = equals == std::string_view::npos ? line.find(':') : equals;
  return ParseNumber(ValueAfter(line, line.substr(0, from + 1)));
}

// The words of a Cabrillo 2.0 CATEGORY line and the tags they stand for.
struct CategoryWord {
  std::string_view word;
  // Which tag the row fills, as a pointer to member, so that one loop can serve every tag.
  std::string SubmissionCategories::*tag;
  std::string_view value;
};
using C = SubmissionCategories;
// A word that settles two tags has two rows: MULTI-ONE gives MULTI-OP as the operator tag and ONE
// as the transmitter. The words are compared exactly, so they stand here in capitals, as the text
// looked up is made.
constexpr std::array kCategoryWords = {
    CategoryWord{"SINGLE-OP", &C::operatorTag, "SINGLE-OP"},
    CategoryWord{"SINGLE-OP-ASSISTED", &C::operatorTag, "SINGLE-OP"},
    CategoryWord{"SINGLE-OP-ASSISTED", &C::assisted, "ASSISTED"},
    CategoryWord{"MULTI-OP", &C::operatorTag, "MULTI-OP"},
    CategoryWord{"MULTI-ONE", &C::operatorTag, "MULTI-OP"},
    CategoryWord{"MULTI-ONE", &C::transmitter, "ONE"},
    CategoryWord{"MULTI-TWO", &C::operatorTag, "MULTI-OP"},
    CategoryWord{"MULTI-TWO", &C::transmitter, "TWO"},
    CategoryWord{"MULTI-MULTI", &C::operatorTag, "MULTI-OP"},
    CategoryWord{"MULTI-MULTI", &C::transmitter, "UNLIMITED"},
    CategoryWord{"MULTI-LIMITED", &C::operatorTag, "MULTI-OP"},
    CategoryWord{"MULTI-LIMITED", &C::transmitter, "LIMITED"},
    CategoryWord{"MULTI-UNLIMITED", &C::operatorTag, "MULTI-OP"},
    CategoryWord{"MULTI-UNLIMITED", &C::transmitter, "UNLIMITED"},
    CategoryWord{"CHECKLOG", &C::operatorTag, "CHECKLOG"},
    CategoryWord{"SWL", &C::transmitter, "SWL"},
    CategoryWord{"ASSISTED", &C::assisted, "ASSISTED"},
    CategoryWord{"NON-ASSISTED", &C::assisted, "NON-ASSISTED"},
    CategoryWord{"ALL", &C::band, "ALL"},
    CategoryWord{"160M", &C::band, "160M"},
    CategoryWord{"80M", &C::band, "80M"},
    CategoryWord{"40M", &C::band, "40M"},
    CategoryWord{"20M", &C::band, "20M"},
    CategoryWord{"15M", &C::band, "15M"},
    CategoryWord{"10M", &C::band, "10M"},
    CategoryWord{"HIGH", &C::power, "HIGH"},
    CategoryWord{"LOW", &C::power, "LOW"},
    CategoryWord{"QRP", &C::power, "QRP"},
    CategoryWord{"CW", &C::mode, "CW"},
    CategoryWord{"SSB", &C::mode, "SSB"},
    CategoryWord{"RTTY", &C::mode, "RTTY"},
    CategoryWord{"FM", &C::mode, "FM"},
    CategoryWord{"DIGI", &C::mode, "DIGI"},
    CategoryWord{"MIXED", &C::mode, "MIXED"},
    CategoryWord{"MIX", &C::mode, "MIXED"},
};

// Calls `each` with every word of the text, blanks and commas between them.
template <typename Each>
void ForEachWord(std::string_view text, Each&& each) {
  constexpr std::string_view kBetween = " ,\t";
  // For the last word `end` is npos, and substr then stops at the end of the text. An empty text,
  // or one of separators alone, gives no call at all. The words are views into the text, which
  // must outlive their use.
  for (std::size_t at = text.find_first_not_of(kBetween); at != std::string_view::npos;) {
    std::size_t end = text.find_first_of(kBetween, at);
    each(text.substr(at, end - at));
    at = end == std::string_view::npos ? end : text.find_first_not_of(kBetween, end);
  }
}

}  // namespace

// The category has to match a row exactly, capitals and blanks included; one that is not in the
// table gets the tags of the last line. The views returned point at literals, so they may be kept.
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

void TakeHeaderLine(CabrilloHeader& h, std::string_view line) {
  // The tags are matched with their colon, so "CATEGORY:" does not take a "CATEGORY-BAND:" line,
  // and the order of the tests below does not matter. The text is copied, so the header does not
  // depend on the line.
  auto take = [&line](std::string_view tag, std::string& into) {
    if (!line.starts_with(tag)) return false;
    into = ValueAfter(line, tag);
    return true;
  };
  // The category tags are compared with the standard's words.
  auto category = [&](std::string_view tag, std::string& into) {
    if (!take(tag, into)) return false;
    into = UpperCased(into);
    return true;
  };
  // These two hold a value only until it is checked or turned into a number.
  std::string address, score;
  if (take("START-OF-LOG:", h.version) || take("CREATED-BY:", h.createdBy) ||
      take("CALLSIGN:", h.call) || take("CONTEST:", h.contest) || take("CATEGORY:", h.category) ||
      take("NAME:", h.name) || take("E-MAIL:", h.email) || take("EMAIL:", h.email) ||
      take("SOAPBOX:", h.soapbox) || take("OPERATORS:", h.operators) ||
      category("CATEGORY-OPERATOR:", h.given.operatorTag) ||
      category("CATEGORY-ASSISTED:", h.given.assisted) ||
      category("CATEGORY-BAND:", h.given.band) || category("CATEGORY-MODE:", h.given.mode) ||
      category("CATEGORY-POWER:", h.given.power) ||
      category("CATEGORY-TRANSMITTER:", h.given.transmitter))
    return;
  if (take("ADDRESS:", address)) {
    // An empty address line is passed over and does not use up one of the six places.
    if (!address.empty() && h.address.size() < kAddressLines) h.address.push_back(address);
  } else if (take("CLAIMED-SCORE:", score)) {
    h.claimedScore = ParseNumber(score);
  } else if (line.starts_with("FINAL SCORE:")) {
    h.claimedScore = FinalScoreOf(line);
  }
}

CabrilloHeader ReadCabrilloHeader(TextReader& log) {
  CabrilloHeader header;
  std::string line;
  // The reading goes on after the contacts, since the score table's lines are wanted too. The
  // reader is then used up: whoever wants the contacts must open the log again.
  while (log.ReadLine(line, kQsoLineReadWidth))
    if (ContactTags(line) == 0) TakeHeaderLine(header, line);
  return header;
}

bool IsWorkingLog(const CabrilloHeader& header) {
  return header.createdBy == "VELTOR software";
}

bool IsSubmission(const CabrilloHeader& header) {
  // The test takes any version that begins with "3.", not 3.0 alone.
  return header.version.starts_with("3.");
}

SubmissionCategories CategoriesOf(const CabrilloHeader& header) {
  SubmissionCategories c;
  if (IsWorkingLog(header)) {
    CabrilloCategory tags = CabrilloCategoryOf(header.category);
    c.operatorTag = tags.operatorTag;
    c.band = "ALL";
    c.mode = tags.modeTag;
    c.transmitter = tags.transmitterTag;
    // The logger's category says nothing about power, so this stays empty when the log names none.
    c.power = header.given.power;
    // The logger writes it once a DX cluster was logged in.
    c.assisted = header.given.assisted == "ASSISTED" ? "ASSISTED" : "NON-ASSISTED";
    return c;
  }
  // The first word to fill a tag keeps it, and unknown words are ignored. "SINGLE-OP ALL LOW"
  // gives operator SINGLE-OP, band ALL and power LOW, the other tags staying empty. The
  // upper-cased text lasts until the call is over, and the values are copied from the table, not
  // from it.
  ForEachWord(UpperCased(header.category), [&](std::string_view word) {
    for (const CategoryWord& w : kCategoryWords)
      if (w.word == word && (c.*w.tag).empty()) c.*w.tag = w.value;
  });
  // The log's own 3.0 tags come last because they overrule what the CATEGORY words gave; an empty
  // one leaves the word's value standing.
  for (auto tag : {&C::operatorTag, &C::assisted, &C::band, &C::mode, &C::power, &C::transmitter})
    if (!(header.given.*tag).empty()) c.*tag = header.given.*tag;
  return c;
}

std::string OperatorsOf(const CabrilloHeader& header) {
  // Another program's log without OPERATORS gives an empty text; the own call is put in for the
  // working log alone.
  if (!header.operators.empty() || !IsWorkingLog(header)) return header.operators;
  return header.call;
}

std::string StationCallOf(const CabrilloHeader& header) {
  return AsCallSign(header.call).value_or("");
}

std::string SoleOperatorOf(const CabrilloHeader& header) {
  if (!header.operators.empty()) {
    std::vector<std::string_view> calls;
    ForEachWord(header.operators, [&](std::string_view word) { calls.push_back(word); });
    // Two or more calls give an empty result, and so does a single word that is no call sign: once
    // OPERATORS is filled, the station's call is not tried instead.
    return calls.size() == 1 ? AsCallSign(calls[0]).value_or("") : "";
  }
  // A working log of category SOAB-CW has the tag SINGLE-OP and gives the station's call; one of
  // category MOST has MULTI-OP and gives nothing.
  return CategoriesOf(header).operatorTag == "SINGLE-OP" ? StationCallOf(header) : "";
}

}  // namespace olm
