// One QSO line of a working log read back: in the logger's own columns, or,
// when another program spaced the fields differently, word by word in the
// order of the Cabrillo QSO line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/band.h"
#include "base/fixed_text.h"

namespace olm {

// The fields of a contact as its line holds them; texts are cut to their
// widths and carry no trailing blanks.
struct ReadQso {
  Band band = Band::M160;
  int mode = 1;  // 1 CW, 2 SSB, 3 RTTY
  FixedText<10> date;
  FixedText<4> time;  // hour and minute
  FixedText<4> sent;
  FixedText<12> call;
  FixedText<4> received;
  int kilohertz = 0;  // a frequency inside the band, else 0
};

// How much of a line the reader looks at: the logger's 90 columns and a few more.
inline constexpr std::size_t kQsoLineReadWidth = 95;

// The contact of a line, or nothing when the line is not a whole QSO line
// either way. `lineEnded` is false for a last line that the file ends in the
// middle of: in the logger's columns it counts only when it reaches the
// points, which a cut line has lost.
std::optional<ReadQso> ReadQsoLine(std::string_view line, bool lineEnded);

// How many contacts a line looks like: "QSO:" at its start (after blanks), and
// elsewhere "QSO:" before a frequency, as where lines ran together that the
// reader could not split. Another "QSO:" is only a word of the line. The tag
// counts in any case, here and in ReadQsoLine.
int ContactTags(std::string_view line);

// "14" or "20" -> 4; a text that names no band gives band 1.
Band BandFromText(std::string_view text);

}  // namespace olm
