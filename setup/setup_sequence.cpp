#include "setup/setup_sequence.h"

#include <cstdint>
#include "setup/address_screen.h"

#include "base/text.h"
#include "log/log_loader.h"
#include "refdata/dxcc.h"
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
SetupStep RunCallsignStep(Platform& platform, const DxccTable& dxcc, ContestSettings& contest,
                          Counters& counters) {
  const FixedText<12> before = contest.ownCall;
  RunCallsignScreen({platform.crt, platform.keyboard, contest});
  bool changed = contest.ownCall != before.View();
  // What the settings file counted, and the log found before, belong to
  // another call.
  if (changed) {
    contest.restoredItemCount = 0;
    contest.logBaseName = "";
  }
  ResolveOwnCall(dxcc, contest);
  if (changed) counters.sentExchange = contest.ownIsItalian ? "??" : "001";
  const FixedText<12> typed = contest.ownCall;
  ReadLogHeader(platform, contest);
  if (contest.ownCall != typed.View())
    ShowCallsign(platform.crt, contest);  // the call the log's header names
  // After the header, which may give the call back without its blanks.
  contest.paddedOwnCall = PadRight(contest.ownCall, 12);
  if (contest.restoredItemCount < kAllRestoredItems) contest.acceptPreviousSetup = false;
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

void RunSetup(Platform& platform, const DxccTable& dxcc, ContestSettings& contest,
              Counters& counters, KeyerSettings& keyerSettings) {
  counters.sentExchange = "001";
  ReadSettingsFile(platform, contest, counters, keyerSettings);
  // The power is kept apart from OLM.ini, whose layout stays as it is.
  Files& files = platform.files;
  contest.power = ReadStationFile(files);
  const std::optional<Power> kept = contest.power;
  ShowAboutPanel(platform.crt);
  const SetupScreenParts screens{platform.crt, platform.keyboard, contest};
  for (SetupStep step = CALLSIGN; step != DONE;)
    step = step == CALLSIGN ? RunCallsignStep(platform, dxcc, contest, counters)
                            : RunStep(screens, step);
  if (const auto& power = contest.power; power && power != kept) WriteStationFile(files, *power);
}

}  // namespace olm
