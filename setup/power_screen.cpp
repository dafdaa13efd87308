#include "setup/power_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "screen/colours.h"
#include "screen/pane.h"
#include "setup/list_screen.h"

namespace olm {

namespace {

constexpr std::array<std::string_view, 3> kPowerRows = {" HIGH", " LOW", " QRP"};

// To the right of the keyer port; as there, the label shows the entry Enter
// takes and the list stands beside it.
constexpr ChoiceList kPowerList{.entries = kPowerRows,
                                .x1 = 33,
                                .x2 = 38,
                                .top = 18,
                                .choiceX = 26,
                                .choiceRow = 18,
                                .endEntry = Number(Power::QRP)};

}  // namespace

ScreenExit RunPowerScreen(SetupScreenParts parts) {
  Crt& crt = parts.crt;
  ContestSettings& c = parts.contest;
  WriteAt(crt, 20, 18, "POWER:", kBlue, kWhite);
  WriteAt(crt, 20, 19, std::string{cp437::kArrowUp, ' ', cp437::kArrowDown}, kBlue, kWhite);
  // Asked once: an earlier set-up accepted with Ctrl+Enter stops here all the
  // same when it never named the power. (This is the last screen.)
  if (!c.power) c.acceptPreviousSetup = false;
  auto choice = static_cast<std::uint8_t>(c.power ? Number(*c.power) : 1);
  ScreenExit exit = RunListScreen(parts, kPowerList, choice, true);
  WriteAt(crt, 20, 19, "   ", kBlue, kWhite);
  if (exit == ScreenExit::kBack) {
    OpenPane(crt, 20, 18, 38, 20, kBlue, kWhite);
    return exit;
  }
  c.power = FromNumber<Power>(choice);
  return exit;
}

}  // namespace olm
