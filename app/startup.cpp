/*
 * Brings one session from launch to the endless main loop. The reference tables, the score and the
 * settings are prepared first, then the working log is read with them, the station is joined on
 * top of that log, and the ports, the screen and the outside connections come last. Most steps
 * read what an earlier one left in the session, so their order is part of the code's working. The
 * logging mode chosen in the setup decides which later steps run.
 */
#include "app/startup.h"
#include "app/session_parts.h"

#include <memory>

#include "app/cluster.h"
#include "app/main_loop.h"
#include "app/memory_check.h"
#include "app/messages.h"
#include "app/radio.h"
#include "app/station.h"
#include "base/entry_cycle.h"
#include "clock/contest_date.h"
#include "entry/key_handlers.h"
#include "entry/score_reset.h"
#include "keyer/message_file.h"
#include "keyer/morse.h"
#include "log/log_loader.h"
#include "panes/main_screen.h"
#include "refdata/dxcc.h"
#include "refdata/provinces.h"
#include "refdata/stations_database.h"
#include "screen/colours.h"
#include "screen/pane.h"
#include "setup/practice_band_file.h"
#include "setup/setup_sequence.h"
#include "setup/title_screen.h"
#include "simulator/mistakes_list.h"

namespace olm {

void RunLogger(Platform& platform) {
  // Owned by this frame for the whole run; since the loop below has no exit, it is released when
  // an exception unwinds through here.
  auto session = std::make_unique<Session>(platform);
  StartUp(*session);
  // The mode is known once StartUp has run the setup. WRITELOG takes its contest date from the
  // operator, the other modes from the clock.
  if (session->state.contest.loggingMode == LoggingMode::WRITELOG) {
    session->state.keyer.settings.sendingStyle = SendingStyle::GOLD;
    session->state.display.neededMultShown = false;
    EditContestDate(session->platform, session->state.display.scheme, session->state.contest);
  } else {
    SetDateFromClock(session->platform.clock, session->state.contest);
  }
  // The rate begins empty, whatever StartUp left in the counters.
  session->state.counters.rateSlots.fill(0);
  EntryCycle cycle = NewEntryCycle();
  for (;;) MainLoopCycle(*session, cycle);
}

void StartUp(Session& session) {
  ShowTitleScreen(session.crt, session.platform.speaker);
  LoadStationsDatabase(session.platform, session.dupes);
  CheckFreeMemory(session);
  BuildMorseTable(session.morse);
  LoadMessages(session.platform, session.messages);
  LoadDxccList(session.platform, session.dxcc);
  BuildProvinceTable(session.provinces);
  // Has to come before the working log is loaded: a reset after it would clear the dupes and the
  // score the load had built.
  ResetScoreCounters({session.dupes, session.score}, session.platform.memory,
                     session.state.counters, session.state.display);
  auto& s = session.state;
  RunSetup(session.platform, session.dxcc, s.contest, s.counters, s.keyer.settings);
  OpenPane(session.crt, 33, 12, 62, 12, kBlue, kLightGrey);
  // The country list and the provinces above, and the contest settings from the setup, must be
  // ready by now, as the station's rules carry all three.
  LoadWorkingLog({session.platform, StationLogOf(session), s.contest, s.entry, s.counters});
  // Compares the journal with the contacts just loaded; joined before the load, it would find an
  // empty store and take the whole journal as missing.
  JoinStation(session);
  RunSentExchangeScreen(session.crt, session.platform.keyboard, s.contest, s.counters);
  OpenKeyerPort(session.platform, s.contest, s.keyer);
  if (session.state.contest.loggingMode != LoggingMode::WRITELOG)
    CheckCwSpeed(session.platform, session.state.contest.cwPort, session.state.keyer,
                 session.speeds);
  DrawMainScreen(BandModePanesOf(session), session.state.counters);
  if (session.state.contest.loggingMode == LoggingMode::CW_PLAY) {
    OpenMistakesList(session.platform.files, session.state.contest);
    StartPracticeRun(session.platform, session.state.practice);
  }
  ConnectRadio(session);
  ConnectClusters(session);
}

}  // namespace olm
