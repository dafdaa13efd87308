// The score pane: the band rows, the totals, QSO/Mult and the score; and the
// operating time as the pane and the reports show it.
#pragma once

#include <string>

#include "base/session.h"

namespace olm {

void ShowScorePane(Session& session);
// " 5:07", "12:30".
std::string BandTimeText(const Counters& counters, Band band);
std::string TotalTimeText(const Counters& counters);

}  // namespace olm
