/*
 * Reads a cluster's line into a spot or leaves it as text. ReadClusterLine picks the reader by the
 * line's start; both readers check frequency, call and time with the same helpers and give nothing
 * if one fails, so a spot is never half filled. The mode comes from the comment's words, and
 * ContestModeOf falls back on the frequency when they name none.
 */
#include "cluster/spot_line.h"

#include <array>
#include <vector>

#include "base/bands.h"
#include "base/enum_number.h"
#include "console/ascii.h"

namespace olm {

namespace {

// Empty parts are kept, so that field numbers hold: "a^^b" gives three parts.
std::vector<std::string_view> Split(std::string_view text, char between) {
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  for (;;) {
    std::size_t end = text.find(between, at);
    // At the last part `end` is npos, and the count is still large enough to take all that
    // remains.
    parts.push_back(text.substr(at, end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

std::string Joined(const std::vector<std::string_view>& words, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    if (!text.empty()) text += ' ';
    text += words[i];
  }
  return text;
}

// "14025.0", "7021", "1832.55": kHz; nothing for what is not such a number
// or not a frequency a station can be on.
std::optional<long long> HertzOf(std::string_view kilohertz) {
  long long whole = 0, fraction = 0, scale = 1000;
  std::size_t i = 0, digits = 0;
  for (; i < kilohertz.size() && kilohertz[i] >= '0' && kilohertz[i] <= '9'; ++i, ++digits) {
    // A tenth digit is refused here, before the number can grow without bound.
    if (digits == 9) return std::nullopt;  // past 300 GHz
    whole = whole * 10 + (kilohertz[i] - '0');
  }
  if (digits == 0) return std::nullopt;
  if (i < kilohertz.size() && kilohertz[i] == '.') {
    for (++i; i < kilohertz.size() && kilohertz[i] >= '0' && kilohertz[i] <= '9'; ++i) {
      // Each digit is worth a tenth of the one before: "1832.55" adds 500 and 50 to 1832000,
      // giving 1832550 Hz. Digits past the third are read but dropped, not rounded.
      if (scale > 1) {
        scale /= 10;
        fraction += (kilohertz[i] - '0') * scale;
      }
    }
  }
  // Anything left after the number, such as a letter or a second point, refuses the whole word.
  if (i != kilohertz.size() || whole < 100 || whole > 300'000'000) return std::nullopt;
  return whole * 1000 + fraction;
}

// A spotted call: letters, digits and '/', with a letter and a digit.
std::optional<std::string> CallOf(std::string_view word) {
  // The spot book holds a call in sixteen characters, so a longer word is refused rather than cut.
  if (word.size() < 3 || word.size() > 16) return std::nullopt;
  bool letter = false, digit = false;
  for (char c : word) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      letter = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c != '/') {
      return std::nullopt;
    }
  }
  if (!letter || !digit) return std::nullopt;
  return UpperCased(word);
}

// "1352Z": the hour and minute.
std::optional<std::string> TimeOf(std::string_view word) {
  if (word.size() != 5 || (word[4] != 'Z' && word[4] != 'z')) return std::nullopt;
  for (std::size_t i = 0; i < 4; ++i)
    if (word[i] < '0' || word[i] > '9') return std::nullopt;
  // The tens digit alone settles the minutes: "2359Z" passes, "2400Z" and "1260Z" do not.
  if ((word[0] - '0') * 10 + (word[1] - '0') > 23 || word[2] > '5') return std::nullopt;
  return std::string(word.substr(0, 4));
}

struct ModeWord {
  std::string_view word;
  SpotMode mode;
};
// Modes outside the contest are listed too: kOther makes ContestModeOf refuse the spot, where an
// unlisted word would leave the frequency to decide and FT8 could pass for a contest mode.
constexpr std::array<ModeWord, 21> kModeWords = {{
    {"CW", SpotMode::kCw},        {"SSB", SpotMode::kSsb},      {"USB", SpotMode::kSsb},
    {"LSB", SpotMode::kSsb},      {"PH", SpotMode::kSsb},       {"RTTY", SpotMode::kRtty},
    {"FT8", SpotMode::kOther},    {"FT4", SpotMode::kOther},    {"PSK", SpotMode::kOther},
    {"PSK31", SpotMode::kOther},  {"PSK63", SpotMode::kOther},  {"JT65", SpotMode::kOther},
    {"JT9", SpotMode::kOther},    {"JS8", SpotMode::kOther},    {"Q65", SpotMode::kOther},
    {"MSK144", SpotMode::kOther}, {"FM", SpotMode::kOther},     {"AM", SpotMode::kOther},
    {"SSTV", SpotMode::kOther},   {"OLIVIA", SpotMode::kOther}, {"DIGI", SpotMode::kOther},
}};

SpotMode ModeOfWord(std::string_view word) {
  const std::string upper = UpperCased(word);
  for (const ModeWord& m : kModeWords)
    if (m.word == upper) return m.mode;
  return SpotMode::kUnsaid;
}

// A skimmer's comment begins with its mode ("CW 18 dB 25 WPM CQ"); a
// spotter's may name one anywhere.
SpotMode ModeOfComment(const std::vector<std::string_view>& words, std::size_t from,
                       std::size_t to) {
  // The first word that names a mode wins, and only a whole word counts: "FT8" does, "FT8?" does
  // not.
  for (std::size_t i = from; i < to; ++i)
    if (SpotMode mode = ModeOfWord(words[i]); mode != SpotMode::kUnsaid) return mode;
  return SpotMode::kUnsaid;
}

// The spotter as the line names it; a skimmer's ends with "-#".
void TakeSpotter(std::string_view spotter, Spot& spot) {
  // The suffix is looked for before the name is cut to sixteen characters, or a long skimmer's
  // name would lose its mark.
  if (spotter.ends_with("-#")) {
    spot.source = SpotSource::kSkimmer;
    spotter.remove_suffix(2);
  }
  spot.spotter = UpperCased(spotter.substr(0, 16));
}

// "DX de IK2ABC:     14025.0  DL1XYZ       up 2                 1352Z JN45"
std::optional<Spot> ReadDxDe(std::string_view line) {
  std::vector<std::string_view> words = WordsOf(line);
  // Five words are the fewest possible, when the frequency is joined to the spotter: "DX de
  // IK2ABC:14025.0 DL1XYZ 1352Z".
  if (words.size() < 5 || words[0] != "DX" || (words[1] != "de" && words[1] != "DE"))
    return std::nullopt;
  // The spotter ends with ':'; a long one may run into the frequency.
  std::size_t colon = words[2].find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  Spot spot;
  TakeSpotter(words[2].substr(0, colon), spot);
  std::size_t next = 3;
  std::string_view frequency = words[2].substr(colon + 1);
  // Only a frequency standing apart uses up a word; `next` then points at the call in both
  // layouts.
  if (frequency.empty()) frequency = words[next++];
  std::optional<long long> hertz = HertzOf(frequency);
  if (!hertz || next >= words.size()) return std::nullopt;
  std::optional<std::string> call = CallOf(words[next]);
  if (!call) return std::nullopt;
  const std::size_t commentFrom = next + 1;
  // The time ends the comment; a locator may follow it.
  std::size_t timeAt = words.size();
  std::optional<std::string> time;
  // Searched from the end, so that a time written inside the comment is not taken for the spot's
  // own. In "1352Z JN45" the locator fails TimeOf and the word before it is taken.
  for (std::size_t i = words.size(); i-- > commentFrom;) {
    if ((time = TimeOf(words[i]))) {
      timeAt = i;
      break;
    }
  }
  if (!time) return std::nullopt;
  spot.call = *call;
  spot.hertz = *hertz;
  spot.time = *time;
  spot.mode = ModeOfComment(words, commentFrom, timeAt);
  std::size_t shownFrom = commentFrom;
  // A skimmer's "CW 18 dB 25 WPM CQ" is kept as "18 dB 25 WPM CQ"; an operator's comment stays
  // whole.
  if (spot.source == SpotSource::kSkimmer && shownFrom < timeAt &&
      ModeOfWord(words[shownFrom]) != SpotMode::kUnsaid)
    ++shownFrom;  // the mode is shown apart
  spot.comment = Joined(words, shownFrom, timeAt);
  return spot;
}

// "CC11^14025.0^DL1XYZ^ 4-May-2020^1352Z^up 2^IK2ABC^..."
std::optional<Spot> ReadCaretSpot(std::string_view line) {
  std::vector<std::string_view> fields = Split(line, '^');
  // The spotter is field 6, so seven fields must be there before any is read.
  if (fields.size() < 7 || fields[0] != "CC11") return std::nullopt;
  std::optional<long long> hertz = HertzOf(fields[1]);
  std::optional<std::string> call = CallOf(fields[2]);
  std::optional<std::string> time = TimeOf(fields[4]);
  if (!hertz || !call || !time || fields[6].empty()) return std::nullopt;
  Spot spot;
  TakeSpotter(fields[6], spot);
  spot.call = *call;
  spot.hertz = *hertz;
  spot.time = *time;
  std::vector<std::string_view> comment = WordsOf(fields[5]);
  spot.mode = ModeOfComment(comment, 0, comment.size());
  std::size_t shownFrom = spot.source == SpotSource::kSkimmer && !comment.empty() &&
                                  ModeOfWord(comment[0]) != SpotMode::kUnsaid
                              ? 1
                              : 0;
  spot.comment = Joined(comment, shownFrom, comment.size());
  return spot;
}

}  // namespace

ClusterLineRead ReadClusterLine(std::string_view line) {
  // A CC11 line that fails its checks is not tried as the other form; it becomes text.
  if (std::optional<Spot> spot = line.starts_with("CC11^") ? ReadCaretSpot(line) : ReadDxDe(line))
    return {std::move(spot), ""};
  // Trailing blanks are cut; a line of blanks alone gives npos and so an empty text.
  std::size_t end = line.find_last_not_of(' ');
  return {std::nullopt, std::string(line.substr(0, end == std::string_view::npos ? 0 : end + 1))};
}

std::optional<Mode> ContestModeOf(const Spot& spot, Band band) {
  switch (spot.mode) {
    case SpotMode::kCw:
      return Mode::CW;
    case SpotMode::kSsb:
      return Mode::SSB;
    case SpotMode::kRtty:
      return Mode::RTTY;
    case SpotMode::kOther:
      return std::nullopt;
    case SpotMode::kUnsaid:
      break;
  }
  const long long kilohertz = spot.hertz / 1000;
  // SSB is tested first, so a frequency past the starts of both segments counts as SSB; one below
  // both is CW.
  if (kilohertz >= SegmentStartKilohertz(band, Number(Mode::SSB))) return Mode::SSB;
  if (kilohertz >= SegmentStartKilohertz(band, Number(Mode::RTTY))) return Mode::RTTY;
  return Mode::CW;
}

}  // namespace olm
