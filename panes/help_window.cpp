/*
 * Draws the key list a page at a time over the right-hand column, which it shares with the
 * check-call pane. The Display record carries the state between calls: whether help is open and
 * which page it is on. Opening and paging change that record first and then redraw from it;
 * closing hands the column back to the check pane.
 */
#include "panes/help_window.h"

#include <array>
#include <string>
#include <string_view>

#include "panes/check_pane.h"
#include "panes/right_column.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

namespace {

// \x18 and \x19 are the arrows up and down of the screen's character set.
constexpr std::array<std::string_view, 51> kHelpLines = {
    "",
    "Alt+A   Set AUTO-CQ delay",
    "Alt+B/V Bands \x18\x19",
    "Alt+C   Set CQ/S&P (BLUE)",
    "Alt+D   Check Call",
    "Alt+E   Edit Log",
    "Alt+G   Practice band",
    "Alt+H   Help On/Off",
    "Alt+I   Inc Rec_Number",
    "Alt+K   Keyboard On/Off",
    "Alt+L   Set PTT Delay",
    "Alt+M   Set new MODE",
    "Alt+N   Set new SENT",
    "Alt+P   Provinces list",
    "Alt+R   Notes window",
    "Alt+S   Edit CW speed",
    "Alt+T   Edit CW MSGs",
    "Alt+U   Undelete last QSO",
    "Alt+W   Clear QSO",
    "Alt+X   Exit program",
    "Alt+Y   Delete last QSO",
    "Alt+Z   Practice score",
    "Alt+0   Edit sending \"0\"",
    "Alt+1   Edit sending \"1\"",
    "Alt+9   Edit sending \"9\"",
    "Alt+F1/F2  Bands \x18\x19",
    "Alt+F9/F10 CW Speed \x19\x18",
    "Alt+PgUp   Inc Sent_NR",
    "Alt+PgDwn  Dec Sent_NR",
    "Ctrl+C  Show needed mult",
    "Ctrl+D  Set new DATE",
    "Ctrl+S  Sound On/Off",
    "Ctrl+T  Set UTC",
    " (only in WriteLog mode)",
    "Ctrl+W  Clear QSO",
    "Shift+Tab  BLUE or GOLD",
    "          sending styles",
    "Ctrl+Enter Logging QSO",
    "Ctrl+F1/F2 New Mode",
    "Ctrl+F9/F10 Stns speed \x19\x18",
    "F1-F10   Send CW msg",
    " F10     CQ AutoSender",
    " Ins     Send STN + NR",
    "  +      Send \"TU\"+OWN",
    "         and logging QSO",
    "  -      Send \"TU\"+ NR",
    "         and logging QSO",
    "  \\      Send \"?\"",
    "  *      Half-baud sending",
    " Esc     STOP CW sending",
    " Ctrl+BACK Set colours",
};

}  // namespace

// Needs an offset from 0 to 33: row 17 reads line offset + 17, and the table ends at 50. It leaves
// the light grey background set.
void ShowHelp(Crt& crt, const Display& display) {
  OpenPane(crt, 55, 1, 80, 1, SchemeColour(display.scheme, SchemeEntry::kStatusBackground), 14);
  crt.Write("PgUp \x18            PgDwn \x19");
  crt.TextBackground(kLightGrey);
  crt.Window(54, 2, 80, 18);
  crt.ClrScr();
  // One row more to write in: a line that fills the last row wraps instead of
  // scrolling the page up.
  crt.Window(54, 2, 80, 19);
  for (int i = 1; i <= 17; ++i) {
    int n = display.helpPageOffset + i;
    // The red lines, Alt+C and the two of Shift+Tab, are picked by their index, so a line added
    // above them in the table means changing these numbers too.
    crt.TextColor(n == 3 || n == 35 || n == 36 ? kRed : kBlack);
    crt.GotoXY(1, i);
    crt.Write(" " + std::string(kHelpLines[static_cast<std::size_t>(n)]));
  }
  crt.Window(54, 2, 80, 18);
  crt.TextColor(SchemeColour(display.scheme, SchemeEntry::kEntryText));
}

void ToggleHelp(Crt& crt, Display& display, const CallCheck& check, CheckPaneGeometry closed) {
  if (display.helpShown) {
    // The flag and the geometry are set before the pane is drawn, as ShowCheckPane reads both:
    // with help still marked open it would list no matches.
    display.helpShown = false;
    WriteHelpHint(crt);
    SetCheckPaneGeometry(display, closed);
    ShowCheckPane(crt, display, check);
    return;
  }
  // The provinces list is marked closed here and is not marked open again when the help closes.
  display.provincesShown = false;
  display.helpShown = true;
  display.helpPageOffset = 0;
  ShowHelp(crt, display);
}

// With the default offsets PgDn goes 0, 16, 32 and stays there, and PgUp goes 32, 16, 0. An offset
// that is neither 0 nor lastOffset counts as the middle page.
void PageHelp(Crt& crt, Display& display, bool down, int lastOffset, int middleOffset) {
  if (!display.helpShown) return;
  if (down) {
    display.helpPageOffset =
        static_cast<std::uint8_t>(display.helpPageOffset == 0 ? middleOffset : lastOffset);
  } else {
    display.helpPageOffset =
        static_cast<std::uint8_t>(display.helpPageOffset == lastOffset ? middleOffset : 0);
  }
  ShowHelp(crt, display);
}

}  // namespace olm
