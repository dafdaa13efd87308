// The reports appended to the working log at the exit.
#pragma once

#include "app/session.h"

namespace olm {

// Points times the sum of DXCC and province multipliers.
long long FinalScore(const ScoreCounters& score);
// A band's percentage of the result: half from its share of the multipliers,
// half from its share of the points.
double BandShare(const ScoreCounters& score, Band band);

// Appended to the working log at the exit; a failure is fatal.
void WriteScoreTable(Session& session);
void WriteResultsByBand(Session& session);

}  // namespace olm
