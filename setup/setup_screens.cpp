#include "setup/setup_screens.h"

#include <array>
#include <string>
#include <string_view>

#include "screen/toolkit/pane.h"
#include "setup/list_screen.h"
#include "setup/text_field.h"

namespace olm {

namespace {

constexpr int kBlue = 1, kLightGrey = 7, kWhite = 15;
constexpr std::size_t kTypedLimit = 43;  // the typed part of section, name and e-mail

bool IsLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}
// No blank: a call with a blank would split the own-call column of every QSO
// line, and the log could not be read back.
bool CallChar(unsigned char c) {
  return c == '/' || IsDigit(c) || (c >= 'A' && c <= 'Z');
}
bool SectionChar(unsigned char c) {
  return c == ' ' || c == '-' || (c >= 'A' && c <= 'Z');
}
bool NameChar(unsigned char c) {
  return c == ' ' || c == '-' || IsLetter(c);
}
bool EmailChar(unsigned char c) {
  return c >= 33 && c <= 126;
}

// When Enter, Tab and Ctrl+Enter leave a one-field screen.
struct LeaveRules {
  std::size_t leaveLength;   // Enter or Tab need at least this many characters
  std::size_t acceptLength;  // Ctrl+Enter accepts the previous set-up with this many
  int acceptItems;           // and at least this many restored items
  bool ctrlEnterMovesOn;     // Ctrl+Enter leaves even when it accepts nothing
  bool canGoBack;            // Shift+Tab goes back
};

ScreenExit RunTextScreen(Logger& lg, TextField& field, const LeaveRules& rules) {
  auto& s = lg.state;
  if (s.acceptPreviousSetup) {
    DrawTextField(lg.crt, field, false);
    return ScreenExit::kNext;
  }
  field.CursorToEnd();
  for (;;) {
    FieldKey k = EditTextField(lg, field);
    std::size_t length = field.text.size();
    bool leave = false;
    if (k == FieldKey::kNext) {
      leave = length >= rules.leaveLength;
    } else if (k == FieldKey::kCtrlEnter) {
      bool accept = length >= rules.acceptLength && s.restoredItemCount >= rules.acceptItems;
      if (accept) s.acceptPreviousSetup = true;
      leave = (accept || rules.ctrlEnterMovesOn) && length >= rules.leaveLength;
    } else if (k == FieldKey::kBack && rules.canGoBack) {
      DrawTextField(lg.crt, field, false);
      return ScreenExit::kBack;
    }
    if (leave) {
      DrawTextField(lg.crt, field, false);
      return ScreenExit::kNext;
    }
  }
}

TextField Field(int x1, int x2, int row, bool (*accepts)(unsigned char), std::string_view text) {
  TextField f;
  f.x1 = x1;
  f.x2 = x2;
  f.row = row;
  f.accepts = accepts;
  f.text = text;
  return f;
}

// A choice list screen: Ctrl+Enter accepts the previous set-up with enough
// restored items, and moves on without them when `ctrlEnterMovesOn`.
ScreenExit RunListScreen(Logger& lg, const ChoiceList& list, std::uint8_t& choice,
                         bool ctrlEnterMovesOn) {
  auto& s = lg.state;
  if (!s.acceptPreviousSetup) {
    for (bool done = false; !done;) {
      ListKey k = RunChoiceList(lg, list, choice);
      if (k == ListKey::kBack) return ScreenExit::kBack;
      bool accept = s.restoredItemCount >= kManyRestoredItems;
      if (k == ListKey::kCtrlEnter && accept) s.acceptPreviousSetup = true;
      done = k == ListKey::kNext || accept || ctrlEnterMovesOn;
    }
  }
  ShowChosenEntry(lg.crt, list, choice);
  return ScreenExit::kNext;
}

constexpr std::array<std::string_view, 7> kCategories = {
    "SOAB-CW", "SOAB-SSB", "SOAB-RTTY", "SOAB-MIX", "MOST", "CHECK LOG", "SWL"};
constexpr std::array<std::string_view, 7> kCategoryRows = {
    " SOAB-CW", " SOAB-SSB", " SOAB-RTTY", " SOAB-MIX", " MOST", " CHECK LOG", " SWL"};
constexpr std::array<std::string_view, 3> kLoggingModes = {" OPERATING", " WRITELOG", " CW_PLAY"};
constexpr std::array<std::string_view, 7> kPorts = {" COM1", " COM2", " COM3", " COM4",
                                                    " LPT1", " LPT2", " NONE"};

constexpr char kArrows[] = {cp437::kArrowUp, ' ', cp437::kArrowDown, '\0'};

}  // namespace

void RunCallsignScreen(Logger& lg) {
  Crt& crt = lg.crt;
  auto& s = lg.state;
  OpenPane(crt, 4, 6, 42, 10, kBlue, kLightGrey);
  crt.WriteLine("START-OF-LOG: 2.0");
  crt.WriteLine("CREATED-BY: VELTOR software");
  crt.TextColor(kWhite);
  crt.WriteLine("CONTEST: OLM INTERNATIONAL DX CONTEST");
  crt.Write("CALLSIGN:");
  if (s.restoredItemCount >= kSomeRestoredItems) {
    OpenPane(crt, 4, 23, 38, 23, kBlue, kLightGrey);
    crt.Write("Ctrl+ENTER for previous setup");
  }
  TextField call = Field(13, 26, 9, CallChar, s.ownCall);
  call.capacity = 12;
  call.lastInsert = 12;
  call.raiseCase = true;
  RunTextScreen(lg, call, {3, 3, kSomeRestoredItems, false, false});
  s.ownCall = call.text;
}

ScreenExit RunCategoryScreen(Logger& lg) {
  Crt& crt = lg.crt;
  auto& s = lg.state;
  OpenPane(crt, 4, 10, 15, 17, kBlue, kWhite);
  crt.WriteLine("CATEGORY:");
  crt.Write(std::string("   ") + kArrows);
  ChoiceList list{kCategoryRows, 13, 23, 10, 7, false, true};
  ScreenExit exit = RunListScreen(lg, list, s.category, false);
  if (exit == ScreenExit::kBack) {
    OpenPane(crt, 4, 10, 23, 17, kBlue, kWhite);
  } else {
    s.categoryText = kCategories[s.category - 1];
  }
  return exit;
}

ScreenExit RunSectionScreen(Logger& lg) {
  auto& s = lg.state;
  WriteAt(lg.crt, 4, 11, "SEZIONE OLM:", kBlue, kWhite);
  TextField section = Field(16, 77, 11, SectionChar, s.sectionText);
  section.lastInsert = kTypedLimit;
  section.raiseCase = true;
  ScreenExit exit = RunTextScreen(lg, section, {2, 2, kSomeRestoredItems, false, true});
  s.sectionText = section.text;
  return exit;
}

void ShowSectionNotAsked(Logger& lg) {
  OpenPane(lg.crt, 4, 11, 16, 11, kBlue, kLightGrey);
  lg.crt.Write("SEZIONE OLM:");
}

ScreenExit RunNameScreen(Logger& lg) {
  auto& s = lg.state;
  WriteAt(lg.crt, 4, 12, "NAME:", kBlue, kWhite);
  TextField name = Field(9, 77, 12, NameChar, s.operatorName);
  name.lastInsert = kTypedLimit;
  // Ctrl+Enter takes a restored name of two letters, but the screen is left
  // only with three.
  ScreenExit exit = RunTextScreen(lg, name, {3, 2, kManyRestoredItems, false, true});
  s.operatorName = name.text;
  return exit;
}

ScreenExit RunEmailScreen(Logger& lg) {
  auto& s = lg.state;
  WriteAt(lg.crt, 4, 13, "E-MAIL:", kBlue, kWhite);
  TextField email = Field(11, 77, 13, EmailChar, s.emailAddress);
  email.lastInsert = kTypedLimit;
  ScreenExit exit = RunTextScreen(lg, email, {0, 0, kManyRestoredItems, true, true});
  s.emailAddress = email.text;
  OpenPane(lg.crt, 4, 13, 77, 13, kBlue, s.emailAddress > " " ? kWhite : kLightGrey);
  lg.crt.Write("E-MAIL: " + s.emailAddress.Str());
  return exit;
}

ScreenExit RunLoggingModeScreen(Logger& lg) {
  Crt& crt = lg.crt;
  auto& s = lg.state;
  WriteAt(crt, 4, 17, "LOGGING MODE:", kBlue, kWhite);
  WriteAt(crt, 9, 18, kArrows, kBlue, kWhite);
  // End and PgDn select WRITELOG, not CW_PLAY below it.
  ChoiceList list{kLoggingModes, 17, 27, 17, WRITELOG, true, false};
  std::uint8_t mode = s.loggingMode;
  ScreenExit exit = RunListScreen(lg, list, mode, true);
  s.loggingMode = static_cast<LoggingMode>(mode);
  if (exit == ScreenExit::kBack) OpenPane(crt, 4, 17, 27, 19, kBlue, kWhite);
  return exit;
}

ScreenExit RunCwPortScreen(Logger& lg) {
  Crt& crt = lg.crt;
  auto& s = lg.state;
  OpenPane(crt, 4, 23, 38, 23, kBlue, kLightGrey);  // the Ctrl+Enter hint: the list reaches it
  WriteAt(crt, 4, 18, "CW PORT:", kBlue, kWhite);
  WriteAt(crt, 4, 19, std::string("  ") + kArrows, kBlue, kWhite);
  ChoiceList list{kPorts, 12, 17, 18, 7, true, false};
  ScreenExit exit = RunListScreen(lg, list, s.cwPort, true);
  if (exit == ScreenExit::kBack) OpenPane(crt, 4, 18, 17, 24, kBlue, kWhite);
  return exit;
}

void ShowCwPortNotAsked(Logger& lg) {
  lg.state.cwPort = 7;
  OpenPane(lg.crt, 4, 23, 38, 23, kBlue, kLightGrey);
  WriteAt(lg.crt, 4, 18, "CW PORT:", kBlue, kLightGrey);
}

}  // namespace olm
