// The bundles of the rooms below the roof, as the session holds them, for
// the roof's calls and the tests that drive a whole session.
#pragma once

#include "app/session.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "entry/log_qso.h"
#include "entry/typed_call.h"
#include "log/log_editor.h"
#include "log/log_loader.h"
#include "log/rewrite_log.h"
#include "panes/band_and_mode.h"
#include "panes/check_pane.h"

namespace olm {

// What judges a contact, the tables it is counted in, the store and the memory are gathered once.
// The logging, correcting and loading bundles below each take their station part from here, so a
// member added to StationLog is filled in one place.
inline StationLog StationLogOf(Session& session) {
  return {.rules = {.dxcc = session.dxcc,
                    .provinces = session.provinces,
                    .contest = session.state.contest},
          .worked = {session.dupes, session.score},
          .contacts = session.qsos,
          .memory = session.platform.memory};
}

// The named initializers have to stand in the order the struct declares its members; two of them
// swapped do not compile.
inline EntryLogging EntryLoggingOf(Session& session) {
  return {.station = StationLogOf(session),
          .files = session.platform.files,
          .entry = session.state.entry,
          .counters = session.state.counters,
          .radio = session.radio};
}

inline LogCorrection LogCorrectionOf(Session& session) {
  return {.station = StationLogOf(session),
          .files = session.platform.files,
          .crt = session.crt,
          .display = session.state.display,
          .counters = session.state.counters};
}

// The contest settings go in twice, inside the station's rules and on their own, and both must
// come from the same state. StartUp passes LoadWorkingLog these five values in this same order,
// written out by hand, so a change here is needed there too.
inline LogLoad LogLoadOf(Session& session) {
  return {.platform = session.platform,
          .station = StationLogOf(session),
          .contest = session.state.contest,
          .entry = session.state.entry,
          .counters = session.state.counters};
}

// Filled by position, without member names: when a member is moved or added in BandModePanes, this
// list has to follow its order. The same holds for the clock, typed call and call check bundles
// below.
inline BandModePanes BandModePanesOf(Session& session) {
  return {session.crt,         session.state.display, session.state.contest,
          session.state.keyer, session.score,         session.provinces};
}

inline EntryClock EntryClockOf(Session& session) {
  return {session.platform.clock, session.crt,         session.state.display,
          session.state.contest,  session.state.entry, session.state.counters};
}

inline EntryKeys EntryKeysOf(Session& session) {
  return {.crt = session.crt,
          .display = session.state.display,
          .entry = session.state.entry,
          .dxcc = session.dxcc,
          .score = session.score,
          .contest = session.state.contest,
          .keyer = session.state.keyer,
          .speaker = session.platform.speaker};
}

inline TypedCall TypedCallOf(Session& session) {
  return {session.crt, session.state.display, session.dxcc, session.score, session.state.entry};
}

inline CallCheck CallCheckOf(Session& session) {
  return {session.state.entry, session.dupes, session.qsos, session.state.contest};
}

}  // namespace olm
