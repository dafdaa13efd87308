#include "adifconv/cabrillo_qso.h"

#include <algorithm>

#include "adifconv/frequency.h"

namespace olm {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

// TAB, "*" and ">" separate words as a blank does.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '*' || c == '>';
}

std::string_view NextWord(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  return line.substr(0, end);
}

void SkipBlanks(std::string_view& line) {
  std::size_t start = 0;
  while (start < line.size() && IsBlank(line[start])) ++start;
  line.remove_prefix(start);
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// A call sign changes between letters and digits at least twice (IK2ABC);
// an exchange (001, MI) hardly ever.
bool LooksLikeCall(std::string_view word) {
  int changes = 0;
  for (std::size_t i = 1; i < word.size(); ++i)
    if ((IsDigit(word[i - 1]) && IsLetter(word[i])) || (IsLetter(word[i - 1]) && IsDigit(word[i])))
      ++changes;
  return changes > 1;
}

// What could be a call sign: letters and at least one digit, nothing but a
// "/" between them.
bool PlausibleCall(std::string_view call) {
  bool letter = false, digit = false;
  for (char c : call) {
    letter = letter || IsLetter(c);
    digit = digit || IsDigit(c);
    if (!IsLetter(c) && !IsDigit(c) && c != '/') return false;
  }
  return letter && digit;
}

// Eight digits, whatever stands between year, month and day ("-" or "/").
std::optional<std::string> EightDigitDate(std::string_view word) {
  std::string date;
  for (char c : word) {
    if (IsDigit(c)) {
      date.push_back(c);
    } else if (c != '/') {
      return std::nullopt;
    }
  }
  if (date.size() != 8) return std::nullopt;
  return date;
}

// Serial numbers to three digits: 7 is 007, 12 is 012, 0015 is 015.
std::string ThreeDigits(std::string_view number) {
  if (number.size() == 1) return "00" + std::string(number);
  if (number.size() == 2) return "0" + std::string(number);
  if (number.size() == 4 && number[0] == '0') return std::string(number.substr(1));
  return std::string(number);
}

// A signal report is not recorded (it is the mode's fixed text): it is skipped
// where it stands, after a call, and only as a whole word. Either report
// counts, as a log may give 599 for a phone contact.
void SkipReport(std::string_view& line) {
  std::string_view word = NextWord(line);
  if (word == "59" || word == "599") SkipWord(line);
}

}  // namespace

void PrepareQsoLine(std::string& line) {
  // In place, so reading a log allocates nothing per line.
  char* out = line.data();
  char previous = 0;
  for (std::size_t i = 4; i < line.size(); ++i) {
    char c = line[i];
    if (c != '-' && !(c == ' ' && previous == ' ')) *out++ = c;
    previous = c;
  }
  line.resize(static_cast<std::size_t>(out - line.data()));
  line.push_back(' ');
}

void SkipWord(std::string_view& line) {
  line.remove_prefix(NextWord(line).size());
  SkipBlanks(line);
}

std::optional<QsoRecord> ParseCabrilloQso(std::string_view preparedLine, int contactNumber) {
  QsoRecord r;
  std::string text(preparedLine);
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '*' || c == '>'; }, ' ');
  std::string_view line = text;
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));

  std::string_view frequency = NextWord(line);
  r.band = BandForFrequency(frequency);
  if (auto kilohertz = KilohertzFrequency(frequency)) r.freq = MegahertzText(*kilohertz);
  SkipWord(line);

  char modeLetter = line.empty() ? ' ' : line[0];
  if (modeLetter == 'C') {
    r.mode = "CW";
    r.rst = "599";
  } else if (modeLetter == 'P' || modeLetter == 'S') {
    r.mode = "SSB";
    r.rst = "59";
  } else if (modeLetter == 'R') {
    r.mode = "RTTY";
    r.rst = "599";
  } else {
    r.mode = "UNKNOWN";
    r.rst = "599";
  }
  SkipWord(line);  // the mode

  std::optional<std::string> date = EightDigitDate(NextWord(line));
  if (!date) return std::nullopt;
  r.date = *date;
  SkipWord(line);
  if (line.size() >= 5 && IsDigit(line[0])) {
    std::string_view time = NextWord(line).substr(0, 4);
    r.time = std::string(4 - time.size(), '0') + std::string(time);
  }
  SkipWord(line);  // the time
  SkipWord(line);  // the own call
  SkipReport(line);

  std::string word = Upper(NextWord(line).substr(0, 15));
  if (LooksLikeCall(word)) {
    r.call = word;
    r.sent = std::to_string(contactNumber);
  } else {
    r.sent = NextWord(line);
    SkipWord(line);
    r.call = Upper(NextWord(line));
  }
  if (!PlausibleCall(r.call)) return std::nullopt;
  if (!r.sent.Empty() && IsDigit(r.sent[0])) r.sent = ThreeDigits(r.sent);
  SkipWord(line);  // the call
  SkipReport(line);

  r.rcvd = Upper(NextWord(line));
  SkipWord(line);
  if (!r.rcvd.Empty() && IsDigit(r.rcvd[0])) {
    r.rcvd = ThreeDigits(r.rcvd);
  } else {
    r.qth = r.rcvd;
  }
  // A further word of two letters or more is a QTH; a single letter is not
  // (the logger marks a dupe with a lone D in its points column).
  if (r.qth.Empty()) {
    std::string further = Upper(NextWord(line));
    if (further.size() >= 2 && IsLetter(further[0])) r.qth = further;
  }
  return r;
}

}  // namespace olm
