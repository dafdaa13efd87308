// The band and the mode on the entry line, and the panes that follow them.
#pragma once

#include <cstdint>

#include "base/contest_settings.h"
#include "base/keyer_state.h"
#include "base/province_table.h"
#include "base/score_counters.h"
#include "base/step.h"
#include "console/crt.h"
#include "panes/display.h"

namespace olm {

// What the band and mode keys change, and what the panes that follow them
// are drawn from (the provinces of the band, the keyer's indicators under
// CW), named at the call.
struct BandModePanes {
  Crt& crt;
  const Display& display;
  ContestSettings& contest;
  KeyerState& keyer;  // half-baud ends with CW
  const ScoreCounters& score;
  const ProvinceTable& provinces;
};

void ChangeBand(const BandModePanes& p, Step step);
void ShowMode(const BandModePanes& p);
// Alt+M and Ctrl+F2 up, Ctrl+F1 down: CW, SSB, RTTY in turn.
void StepMode(const BandModePanes& p, Step step);
enum class BandModeKey : std::uint8_t { NONE, BAND_CHANGED, MODE_CHANGED, MODE_KEPT };
// The band keys (Alt+V, Alt+B, Alt+F1, Alt+F2) and the mode keys (Alt+M,
// Ctrl+F2 up, Ctrl+F1 down), which change the mode where it may change; NONE
// for any other key.
BandModeKey BandOrModeKey(const BandModePanes& p, std::uint8_t scan, bool modeMayChange);

}  // namespace olm
