#include "adifconv/cabrillo_qso.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "adifconv/frequency.h"

namespace olm {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

// The characters of a QSO line as its words see them: TAB, "*" and ">"
// separate words as a blank does, and every "-" is deleted; any other
// character is part of a word.
constexpr std::uint8_t kSeparator = 1;
constexpr std::uint8_t kDash = 2;

constexpr std::array<std::uint8_t, 256> kCharKinds = [] {
  std::array<std::uint8_t, 256> kinds{};
  for (char c : {' ', '\t', '*', '>'}) kinds[static_cast<unsigned char>(c)] = kSeparator;
  kinds['-'] = kDash;
  return kinds;
}();

std::uint8_t KindOf(char c) {
  return kCharKinds[static_cast<unsigned char>(c)];
}

// The words of a QSO line after "QSO:", found in one pass, so a date written
// with dashes is one word and a lone "-" is none. Only the words a contact
// can use are read.
class Words {
 public:
  explicit Words(std::string_view line) {
    // Walked with a pointer rather than an index: the compiler makes the
    // tighter loops of it, a third quicker.
    const char* at = line.data();
    const char* const end = at + line.size();
    std::size_t used = 0;
    while (count_ < kMost) {
      while (at != end && KindOf(*at) == kSeparator) ++at;
      if (at == end) break;
      const char* text = at;
      // Within a word only dashes have a kind, so the kinds of its
      // characters together say whether it has one.
      std::uint8_t kinds = 0;
      for (; at != end; ++at) {
        std::uint8_t kind = KindOf(*at);
        if (kind == kSeparator) break;
        kinds |= kind;
      }
      auto length = static_cast<std::size_t>(at - text);
      if (kinds == kDash) {
        if (used + length > sizeof scratch_) break;
        char* out = scratch_ + used;
        for (std::size_t k = 0; k < length; ++k)
          if (text[k] != '-') *out++ = text[k];
        text = scratch_ + used;
        length = static_cast<std::size_t>(out - text);
        used += length;
        if (length == 0) continue;
      }
      words_[count_++] = {text, length};
    }
  }
  // Word n from 0, or an empty word past the last.
  std::string_view operator[](std::size_t n) const {
    return n < count_ ? std::string_view(words_[n].text, words_[n].length) : std::string_view();
  }

 private:
  // Frequency, mode, date, time, own call, report, sent exchange, call,
  // report, received exchange and one word more.
  static constexpr std::size_t kMost = 11;
  struct Word {
    const char* text;
    std::size_t length;
  };
  Word words_[kMost];  // left uninitialised: only the first count_ are read
  std::size_t count_ = 0;
  char scratch_[256];  // the words that lost dashes
};

// The word in upper case, as much of it as `out` holds.
template <std::size_t N>
std::string_view Upper(std::string_view word, char (&out)[N]) {
  std::size_t n = std::min(word.size(), N);
  for (std::size_t i = 0; i < n; ++i)
    out[i] = word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
  return {out, n};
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
bool EightDigitDate(std::string_view word, FixedText<8>& date) {
  char digits[8];
  std::size_t n = 0;
  for (char c : word) {
    if (IsDigit(c)) {
      if (n == 8) return false;
      digits[n++] = c;
    } else if (c != '/') {
      return false;
    }
  }
  if (n != 8) return false;
  date = std::string_view(digits, 8);
  return true;
}

// Serial numbers to three digits: 7 is 007, 12 is 012, 0015 is 015.
void ThreeDigits(FixedText<7>& number) {
  std::string_view n = number;
  if (n.size() == 1 || n.size() == 2) {
    char padded[3] = {'0', '0', n.back()};
    if (n.size() == 2) padded[1] = n[0];
    number = std::string_view(padded, 3);
  } else if (n.size() == 4 && n[0] == '0') {
    number = FixedText<7>(n.substr(1));
  }
}

// A signal report is not recorded (it is the mode's fixed text): it is
// skipped where it stands, after a call, and only as a whole word. Either
// report counts, as a log may give 599 for a phone contact.
bool IsReport(std::string_view word) {
  return word == "59" || word == "599";
}

// The fields of the contact into `r`; false when the line gives none.
bool ReadContact(std::string_view qsoLine, int contactNumber, QsoRecord& r) {
  Words words(qsoLine.substr(std::min<std::size_t>(qsoLine.size(), 4)));

  if (auto kilohertz = KilohertzFrequency(words[0])) {
    r.freq = MegahertzText(*kilohertz);
    r.band = BandForKilohertz(*kilohertz);
  }

  char modeLetter = words[1].empty() ? ' ' : words[1][0];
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

  if (!EightDigitDate(words[2], r.date)) return false;
  // (A line that goes on to a call always has the five characters from the
  // time on that the time needs.)
  if (!words[3].empty() && IsDigit(words[3][0])) {
    std::string_view time = words[3].substr(0, 4);
    char padded[4] = {'0', '0', '0', '0'};
    for (std::size_t i = 0; i < time.size(); ++i) padded[4 - time.size() + i] = time[i];
    r.time = std::string_view(padded, 4);
  }
  // Then the own call, and perhaps the report sent.
  std::size_t next = IsReport(words[5]) ? 6 : 5;

  char upper[15];
  std::string_view word = Upper(words[next], upper);
  if (LooksLikeCall(word)) {
    r.call = word;
    r.sent = std::to_string(contactNumber);
  } else {
    r.sent = words[next++];
    r.call = Upper(words[next], upper);
  }
  if (!PlausibleCall(r.call)) return false;
  if (!r.sent.Empty() && IsDigit(r.sent[0])) ThreeDigits(r.sent);
  ++next;  // the call
  if (IsReport(words[next])) ++next;

  char received[7];
  r.rcvd = Upper(words[next++], received);
  if (!r.rcvd.Empty() && IsDigit(r.rcvd[0])) {
    ThreeDigits(r.rcvd);
  } else {
    r.qth = r.rcvd;
  }
  // A further word of two letters or more is a QTH; a single letter is not
  // (the logger marks a dupe with a lone D in its points column).
  if (r.qth.Empty()) {
    std::string_view further = Upper(words[next], received);
    if (further.size() >= 2 && IsLetter(further[0])) r.qth = further;
  }
  return true;
}

}  // namespace

std::optional<QsoRecord> ParseCabrilloQso(std::string_view qsoLine, int contactNumber) {
  // Read in place, where the caller receives it, rather than copied there.
  std::optional<QsoRecord> contact(std::in_place);
  if (!ReadContact(qsoLine, contactNumber, *contact)) contact.reset();
  return contact;
}

}  // namespace olm
