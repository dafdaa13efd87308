// Bands 1..6 (160, 80, 40, 20, 15, 10 m) and modes 1..3 (CW, SSB, RTTY) as text.
#pragma once

#include <string_view>

namespace olm {

// "1.8", "3.5", "7  ", "14 ", "21 ", "28 ": screen, contact store, reports.
std::string_view BandText(int band);
// " 1800" .. "28000": the frequency column of the working log.
std::string_view BandFrequencyText(int band);
// "1.8", "3.5", "7", "14", "21", "28": the short labels of the panes.
std::string_view BandLabel(int band);
// "CW", "SB", "RY".
std::string_view ModeText(int mode);

}  // namespace olm
