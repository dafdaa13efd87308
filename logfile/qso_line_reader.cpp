#include "logfile/qso_line_reader.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/bands.h"
#include "base/text.h"
#include "console/ascii.h"
#include "logfile/qso_line_columns.h"

namespace olm {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "QSO:" in any case: another program's "qso:" line is a contact all the same.
bool IsTag(std::string_view text) {
  constexpr std::string_view kTag = "QSO:";
  if (text.size() != kTag.size()) return false;
  for (std::size_t i = 0; i < kTag.size(); ++i)
    if ((text[i] >= 'a' && text[i] <= 'z' ? text[i] - 'a' + 'A' : text[i]) != kTag[i]) return false;
  return true;
}

// From colon to colon: a line holds few of them.
std::size_t FindTag(std::string_view line, std::size_t from = 0) {
  for (std::size_t colon = line.find(':', from + 3); colon != std::string_view::npos;
       colon = line.find(':', colon + 1))
    if (IsTag(line.substr(colon - 3, 4))) return colon - 3;
  return std::string_view::npos;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// A column of the line, without trailing blanks, cut to what the line holds.
std::string_view Columns(std::string_view line, qso_line::Column column) {
  if (line.size() < column.first) return {};
  return WithoutTrailingBlanks(line.substr(column.first - 1, column.width));
}

int ModeOf(std::string_view field) {
  if (!field.empty() && field[0] == 'C') return 1;
  if (!field.empty() && field[0] == 'R') return 3;
  return 2;
}

// A frequency in kHz inside a contest band gives that band; otherwise the
// field's first two characters name it, and a one-digit field takes the
// blank after it, as a reader of the fields does.
void TakeFrequency(std::string_view field, ReadQso& q) {
  if (auto kilohertz = ParseNumber(field)) {
    if (std::optional<Band> band = BandOfKilohertz(*kilohertz)) {
      q.band = *band;
      q.kilohertz = static_cast<int>(*kilohertz);
      return;
    }
  }
  std::string text(field.substr(0, 2));
  if (text.size() < 2) text.push_back(' ');
  q.band = BandFromText(text);
}

// Every field in the place the logger writes it: the separating blanks are
// blank and each field begins where its column does. The own call, the call
// and the exchanges fill their columns, so they never run into the next.
bool InLoggerColumns(std::string_view line) {
  using namespace qso_line;
  if (!IsTag(line.substr(0, 4)) || line.size() < kReceived.first || line[4] != ' ') return false;
  for (std::size_t i = 1; i < kLeadingFields.size(); ++i)
    for (std::size_t blank = kLeadingFields[i - 1].Last() + 1; blank < kLeadingFields[i].first;
         ++blank)
      if (line[blank - 1] != ' ') return false;
  for (Column field : {kMode, kDate, kTime, kOwnCall, kSentReport, kCall, kReceivedReport})
    if (line[field.first - 1] == ' ') return false;
  return true;
}

ReadQso FromColumns(std::string_view line) {
  using namespace qso_line;
  ReadQso q;
  std::string_view frequency = line.substr(kFrequency.first - 1, kFrequency.width);
  frequency.remove_prefix(std::min(frequency.find_first_not_of(' '), frequency.size()));
  TakeFrequency(frequency, q);
  q.mode = ModeOf(Columns(line, kMode));
  q.date = Columns(line, kDate);
  q.time = Columns(line, kTime);
  q.sent = Columns(line, kSent);
  q.call = Columns(line, kCall);
  q.received = Columns(line, kReceived);
  return q;
}

bool IsDate(std::string_view word) {
  if (word.size() != 10 || word[4] != '-' || word[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!IsDigit(word[i])) return false;
  return true;
}

bool IsTime(std::string_view word) {
  return word.size() == 4 && IsDigit(word[0]) && IsDigit(word[1]) && IsDigit(word[2]) &&
         IsDigit(word[3]);
}

// "QSO:", frequency, mode, date, time, own call, report, sent exchange, call,
// report, received exchange; what follows is not read.
std::optional<ReadQso> FromWords(std::string_view line) {
  std::vector<std::string_view> w = WordsOf(line);
  if (w.size() < 11 || !IsTag(w[0]) || !IsDate(w[3]) || !IsTime(w[4])) return std::nullopt;
  ReadQso q;
  TakeFrequency(w[1], q);
  q.mode = ModeOf(w[2]);
  q.date = w[3];
  q.time = w[4];
  q.sent = w[7].substr(0, 4);
  q.call = w[8].substr(0, 12);
  q.received = w[10].substr(0, 4);
  return q;
}

}  // namespace

std::optional<ReadQso> ReadQsoLine(std::string_view line, bool lineEnded) {
  // A second "QSO:" belongs to another contact, never to this one's fields.
  std::size_t tag = FindTag(line);
  if (tag == std::string_view::npos || FindTag(line, tag + 1) != std::string_view::npos)
    return std::nullopt;
  if (InLoggerColumns(line)) {
    // A line cut short may have lost the end of its exchange: only one that
    // reaches the points column is whole.
    constexpr std::size_t kPointsEnd = qso_line::kPoints.Last();
    if (!lineEnded && (line.size() < kPointsEnd || line[kPointsEnd - 1] == ' '))
      return std::nullopt;
    return FromColumns(line);
  }
  return FromWords(line);
}

int ContactTags(std::string_view line) {
  std::size_t first = line.find_first_not_of(' ');
  int tags = 0;
  for (std::size_t at = FindTag(line); at != std::string_view::npos; at = FindTag(line, at + 1)) {
    std::size_t next = line.find_first_not_of(" \t", at + 4);
    if (at == first || (next != std::string_view::npos && IsDigit(line[next]))) ++tags;
  }
  return tags;
}

Band BandFromText(std::string_view text) {
  struct Entry {
    std::string_view text;
    Band band;
  };
  static constexpr std::array<Entry, 16> kTable = {{{"1.", Band::M160},
                                                    {"16", Band::M160},
                                                    {"18", Band::M160},
                                                    {"3.", Band::M80},
                                                    {"35", Band::M80},
                                                    {"80", Band::M80},
                                                    {"7", Band::M40},
                                                    {"7.", Band::M40},
                                                    {"70", Band::M40},
                                                    {"40", Band::M40},
                                                    {"14", Band::M20},
                                                    {"20", Band::M20},
                                                    {"21", Band::M15},
                                                    {"15", Band::M15},
                                                    {"28", Band::M10},
                                                    {"10", Band::M10}}};
  for (const auto& e : kTable)
    if (e.text == text) return e.band;
  return Band::M160;
}

}  // namespace olm
