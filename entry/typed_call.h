// The call typed on the entry line resolved to its entity, with the bands it
// is still needed on when the operator keeps that window shown.
#pragma once

#include "base/dxcc_table.h"
#include "base/entry_line.h"
#include "base/score_counters.h"
#include "console/crt.h"
#include "panes/display.h"

namespace olm {

// The entry line whose call is resolved, the list it is resolved in, and the
// "needed on:" window it may show (on the screen, from the score).
struct TypedCall {
  Crt& crt;
  const Display& display;
  const DxccTable& dxcc;
  const ScoreCounters& score;
  EntryLine& entry;
};

void ResolveTypedCall(const TypedCall& call);

}  // namespace olm
