/*
 * Runs the operator's log corrections on the open session. Each one works through a LogCorrection
 * that has the station's sharing step hooked in, and ends by offering the station's serial number
 * again.
 */
#include "app/corrections.h"

#include "app/session_parts.h"
#include "app/station.h"
#include "app/station_serials.h"
#include "log/log_editor.h"

namespace olm {

namespace {

LogCorrection CorrectionHere(Session& session) {
  LogCorrection log = LogCorrectionOf(session);
  log.keepFirst = [&session] { ShareCorrections(session); };
  return log;
}

}  // namespace

// No outcome comes back from the editor here, so the serial is offered every time, not only after
// a change.
void OpenLogEditor(Session& session) {
  EditLog(CorrectionHere(session), session.platform.keyboard, session.state.entry);
  OfferStationSerial(session);
}

bool DeleteLastContactHere(Session& session) {
  if (!DeleteLastContact(CorrectionHere(session), session.state.entry, BandModePanesOf(session)))
    return false;
  OfferStationSerial(session);
  return true;
}

bool UndeleteLastContactHere(Session& session) {
  if (!UndeleteLastContact(CorrectionHere(session), session.state.entry, BandModePanesOf(session)))
    return false;
  OfferStationSerial(session);
  return true;
}

}  // namespace olm
