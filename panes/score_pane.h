// The score pane: the band rows, the totals, QSO/Mult and the score; and the
// operating time as the pane and the reports show it.
#pragma once

#include <string>

#include "base/logger.h"

namespace olm {

void ShowScorePane(Logger& lg);
// " 5:07", "12:30".
std::string BandTimeText(const Logger& lg, Band band);
std::string TotalTimeText(const Logger& lg);

}  // namespace olm
