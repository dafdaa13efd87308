/*
 * Writes a contact version or a position's hello as one line of text, reads it back, and decides
 * which of two versions holds. The readers check the words before they fill a record, and a line
 * that fails a check gives none. Names and calls admit no blank, '|' or ':', which is what lets
 * lines be split at blanks and ids be joined with colons. Writing and reading both pass the text
 * through ContactPart, so scoring never travels.
 */
#include "station/contact_version.h"

#include <charconv>
#include <vector>

#include "console/ascii.h"

namespace olm {

namespace {

constexpr std::string_view kTag = "QSO";
constexpr char kTextMark = '|';

// Nine digits at most stay below the 32-bit limit, so the conversion cannot overflow and its
// result needs no check. Zero is refused, since numbers and revisions start at 1; "007" reads as
// 7.
bool ReadCount(std::string_view text, std::uint32_t& value) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (!IsAsciiDigit(c)) return false;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value != 0;
}

bool IsCallText(std::string_view text) {
  if (text.size() > 12) return false;
  for (char c : text)
    if (!(IsAsciiUpper(c) || IsAsciiDigit(c) || c == '/')) return false;
  return true;
}

// The words before the text, split at single blanks: unlike WordsOf, two
// blanks or a tab make an empty word, so a line not written by VersionLine
// is refused.
std::vector<std::string_view> Words(std::string_view head) {
  std::vector<std::string_view> words;
  while (!head.empty()) {
    std::size_t blank = head.find(' ');
    words.push_back(head.substr(0, blank));
    if (blank == std::string_view::npos) break;
    head.remove_prefix(blank + 1);
  }
  return words;
}

}  // namespace

// Revision 3 by CAR holds over revision 2 by RUN, but at equal revisions RUN holds over CAR. With
// revision and maker both equal, neither supersedes the other.
bool Supersedes(const ContactVersion& a, const ContactVersion& b) {
  if (a.revision != b.revision) return a.revision > b.revision;
  return a.by.View() > b.by.View();
}

bool IsPositionName(std::string_view name) {
  if (name.empty() || name.size() > kPositionWidth) return false;
  for (char c : name)
    if (!(IsAsciiUpper(c) || IsAsciiDigit(c) || c == '-')) return false;
  return true;
}

StoredText ContactPart(std::string_view stored) {
  StoredContact c = ReadStoredContact(stored);
  c.points = c.dxccMult = c.provinceMult = "";
  return StoredContactText(c);
}

StoredText ContactKey(std::string_view stored) {
  StoredContact c = ReadStoredContact(stored);
  c.points = c.dxccMult = c.provinceMult = c.frequency = "";
  // Received "XY ?" and "XY " padded to four thus give one key; the size test guards the index.
  if (c.received.size() == 4 && c.received[3] == '?') c.received[3] = ' ';
  return StoredContactText(c);
}

// The second version of RUN's contact 12, made at CAR, starts "QSO RUN 12 2 CAR L DL2XYZ |". An
// empty operator is written "-" to keep the count of seven words.
std::string VersionLine(const ContactVersion& v) {
  std::string line = std::string(kTag) + " " + v.id.position.Str() + " " +
                     std::to_string(v.id.number) + " " + std::to_string(v.revision) + " " +
                     v.by.Str() + (v.deleted ? " D " : " L ") +
                     (v.operatorCall.Empty() ? std::string("-") : v.operatorCall.Str()) + " ";
  line += kTextMark;
  line += ContactPart(v.text).View();
  line += kTextMark;
  return line;
}

std::optional<ContactVersion> ReadVersionLine(std::string_view line) {
  // The first mark ends the words, as none of them may hold one. A '|' within the text does no
  // harm, because the closing mark is found by width; a line cut short is refused.
  const std::size_t mark = line.find(kTextMark);
  if (mark == std::string_view::npos || mark == 0 || line[mark - 1] != ' ') return std::nullopt;
  const std::string_view text = line.substr(mark + 1);
  if (text.size() != kCompactQsoWidth + 1 || text.back() != kTextMark) return std::nullopt;
  for (char c : text.substr(0, kCompactQsoWidth))
    if (c < ' ' || c > '~') return std::nullopt;
  const std::vector<std::string_view> w = Words(line.substr(0, mark - 1));
  if (w.size() != 7 || w[0] != kTag) return std::nullopt;
  ContactVersion v;
  if (!IsPositionName(w[1]) || !ReadCount(w[2], v.id.number) || !ReadCount(w[3], v.revision) ||
      !IsPositionName(w[4]) || (w[5] != "L" && w[5] != "D"))
    return std::nullopt;
  if (w[6] != "-" && !IsCallText(w[6])) return std::nullopt;
  v.id.position = w[1];
  v.by = w[4];
  v.deleted = w[5] == "D";
  if (w[6] != "-") v.operatorCall = w[6];
  v.text = ContactPart(text.substr(0, kCompactQsoWidth));
  return v;
}

std::string HelloLine(const PositionHello& hello) {
  return "HELLO " + hello.position.Str() + " " +
         (hello.operatorCall.Empty() ? std::string("-") : hello.operatorCall.Str());
}

std::optional<PositionHello> ReadHelloLine(std::string_view line) {
  const std::vector<std::string_view> w = Words(line);
  if (w.size() != 3 || w[0] != "HELLO" || !IsPositionName(w[1])) return std::nullopt;
  if (w[2] != "-" && !IsCallText(w[2])) return std::nullopt;
  PositionHello hello;
  hello.position = w[1];
  if (w[2] != "-") hello.operatorCall = w[2];
  return hello;
}

// "hello" stands where a version's id has its number, so the two kinds of id cannot meet.
std::string HelloId(const PositionHello& hello) {
  // One a position and operator: a start again repeats it, and it is kept once.
  return hello.position.Str() + ":hello:" + hello.operatorCall.Str();
}

std::string VersionId(const ContactVersion& v) {
  // ':' is in no position's name, so no two versions share an id.
  return v.id.position.Str() + ":" + std::to_string(v.id.number) + ":" +
         std::to_string(v.revision) + ":" + v.by.Str();
}

}  // namespace olm
