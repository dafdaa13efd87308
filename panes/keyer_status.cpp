#include "panes/keyer_status.h"

#include <string>
#include <string_view>

#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

namespace {

// The status areas' background, and their text colour, which also marks the
// quieter of two states against bright white.
int StatusBackground(const Logger& lg) {
  return lg.Scheme(SchemeEntry::kStatusBackground);
}
int StatusText(const Logger& lg) {
  return lg.Scheme(SchemeEntry::kStatusText);
}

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

void ShowSendingStyle(Logger& lg, SendingStyle style) {
  Crt& crt = lg.crt;
  KeepColours keep(crt);
  // Written over what stands there, never cleared: the panel overlaps the
  // frame of the key bar's style box.
  crt.Window(67, 24, 79, 25);
  crt.TextBackground(StatusBackground(lg));
  if (style == SendingStyle::BLUE) {
    if (lg.state.keyer.runMode == RunMode::CQ) {
      WriteAt(crt, 1, 1, "  CQ", kWhite);
    } else {
      WriteAt(crt, 1, 1, "Search", StatusText(lg));
    }
    WriteAt(crt, 4, 2, "BLUE", StatusText(lg));
    WriteAt(crt, 9, 1, "Alt+C", StatusText(lg));
  } else {
    WriteAt(crt, 1, 1, "      ", StatusText(lg));
    WriteAt(crt, 4, 2, "GOLD", StatusText(lg));
    WriteAt(crt, 9, 1, "     ", StatusText(lg));
  }
}

void ShowRunMode(Logger& lg) {
  Crt& crt = lg.crt;
  KeepColours keep(crt);
  crt.Window(67, 24, 73, 24);
  crt.TextBackground(StatusBackground(lg));
  bool cq = lg.state.keyer.runMode == RunMode::CQ;
  WriteAt(crt, 1, 1, cq ? "  CQ  " : "Search", cq ? kWhite : kLightGrey);
}

void ShowKeyboardSenderLabel(Logger& lg, bool on) {
  Crt& crt = lg.crt;
  KeepColours keep(crt);
  crt.Window(55, 22, 72, 22);
  crt.TextBackground(StatusBackground(lg));
  WriteAt(crt, 1, 1, on ? " KeyBoard sender:" : " FuncKeys sender:", on ? kWhite : StatusText(lg));
}

void ShowAutoCq(Logger& lg, bool running) {
  Crt& crt = lg.crt;
  KeepColours keep(crt);
  crt.Window(59, 24, 63, 24);
  crt.TextBackground(kBlack);
  WriteAt(crt, 1, 1, "AUTO", running ? kWhite : kCyan);
}

void ToggleHalfBaud(Logger& lg) {
  Crt& crt = lg.crt;
  KeepColours keep(crt);
  lg.state.keyer.halfBaud = !lg.state.keyer.halfBaud;
  OpenPane(crt, 56, 21, 79, 21, kBlack, kCyan);
  if (lg.state.keyer.halfBaud) crt.Write("Half-baud sending");
}

void ChangeSpeed(Logger& lg, Step step) {
  auto& speedStep = lg.state.keyer.settings.speedStep;
  // A lower step is a faster speed.
  if (step == Step::kUp && speedStep > 1) --speedStep;
  if (step == Step::kDown && speedStep < kSpeedCount) ++speedStep;
  Crt& crt = lg.crt;
  KeepColours keep(crt);
  crt.Window(73, 22, 80, 22);
  crt.TextBackground(StatusBackground(lg));
  crt.ClrScr();
  WriteAt(crt, 1, 1, SpeedTable::Label(speedStep) + " WpM", StatusText(lg));
}

}  // namespace olm
