/*
 * Looks up the entry line's call as a worked call and stores its entity before the needed-bands
 * window, if switched on, is drawn for it.
 */
#include "entry/typed_call.h"

#include "panes/needed_bands.h"
#include "refdata/dxcc.h"

namespace olm {

void ResolveTypedCall(const TypedCall& call) {
  EntryLine& entry = call.entry;
  Resolution r = ResolveCallSign(call.dxcc, entry.callText, CallKind::WORKED_CALL);
  entry.entityIndex = r.entityIndex;
  entry.isItalian = r.isItalian;
  if (call.display.neededMultShown)
    ShowNeededBands(call.crt, call.display.scheme, call.score, call.dxcc, r.entityIndex);
}

}  // namespace olm
