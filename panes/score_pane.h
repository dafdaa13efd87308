// The score pane: the band rows, the totals, QSO/Mult and the score; and the
// operating time as the pane and the reports show it.
#pragma once

#include <string>

#include "base/band.h"
#include "base/counters.h"
#include "base/score_counters.h"
#include "console/crt.h"
#include "screen/colour_scheme.h"

namespace olm {

// The band in force stands out in the entry line's colours.
void ShowScorePane(Crt& crt, const ColourScheme& scheme, const ScoreCounters& score,
                   const Counters& counters, Band current);
// " 5:07", "12:30".
std::string BandTimeText(const Counters& counters, Band band);
std::string TotalTimeText(const Counters& counters);

}  // namespace olm
