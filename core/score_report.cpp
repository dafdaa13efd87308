#include "core/score_report.h"

namespace olm {

// Not built yet: these do nothing.
void WriteScoreTable(Logger&) {}
void WriteResultsByBand(Logger&) {}

}  // namespace olm
