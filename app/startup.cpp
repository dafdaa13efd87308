#include "app/startup.h"

#include <memory>

#include "app/main_loop.h"
#include "app/memory_check.h"
#include "app/radio.h"
#include "base/entry_cycle.h"
#include "clock/contest_date.h"
#include "entry/key_handlers.h"
#include "entry/score_reset.h"
#include "keyer/message_file.h"
#include "keyer/messages.h"
#include "keyer/morse.h"
#include "panes/main_screen.h"
#include "refdata/dxcc.h"
#include "refdata/provinces.h"
#include "refdata/stations_database.h"
#include "setup/setup_sequence.h"
#include "setup/title_screen.h"
#include "simulator/mistakes_list.h"

namespace olm {

void RunLogger(Platform& platform) {
  auto lg = std::make_unique<Logger>(platform);
  StartUp(*lg);
  if (lg->state.contest.loggingMode == LoggingMode::WRITELOG) {
    lg->state.keyer.settings.sendingStyle = SendingStyle::GOLD;
    lg->state.display.neededMultShown = false;
    EditContestDate(*lg);
  } else {
    SetDateFromClock(*lg);
  }
  lg->state.counters.rateSlots.fill(0);
  EntryCycle cycle;
  for (;;) MainLoopCycle(*lg, cycle);
}

void StartUp(Logger& lg) {
  ShowTitleScreen(lg);
  LoadStationsDatabase(lg);
  CheckFreeMemory(lg);
  BuildMorseTable(lg);
  LoadMessages(lg);
  LoadDxccList(lg);
  BuildProvinceTable(lg);
  ResetScoreCounters(lg);
  RunSetup(lg);
  if (lg.state.contest.loggingMode != LoggingMode::WRITELOG) CheckCwSpeed(lg);
  DrawMainScreen(lg);
  if (lg.state.contest.loggingMode == LoggingMode::CW_PLAY) OpenMistakesList(lg);
  ConnectRadio(lg);
}

}  // namespace olm
