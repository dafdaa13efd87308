/*
 * Redraws single keyer indicators in small windows of their own. Each function first makes a
 * KeepColours, which notes the colours in use and puts them back on return, so a caller in the
 * middle of other output can go on in its own colours. The window and cursor are not put back: the
 * caller must select its own window before writing again.
 */
#include "panes/keyer_status.h"

#include <string>
#include <string_view>

#include "base/keyer_tables.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

namespace {

// The status areas' background, and their text colour, which also marks the
// quieter of two states against bright white.
int StatusBackground(const ColourScheme& scheme) {
  return SchemeColour(scheme, SchemeEntry::kStatusBackground);
}
int StatusText(const ColourScheme& scheme) {
  return SchemeColour(scheme, SchemeEntry::kStatusText);
}

// Declare it before the first colour change, as it saves what is set at that moment. The attribute
// holds the text colour in its low four bits and the background above them: 0x1E is text 14 on
// background 1. It cannot be copied, so the colours are restored once.
class KeepColours {
 public:
  explicit KeepColours(Crt& crt) : crt_(crt), attr_(crt.TextAttr()) {}
  ~KeepColours() {
    crt_.TextColor(attr_ & 0x0F);
    crt_.TextBackground(attr_ >> 4);
  }
  KeepColours(const KeepColours&) = delete;
  KeepColours& operator=(const KeepColours&) = delete;

 private:
  Crt& crt_;
  int attr_;
};

void WriteAt(Crt& crt, int x, int y, std::string_view text, int colour) {
  crt.TextColor(colour);
  crt.GotoXY(x, y);
  crt.Write(text);
}

}  // namespace

void ShowSendingStyle(Crt& crt, const ColourScheme& scheme, SendingStyle style, RunMode runMode) {
  KeepColours keep(crt);
  // Written over what stands there, never cleared: the panel overlaps the
  // frame of the key bar's style box.
  crt.Window(67, 24, 79, 25);
  crt.TextBackground(StatusBackground(scheme));
  if (style == SendingStyle::BLUE) {
    if (runMode == RunMode::CQ) {
      WriteAt(crt, 1, 1, "  CQ", kWhite);
    } else {
      WriteAt(crt, 1, 1, "Search", StatusText(scheme));
    }
    WriteAt(crt, 4, 2, "BLUE", StatusText(scheme));
    // Ends in the window's 13th and last column; with a second row below, the cursor wraps there
    // and nothing scrolls.
    WriteAt(crt, 9, 1, "Alt+C", StatusText(scheme));
  } else {
    // GOLD has no CQ / Search switch, so blanks cover the word and its key hint.
    WriteAt(crt, 1, 1, "      ", StatusText(scheme));
    WriteAt(crt, 4, 2, "GOLD", StatusText(scheme));
    WriteAt(crt, 9, 1, "     ", StatusText(scheme));
  }
}

void ShowRunMode(Crt& crt, const ColourScheme& scheme, RunMode runMode) {
  KeepColours keep(crt);
  crt.Window(67, 24, 73, 24);
  crt.TextBackground(StatusBackground(scheme));
  bool cq = runMode == RunMode::CQ;
  // Both words are six characters wide, so each fully covers the other.
  WriteAt(crt, 1, 1, cq ? "  CQ  " : "Search", cq ? kWhite : kLightGrey);
}

void ShowKeyboardSenderLabel(Crt& crt, const ColourScheme& scheme, bool on) {
  KeepColours keep(crt);
  crt.Window(55, 22, 72, 22);
  crt.TextBackground(StatusBackground(scheme));
  WriteAt(crt, 1, 1,
          on ? " KeyBoard sender:" : " FuncKeys sender:", on ? kWhite : StatusText(scheme));
}

void ShowAutoCq(Crt& crt, bool running) {
  KeepColours keep(crt);
  crt.Window(59, 24, 63, 24);
  crt.TextBackground(kBlack);
  WriteAt(crt, 1, 1, "AUTO", running ? kWhite : kCyan);
}

// Flips the caller's own flag, then shows the new state; turned off, no text is written in the
// pane.
void ToggleHalfBaud(Crt& crt, bool& halfBaud) {
  KeepColours keep(crt);
  halfBaud = !halfBaud;
  OpenPane(crt, 56, 21, 79, 21, kBlack, kCyan);
  if (halfBaud) crt.Write("Half-baud sending");
}

void ChangeSpeed(Crt& crt, const ColourScheme& scheme, std::uint8_t& speedStep, Step step) {
  // A lower step is a faster speed.
  if (step == Step::kUp && speedStep > 1) --speedStep;
  if (step == Step::kDown && speedStep < kSpeedCount) ++speedStep;
  KeepColours keep(crt);
  crt.Window(73, 22, 80, 22);
  crt.TextBackground(StatusBackground(scheme));
  crt.ClrScr();
  WriteAt(crt, 1, 1, SpeedTable::Label(speedStep) + " WpM", StatusText(scheme));
}

}  // namespace olm
