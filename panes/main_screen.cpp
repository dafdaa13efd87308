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
void DrawFlag(Session& session) {
  Crt& crt = session.crt;
  const int colours[] = {session.state.display.colourSchemeNumber == 3 ? kLightGreen : kGreen,
                         kWhite, kLightRed};
  for (int i = 0; i < 3; ++i) {
    crt.TextColor(colours[i]);
    WriteAt(crt, 3 + 2 * i, 1, std::string(2, cp437::kLowerHalfBlock));
    WriteAt(crt, 3 + 2 * i, 2, std::string(2, cp437::kUpperHalfBlock));
  }
  crt.TextColor(session.Scheme(SchemeEntry::kPaneText));
}

}  // namespace

void DrawMainScreen(Session& session) {
  Crt& crt = session.crt;
  auto& s = session.state;
  OpenPane(crt, 1, 1, 80, 25, session.Scheme(SchemeEntry::kStatusBackground), kWhite);
  WriteAt(crt, 19, 1, s.contest.contestTitle);
  crt.TextColor(kLightGrey);
  WriteAt(crt, 68, 1, "Alt+H = HELP");

  // The pane area; positions below are relative to its top left (2,2).
  OpenPane(crt, 2, 2, 80, 22, session.state.display.scheme, kPaneColours);
  DrawFlag(session);
  if (s.contest.loggingMode != LoggingMode::OPERATING) {
    session.EntryColours();
    WriteAt(crt, 1, 3,
            s.contest.loggingMode == LoggingMode::WRITELOG ? " WRITELOG " : " CW  PLAY ");
    session.UseColours(kPaneColours);
  }
  ShowRate(session);
  crt.Window(2, 2, 80, 22);
  WriteAt(crt, 2, 5, "QSO/Hour");
  WriteAt(crt, 2, 7, "QSO/Mult");
  WriteAt(crt, 3, 9, "Total:");
  DrawFrame(crt, 11, 1, 52, 11, session.Scheme(SchemeEntry::kPaneText));
  WriteAt(crt, 13, 1, s.contest.ownCall.Str() + " results:");
  WriteAt(crt, 13, 2, "Band  Time      QSOs:    Pts  DXCC Prov");
  WriteAt(crt, 25, 3, "CW  SSB RTTY");
  for (Band band : kBands) WriteAt(crt, 13, 3 + Number(band), BandText(band));
  // The whole totals row, so the label does not fill its window and scroll away.
  OpenPane(crt, 13, 11, 52, 11, session.state.display.scheme, kEntryColours);
  crt.Write(" SUM ");
  crt.Window(2, 2, 80, 22);
  crt.TextBackground(session.Scheme(SchemeEntry::kPaneBackground));
  DrawFrame(crt, 1, 11, 52, 21, session.Scheme(SchemeEntry::kPaneText));
  WriteAt(crt, 3, 12, "Mc  Md  UT      Station      Sent Rec  Pt DXCC It");

  if (s.contest.loggingMode == LoggingMode::CW_PLAY) s.contest.mode = Mode::CW;
  ShowMode(session);
  ShowScorePane(session);

  OpenPane(crt, 55, 21, 80, 21, session.state.display.scheme, kStatusColours);
  if (s.contest.loggingMode != LoggingMode::WRITELOG) {
    crt.Write(" Ctrl+C for needed mult:");
    if (s.display.neededMultShown) {
      // A two-row window, so the marker in the last column does not scroll it.
      crt.Window(80, 21, 80, 22);
      crt.Write(std::string(1, cp437::kArrowUp));
    }
  }
  OpenPane(crt, 3, 21, 52, 21, session.state.display.scheme, kEntryColours);
  crt.Write(" " + std::string(BandText(s.contest.band)) + " " +
            std::string(ModeText(Number(s.contest.mode))) + "   :  :");
  // The caller's next StepSentNumber(+1) brings it back.
  if (!s.contest.ownIsItalian) --s.counters.sentNumber;
}

}  // namespace olm
