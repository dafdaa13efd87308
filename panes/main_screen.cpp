#include "panes/main_screen.h"

#include <string>

#include "base/bands.h"
#include "panes/band_and_mode.h"
#include "panes/rate_and_serial.h"
#include "panes/score_pane.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

namespace {

void WriteAt(Crt& crt, int x, int y, std::string_view text) {
  crt.GotoXY(x, y);
  crt.Write(text);
}

// The small tricolour in the top left corner: three blocks of two columns,
// lower halves on one row and upper halves on the next.
void DrawFlag(Crt& crt, const Display& display) {
  const int colours[] = {display.colourSchemeNumber == 3 ? kLightGreen : kGreen, kWhite, kLightRed};
  for (int i = 0; i < 3; ++i) {
    crt.TextColor(colours[i]);
    WriteAt(crt, 3 + 2 * i, 1, std::string(2, cp437::kLowerHalfBlock));
    WriteAt(crt, 3 + 2 * i, 2, std::string(2, cp437::kUpperHalfBlock));
  }
  crt.TextColor(SchemeColour(display.scheme, SchemeEntry::kPaneText));
}

}  // namespace

void DrawMainScreen(const BandModePanes& panes, Counters& counters) {
  Crt& crt = panes.crt;
  const Display& display = panes.display;
  const ColourScheme& scheme = display.scheme;
  ContestSettings& contest = panes.contest;
  OpenPane(crt, 1, 1, 80, 25, SchemeColour(scheme, SchemeEntry::kStatusBackground), kWhite);
  WriteAt(crt, 19, 1, contest.contestTitle);
  crt.TextColor(kLightGrey);
  WriteAt(crt, 68, 1, "Alt+H = HELP");

  // The pane area; positions below are relative to its top left (2,2).
  OpenPane(crt, 2, 2, 80, 22, scheme, kPaneColours);
  DrawFlag(crt, display);
  if (contest.loggingMode != LoggingMode::OPERATING) {
    UseColours(crt, scheme, kEntryColours);
    WriteAt(crt, 1, 3, contest.loggingMode == LoggingMode::WRITELOG ? " WRITELOG " : " CW  PLAY ");
    UseColours(crt, scheme, kPaneColours);
  }
  ShowRate(crt, scheme, counters);
  crt.Window(2, 2, 80, 22);
  WriteAt(crt, 2, 5, "QSO/Hour");
  WriteAt(crt, 2, 7, "QSO/Mult");
  WriteAt(crt, 3, 9, "Total:");
  DrawFrame(crt, 11, 1, 52, 11, SchemeColour(scheme, SchemeEntry::kPaneText));
  WriteAt(crt, 13, 1, contest.ownCall.Str() + " results:");
  WriteAt(crt, 13, 2, "Band  Time      QSOs:    Pts  DXCC Prov");
  WriteAt(crt, 25, 3, "CW  SSB RTTY");
  for (Band band : kBands) WriteAt(crt, 13, 3 + Number(band), BandText(band));
  // The whole totals row, so the label does not fill its window and scroll away.
  OpenPane(crt, 13, 11, 52, 11, scheme, kEntryColours);
  crt.Write(" SUM ");
  crt.Window(2, 2, 80, 22);
  crt.TextBackground(SchemeColour(scheme, SchemeEntry::kPaneBackground));
  DrawFrame(crt, 1, 11, 52, 21, SchemeColour(scheme, SchemeEntry::kPaneText));
  WriteAt(crt, 3, 12, "Mc  Md  UT      Station      Sent Rec  Pt DXCC It");

  if (contest.loggingMode == LoggingMode::CW_PLAY) contest.mode = Mode::CW;
  ShowMode(panes);
  ShowScorePane(crt, scheme, panes.score, counters, contest.band);

  OpenPane(crt, 55, 21, 80, 21, scheme, kStatusColours);
  if (contest.loggingMode != LoggingMode::WRITELOG) {
    crt.Write(" Ctrl+C for needed mult:");
    if (display.neededMultShown) {
      // A two-row window, so the marker in the last column does not scroll it.
      crt.Window(80, 21, 80, 22);
      crt.Write(std::string(1, cp437::kArrowUp));
    }
  }
  OpenPane(crt, 3, 21, 52, 21, scheme, kEntryColours);
  crt.Write(" " + std::string(BandText(contest.band)) + " " +
            std::string(ModeText(Number(contest.mode))) + "   :  :");
  // The caller's next StepSentNumber(+1) brings it back.
  if (!contest.ownIsItalian) --counters.sentNumber;
}

}  // namespace olm
