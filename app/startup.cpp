#include "app/startup.h"

#include <memory>

#include "clock/contest_date.h"
#include "base/entry_cycle.h"
#include "app/main_loop.h"
#include "entry/key_handlers.h"
#include "keyer/messages.h"
#include "keyer/morse.h"
#include "refdata/dxcc.h"
#include "refdata/provinces.h"
#include "refdata/stations_database.h"
#include "setup/setup_sequence.h"
#include "setup/title_screen.h"
#include "simulator/mistakes_list.h"
#include "entry/score_reset.h"
#include "app/memory_check.h"
#include "panes/main_screen.h"

namespace olm {

void RunLogger(Platform& platform) {
  auto lg = std::make_unique<Logger>(platform);
  BuildKeyHandlerTable(*lg);
  StartUp(*lg);
  if (lg->state.loggingMode == WRITELOG) {
    lg->state.keyer.sendingStyle = kGoldStyle;
    lg->state.neededMultShown = false;
    EditContestDate(*lg);
  } else {
    SetDateFromClock(*lg);
  }
  lg->state.result = LOG;
  lg->state.rateSlots.fill(0);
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
  if (lg.state.loggingMode != WRITELOG) CheckCwSpeed(lg);
  DrawMainScreen(lg);
  if (lg.state.loggingMode == CW_PLAY) OpenMistakesList(lg);
}

}  // namespace olm
