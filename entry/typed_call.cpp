#include "entry/typed_call.h"

#include "panes/needed_bands.h"
#include "refdata/dxcc.h"

namespace olm {

void ResolveTypedCall(Logger& lg) {
  auto& s = lg.state;
  Resolution r = ResolveCall(lg.dxcc, s, s.entry.callText);
  if (s.display.neededMultShown) ShowNeededBands(lg, r.entityIndex);
}

}  // namespace olm
