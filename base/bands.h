// The bands and modes 1..3 (CW, SSB, RTTY) as text.
#pragma once

#include <string>
#include <string_view>

#include "base/band_edges.h"

namespace olm {

// "1.8", "3.5", "7  ", "14 ", "21 ", "28 ": screen, contact store, reports.
std::string_view BandText(Band band);
// "1.8", "3.5", "7", "14", "21", "28": the short labels of the panes.
std::string_view BandLabel(Band band);
// "CW", "SB", "RY".
std::string_view ModeText(int mode);
// The signal report every contact of mode 1..3 is logged with: "59" on
// phone, "599" else.
inline std::string_view SignalReport(int mode) {
  return mode == 2 ? "59" : "599";
}

// The frequency column of a contact on `band`: the radio's frequency in kHz
// right-aligned in 5 when it lies in that band, else the band's fixed one
// (" 1800" .. "28000").
std::string FrequencyText(Band band, long long kilohertz);
// Where tuning to a band lands when it was not used yet: the start of its CW,
// phone or RTTY segment for mode 1, 2 or 3.
long long SegmentStartKilohertz(Band band, int mode);

}  // namespace olm
