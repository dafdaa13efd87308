/*
 * Draws the keyer's indicators, each in its own small window at the bottom right. The functions
 * share one pattern: save the colours, select the window, write, and let the saved colours return
 * on leaving. Most only show what the session or the caller says, while the half-baud and speed
 * functions also change the keyer state. The window and the cursor are not put back, so a caller
 * that goes on writing must select its own window again.
 */
#include "panes/keyer_status.h"

#include <string>
#include <string_view>

#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

namespace {

// The status areas' background, and their text colour, which also marks the
// quieter of two states against bright white.
int StatusBackground(const Session& session) {
  return session.Scheme(SchemeEntry::kStatusBackground);
}
int StatusText(const Session& session) {
  return session.Scheme(SchemeEntry::kStatusText);
}

// Holds the colours for the length of a scope and restores them in its destructor, on every way
// out. It must be created before the first colour change, and a copy would restore them a second
// time, so copying is ruled out.
class KeepColours {
 public:
  explicit KeepColours(Crt& crt) : crt_(crt), attr_(crt.TextAttr()) {}
  ~KeepColours() {
    // The attribute holds the text colour in its low four bits and the background above them: 0x1E
    // splits into text 14 and background 1.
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

// Draws the style it is given and does not store it. The run mode is shown only for BLUE.
void ShowSendingStyle(Session& session, SendingStyle style) {
  Crt& crt = session.crt;
  KeepColours keep(crt);
  // Written over what stands there, never cleared: the panel overlaps the
  // frame of the key bar's style box.
  crt.Window(67, 24, 79, 25);
  crt.TextBackground(StatusBackground(session));
  if (style == SendingStyle::BLUE) {
    if (session.state.keyer.runMode == RunMode::CQ) {
      WriteAt(crt, 1, 1, "  CQ", kWhite);
    } else {
      WriteAt(crt, 1, 1, "Search", StatusText(session));
    }
    WriteAt(crt, 4, 2, "BLUE", StatusText(session));
    WriteAt(crt, 9, 1, "Alt+C", StatusText(session));
  } else {
    // Blanks as long as "Search" and "Alt+C" wipe out what BLUE wrote, since the window is not
    // cleared.
    WriteAt(crt, 1, 1, "      ", StatusText(session));
    WriteAt(crt, 4, 2, "GOLD", StatusText(session));
    WriteAt(crt, 9, 1, "     ", StatusText(session));
  }
}

void ShowRunMode(Session& session) {
  Crt& crt = session.crt;
  KeepColours keep(crt);
  crt.Window(67, 24, 73, 24);
  crt.TextBackground(StatusBackground(session));
  bool cq = session.state.keyer.runMode == RunMode::CQ;
  // "CQ" is padded to the six characters of "Search" so that either text fully covers the other.
  WriteAt(crt, 1, 1, cq ? "  CQ  " : "Search", cq ? kWhite : kLightGrey);
}

void ShowKeyboardSenderLabel(Session& session, bool on) {
  Crt& crt = session.crt;
  KeepColours keep(crt);
  crt.Window(55, 22, 72, 22);
  crt.TextBackground(StatusBackground(session));
  // Both labels have 17 characters, so each covers the other without clearing, and the 18-column
  // window keeps one column free.
  WriteAt(crt, 1, 1,
          on ? " KeyBoard sender:" : " FuncKeys sender:", on ? kWhite : StatusText(session));
}

void ShowAutoCq(Session& session, bool running) {
  Crt& crt = session.crt;
  KeepColours keep(crt);
  crt.Window(59, 24, 63, 24);
  crt.TextBackground(kBlack);
  WriteAt(crt, 1, 1, "AUTO", running ? kWhite : kCyan);
}

void ToggleHalfBaud(Session& session) {
  Crt& crt = session.crt;
  KeepColours keep(crt);
  // The state is flipped first, so the text below shows the new setting. ShowMode switches it off
  // again when the mode is not CW.
  session.state.keyer.halfBaud = !session.state.keyer.halfBaud;
  OpenPane(crt, 56, 21, 79, 21, kBlack, kCyan);
  if (session.state.keyer.halfBaud) crt.Write("Half-baud sending");
}

void ChangeSpeed(Session& session, Step step) {
  auto& speedStep = session.state.keyer.settings.speedStep;
  // A lower step is a faster speed.
  if (step == Step::kUp && speedStep > 1) --speedStep;
  // The step stays within 1 to kSpeedCount; at either end a further key press only redraws the
  // speed.
  if (step == Step::kDown && speedStep < kSpeedCount) ++speedStep;
  Crt& crt = session.crt;
  KeepColours keep(crt);
  crt.Window(73, 22, 80, 22);
  crt.TextBackground(StatusBackground(session));
  crt.ClrScr();
  WriteAt(crt, 1, 1, SpeedTable::Label(speedStep) + " WpM", StatusText(session));
}

}  // namespace olm
