#include "entry/typed_call.h"

#include "panes/needed_bands.h"
#include "refdata/dxcc.h"

namespace olm {

void ResolveTypedCall(Session& session) {
  auto& s = session.state;
  Resolution r = ResolveCallSign(session.dxcc, s.entry.callText, CallKind::WORKED_CALL);
  s.entry.entityIndex = r.entityIndex;
  s.entry.isItalian = r.isItalian;
  if (s.display.neededMultShown)
    ShowNeededBands(session.crt, session.state.display.scheme, session.score, session.dxcc,
                    r.entityIndex);
}

}  // namespace olm
