#include "setup/setup_sequence.h"

#include <cstdint>
#include "setup/address_screen.h"

#include "base/text.h"
#include "keyer/morse.h"
#include "log/log_loader.h"
#include "refdata/dxcc.h"
#include "refdata/provinces.h"
#include "screen/colours.h"
#include "screen/pane.h"
#include "setup/power_screen.h"
#include "setup/settings_file.h"
#include "setup/setup_screens.h"
#include "setup/station_file.h"
#include "setup/title_screen.h"

namespace olm {

namespace {

enum SetupStep : std::uint8_t {
  CALLSIGN = 1,
  CATEGORY,
  SEZIONE,
  NAME,
  EMAIL,
  ADDRESS,
  LOGGING_MODE,
  CW_PORT,
  POWER,
  DONE
};

SetupStep Next(ScreenExit exit, SetupStep back, SetupStep next) {
  return exit == ScreenExit::kBack ? back : next;
}

// The call sign decides the rest: the own station's country, the first sent
// exchange when the call is new, and the earlier log whose header is offered.
SetupStep RunCallsignStep(Session& session) {
  auto& s = session.state;
  const FixedText<12> before = s.contest.ownCall;
  RunCallsignScreen({session.crt, session.platform.keyboard, s.contest});
  bool changed = s.contest.ownCall != before.View();
  // What the settings file counted, and the log found before, belong to
  // another call.
  if (changed) {
    s.contest.restoredItemCount = 0;
    s.contest.logBaseName = "";
  }
  ResolveOwnCall(session.dxcc, session.state.contest);
  if (changed) s.counters.sentExchange = s.contest.ownIsItalian ? "??" : "001";
  const FixedText<12> typed = s.contest.ownCall;
  ReadLogHeader(session.platform, session.state.contest);
  if (s.contest.ownCall != typed.View())
    ShowCallsign(session.crt, s.contest);  // the call the log's header names
  // After the header, which may give the call back without its blanks.
  s.contest.paddedOwnCall = PadRight(s.contest.ownCall, 12);
  if (s.contest.restoredItemCount < kAllRestoredItems) s.contest.acceptPreviousSetup = false;
  return CATEGORY;
}

// The steps after the call sign's: each a screen, or its label where the
// screen is not asked.
SetupStep RunStep(SetupScreenParts parts, SetupStep step) {
  const ContestSettings& c = parts.contest;
  switch (step) {
    case CATEGORY:
      return Next(RunCategoryScreen(parts), CALLSIGN, SEZIONE);
    case SEZIONE:
      if (c.ownIsItalian) return Next(RunSectionScreen(parts), CATEGORY, NAME);
      ShowSectionNotAsked(parts.crt);
      return NAME;
    case NAME:
      return Next(RunNameScreen(parts), c.ownIsItalian ? SEZIONE : CATEGORY, EMAIL);
    case EMAIL:
      return Next(RunEmailScreen(parts), NAME, ADDRESS);
    case ADDRESS:
      return Next(RunAddressScreen(parts), EMAIL, LOGGING_MODE);
    case LOGGING_MODE:
      return Next(RunLoggingModeScreen(parts), ADDRESS, CW_PORT);
    case CW_PORT:
      if (c.loggingMode != LoggingMode::WRITELOG)
        return Next(RunCwPortScreen(parts), LOGGING_MODE, POWER);
      ShowCwPortNotAsked(parts.crt, parts.contest);
      return POWER;
    case POWER:
      if (c.loggingMode == LoggingMode::CW_PLAY) return DONE;
      return Next(RunPowerScreen(parts),
                  c.loggingMode == LoggingMode::WRITELOG ? LOGGING_MODE : CW_PORT, DONE);
    case CALLSIGN:  // RunCallsignStep's
    case DONE:
      break;
  }
  return DONE;
}

}  // namespace

void RunSetup(Session& session) {
  session.state.counters.sentExchange = "001";
  ReadSettingsFile(session.platform, session.state.contest, session.state.counters,
                   session.state.keyer.settings);
  // The power is kept apart from OLM.ini, whose layout stays as it is.
  Files& files = session.platform.files;
  session.state.contest.power = ReadStationFile(files);
  const std::optional<Power> kept = session.state.contest.power;
  ShowAboutPanel(session.crt);
  const SetupScreenParts screens{session.crt, session.platform.keyboard, session.state.contest};
  for (SetupStep step = CALLSIGN; step != DONE;)
    step = step == CALLSIGN ? RunCallsignStep(session) : RunStep(screens, step);
  if (const auto& power = session.state.contest.power; power && power != kept)
    WriteStationFile(files, *power);
  OpenPane(session.crt, 33, 12, 62, 12, kBlue, kLightGrey);
  LoadWorkingLog({session.platform, StationLogOf(session), session.state.contest,
                  session.state.entry, session.state.counters});
  RunSentExchangeScreen(session.crt, session.platform.keyboard, session.state.contest,
                        session.state.counters);
  OpenKeyerPort(session.platform, session.state.contest, session.state.keyer);
}

}  // namespace olm
