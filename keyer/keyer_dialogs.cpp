#include "keyer/keyer_dialogs.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/text.h"
#include "console/pc_keys.h"
#include "keyer/morse_table.h"
#include "keyer/speed_calibration.h"
#include "panes/keyer_status.h"
#include "platform/keyboard.h"
#include "screen/colours.h"
#include "screen/line_editor.h"
#include "screen/line_field.h"
#include "screen/pane.h"

namespace olm {

namespace {

constexpr key::PcKey kEnterKey{false, key::kEnter}, kEscKey{false, key::kEsc},
    kAltXKey{true, key::kAltX};

bool Digit(unsigned char c) {
  return c >= '0' && c <= '9';
}
bool Letter(unsigned char c) {
  return c >= 'A' && c <= 'Z';
}

bool PauseDigit(unsigned char c, std::size_t) {
  return c >= '1' && c <= '9';
}
// One place, which a digit replaces.
constexpr LineRules kAutoCqPauseRules{.capacity = 1,
                                      .accepts = PauseDigit,
                                      .typing = Typing::kOverwrite,
                                      .cursorStop = 1,
                                      .rightLimit = 1,
                                      .endAt = 1,
                                      .backspace = BackspaceKey::kMovesLeft,
                                      .esc = EscKey::kEnds,
                                      .delKey = false};

// The dialogs' line: line 21 from `left` to column 79, in the status colours.
void OpenDialogLine(Crt& crt, const Display& display, int left) {
  OpenPane(crt, left, 21, 79, 21, display.scheme, kStatusColours);
}

// The line cleared again, with the half-baud note back when it is on, and the
// entry line's colours for what follows.
void CloseDialogLine(Crt& crt, const Display& display, const KeyerState& keyer, int left) {
  OpenDialogLine(crt, display, left);
  if (keyer.halfBaud)
    crt.Write(std::string(static_cast<std::size_t>(56 - left), ' ') + "Half-baud sending");
  UseColours(crt, display.scheme, kEntryColours);
}

// A value being edited, in bright white at a column of the dialog's window.
void ShowValue(Crt& crt, const Display& display, int x, std::string_view text) {
  crt.TextColor(kWhite);
  crt.GotoXY(x, 1);
  crt.Write(text);
  crt.TextColor(SchemeColour(display.scheme, SchemeEntry::kStatusText));
}

// Where a value field stands: its columns on one line, one past the text
// included for the cursor, and its colours.
struct FieldPlace {
  int x1, x2, y;
  int background, colour;
};

// Edits the field until one of its ending keys, which it returns; other keys
// that are not editing keys do nothing.
key::PcKey EditField(Crt& crt, Keyboard& keyboard, LineEditor& field, const FieldPlace& at,
                     std::initializer_list<key::PcKey> endKeys) {
  auto draw = [&] {
    OpenPane(crt, at.x1, at.y, at.x2, at.y, at.background, at.colour);
    crt.Write(field.text);
    crt.GotoXY(static_cast<int>(field.cursor), 1);
  };
  return EditLine(keyboard, field, draw, [endKeys](key::PcKey k) {
    return std::find(endKeys.begin(), endKeys.end(), k) != endKeys.end();
  });
}

// The setting of a digit's letter dialog and the characters it may be sent as.
struct SendAs {
  char* setting;
  std::string_view choices;
};

SendAs SendAsOf(KeyerSettings& settings, char digit) {
  switch (digit) {
    case '0':
      return {&settings.zeroSentAs, "0OT"};
    case '1':
      return {&settings.oneSentAs, "1A"};
    case '9':
      return {&settings.nineSentAs, "9N"};
    default:
      return {nullptr, {}};
  }
}

// The field read as a number in milliseconds: a short number stands in the
// first places with blanks after it, so "5" is 5 ms and "50" is 50 ms.
std::uint16_t ReadPttDelay(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return static_cast<std::uint16_t>(ReadNumber(text));
}

}  // namespace

bool SpeedChar(unsigned char c, std::size_t) {
  return Digit(c);
}

bool SentExchangeChar(unsigned char c, std::size_t position) {
  return Digit(c) || (Letter(c) && position <= 2);
}

bool PttDelayChar(unsigned char c, std::size_t position) {
  return (c >= '0' && c <= '9') || (c == ' ' && position == 3);
}

void SetRunMode(const KeyerShown& shown, RunMode runMode) {
  if (shown.keyer.settings.sendingStyle != SendingStyle::BLUE) return;
  shown.keyer.runMode = runMode;
  ShowRunMode(shown.crt, shown.scheme, shown.keyer.runMode);
}

void EditSendAsLetter(Crt& crt, Keyboard& keyboard, const Display& display, KeyerState& keyer,
                      char digit) {
  SendAs sendAs = SendAsOf(keyer.settings, digit);
  if (sendAs.setting == nullptr) return;
  OpenDialogLine(crt, display, 55);
  crt.Write(std::string(" Send \"") + digit + "\" as \" \" (+Esc)");
  for (;;) {
    ShowValue(crt, display, 15, std::string(1, *sendAs.setting));  // column 69
    key::PcKey k = ReadPcKey(keyboard);
    if (k == kEnterKey || k == kEscKey) break;
    if (k.extended) continue;
    char c = static_cast<char>(key::UpperCase(k.code));
    if (sendAs.choices.find(c) != std::string_view::npos) *sendAs.setting = c;
  }
  CloseDialogLine(crt, display, keyer, 55);
}

void EditPttDelay(Crt& crt, Keyboard& keyboard, const Display& display, KeyerState& keyer) {
  OpenDialogLine(crt, display, 56);
  crt.Write("  PTT delay =     Ms");
  LineEditor field{kPttDelayRules, PadRight(std::to_string(keyer.settings.pttDelayMs), 3)};
  if (EditField(crt, keyboard, field,
                {70, 73, 21, SchemeColour(display.scheme, SchemeEntry::kStatusBackground), kWhite},
                {kEnterKey, kAltXKey, kEscKey}) != kEscKey) {
    keyer.settings.pttDelayMs = ReadPttDelay(field.text);
    keyer.pttDelayUnits =
        PttDelayUnits(keyer.settings.pttDelayMs, keyer.settings.timingCalibration);
  }
  CloseDialogLine(crt, display, keyer, 56);
}

void EditAutoCqPause(Crt& crt, Keyboard& keyboard, const Display& display, KeyerState& keyer) {
  OpenDialogLine(crt, display, 56);
  crt.Write("AUTO-CQ pause =   Sec");
  LineEditor field{kAutoCqPauseRules, std::to_string(keyer.settings.autoCqPauseSec)};
  EditField(crt, keyboard, field,
            {72, 73, 21, SchemeColour(display.scheme, SchemeEntry::kStatusBackground), kWhite},
            {kEnterKey, kEscKey, kAltXKey});
  keyer.settings.autoCqPauseSec = static_cast<std::uint16_t>(ReadNumber(field.text));
  keyer.autoCqPauseUnits =
      AutoCqPauseUnits(keyer.settings.autoCqPauseSec, keyer.settings.timingCalibration);
  CloseDialogLine(crt, display, keyer, 56);
}

void EditSpeed(Crt& crt, Keyboard& keyboard, const Display& display, KeyerState& keyer) {
  const std::string label = SpeedTable::Label(keyer.settings.speedStep);
  LineEditor field{kSpeedRules, label};
  if (EditField(crt, keyboard, field,
                {73, 75, 22, SchemeColour(display.scheme, SchemeEntry::kStatusBackground), kWhite},
                {kEnterKey, key::PcKey{true, key::kAltS}, kEscKey}) == kEscKey &&
      field.text.empty())
    field.text = label;
  if (auto typed = ParseNumber(field.text)) {
    // The nearest step at or below an odd speed, within the table's range.
    long long wpm = *typed - *typed % 2;
    wpm = std::clamp<long long>(wpm, SpeedTable::WordsPerMinute(kSpeedCount),
                                SpeedTable::WordsPerMinute(1));
    for (int k = 1; k <= kSpeedCount; ++k)
      if (SpeedTable::WordsPerMinute(k) == wpm)
        keyer.settings.speedStep = static_cast<std::uint8_t>(k);
  }
  ChangeSpeed(crt, display.scheme, keyer.settings.speedStep, Step::kNone);
  UseColours(crt, display.scheme, kEntryColours);
}

void EditSentExchange(Crt& crt, Keyboard& keyboard, const Display& display, Counters& counters) {
  LineEditor field{kSentExchangeRules, PadRight(counters.sentExchange, 4)};
  EditField(
      crt, keyboard, field,
      {33, 37, 21, SchemeColour(display.scheme, SchemeEntry::kEntryBackground),
       display.colourSchemeNumber == 4 ? kWhite : kRed},
      {kEnterKey, kEscKey, kAltXKey, key::PcKey{true, key::kIns}, key::PcKey{true, key::kAltIns}});
  UseColours(crt, display.scheme, kEntryColours);
  // Cut at the first blank; a field with nothing before its first blank
  // (emptied, or typed only further on) keeps the exchange as it was.
  std::string text = field.text.substr(0, field.Used());
  if (text.empty()) return;
  counters.sentExchange = text;
  if (text < "AA") counters.sentNumber = static_cast<std::uint16_t>(ReadNumber(text));
}

}  // namespace olm
