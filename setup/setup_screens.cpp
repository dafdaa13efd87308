/*
 * Asks the set-up questions on the title screen and stores the answers in the ContestSettings
 * reached through SetupScreenParts. Typed answers pass through RunTextScreen, which turns the key
 * that ended the editing into a ScreenExit; picked answers pass through RunListScreen. The caller
 * uses that exit to choose the next step. The text screens share two settings: restoredItemCount
 * limits when Ctrl+Enter may accept the previous set-up, and acceptPreviousSetup, once set, makes
 * them show their value and move on without reading a key.
 */
#include "setup/setup_screens.h"

#include <array>
#include <string>
#include <string_view>

#include "base/call_sign.h"
#include "screen/colours.h"
#include "screen/pane.h"
#include "setup/list_screen.h"
#include "setup/text_field.h"

namespace olm {

namespace {

bool IsLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// The place of the character is ignored here; the parameter is needed to fit the accepts pointer
// of LineRules.
bool CallChar(unsigned char c, std::size_t) {
  return IsCallChar(c);
}
bool SectionChar(unsigned char c, std::size_t) {
  return c == ' ' || c == '-' || (c >= 'A' && c <= 'Z');
}
bool NameChar(unsigned char c, std::size_t) {
  return c == ' ' || c == '-' || IsLetter(c);
}
// Printable ASCII without the blank, which is 32.
bool EmailChar(unsigned char c, std::size_t) {
  return c >= 33 && c <= 126;
}

// Section, name and e-mail hold what the settings file gives, but typing
// stops after the 43rd place.
constexpr LineRules HeaderLineRules(bool (*accepts)(unsigned char, std::size_t), bool upperCase) {
  // The capacity matches the FixedText<64> that RunHeaderLineScreen copies in and out; change the
  // two together.
  return {.capacity = 64, .lastTyped = 43, .accepts = accepts, .upperCase = upperCase};
}

// When Enter, Tab and Ctrl+Enter leave a one-field screen.
struct LeaveRules {
  std::size_t leaveLength = 0;    // Enter or Tab need at least this many characters
  std::size_t acceptLength = 0;   // Ctrl+Enter accepts the previous set-up with this many
  int acceptItems = 0;            // and at least this many restored items
  bool ctrlEnterMovesOn = false;  // Ctrl+Enter leaves even when it accepts nothing
  bool canGoBack = true;          // Shift+Tab goes back
};

// Edits until a key is allowed to leave. A refused key, or Up and Down, which mean nothing here,
// starts the editing again with the text kept. Before returning, the field is redrawn in its
// finished colours.
ScreenExit RunTextScreen(SetupScreenParts parts, TextField& field, const LeaveRules& rules) {
  ContestSettings& c = parts.contest;
  if (c.acceptPreviousSetup) {
    DrawTextField(parts.crt, field, false);
    return ScreenExit::kNext;
  }
  field.End();
  for (;;) {
    FieldKey k = EditTextField(parts.crt, parts.keys, field);
    std::size_t length = field.text.size();
    bool leave = false;
    if (k == FieldKey::kNext) {
      leave = length >= rules.leaveLength;
    } else if (k == FieldKey::kCtrlEnter) {
      bool accept = length >= rules.acceptLength && c.restoredItemCount >= rules.acceptItems;
      // The flag is set even if the text is still too short to leave. With seven restored items
      // the name "AB" passes 2 >= 2 here but fails 2 >= 3 below, so editing goes on with the
      // set-up already accepted.
      if (accept) c.acceptPreviousSetup = true;
      leave = (accept || rules.ctrlEnterMovesOn) && length >= rules.leaveLength;
    } else if (k == FieldKey::kBack && rules.canGoBack) {
      // Going back needs no minimum length, so the caller may receive an unfinished text.
      DrawTextField(parts.crt, field, false);
      return ScreenExit::kBack;
    }
    if (leave) {
      DrawTextField(parts.crt, field, false);
      return ScreenExit::kNext;
    }
  }
}

// The section, name and e-mail screens: a label at column 4 and a field
// that runs to column 77.
struct HeaderLineScreen {
  std::string_view label;
  // The field starts right behind the label, at 4 plus its length: 9 for the five characters of
  // "NAME:", 11 for "E-MAIL:".
  int row = 0, fieldX1 = 0;
  LineRules field;
  LeaveRules rules;
};

constexpr HeaderLineScreen kSectionScreen{
    .label = "SEZIONE OLM:",
    .row = 11,
    .fieldX1 = 16,
    .field = HeaderLineRules(SectionChar, true),
    .rules = {.leaveLength = 2, .acceptLength = 2, .acceptItems = kSomeRestoredItems}};
// Ctrl+Enter takes a restored name of two letters, but the screen is left
// only with three.
constexpr HeaderLineScreen kNameScreen{
    .label = "NAME:",
    .row = 12,
    .fieldX1 = 9,
    .field = HeaderLineRules(NameChar, false),
    .rules = {.leaveLength = 3, .acceptLength = 2, .acceptItems = kManyRestoredItems}};
// The address is optional: both lengths stay 0, so Enter leaves an empty field. Ctrl+Enter moves
// on too, but accepts the previous set-up only from seven restored items.
constexpr HeaderLineScreen kEmailScreen{
    .label = "E-MAIL:",
    .row = 13,
    .fieldX1 = 11,
    .field = HeaderLineRules(EmailChar, false),
    .rules = {.acceptItems = kManyRestoredItems, .ctrlEnterMovesOn = true}};

// Runs the editor on a copy of the value and stores the result whichever way the screen is left,
// so going back keeps what was typed.
ScreenExit RunHeaderLineScreen(SetupScreenParts parts, const HeaderLineScreen& screen,
                               FixedText<64>& value) {
  WriteAt(parts.crt, 4, screen.row, screen.label, kBlue, kWhite);
  TextField field;
  field.x1 = screen.fieldX1;
  field.x2 = 77;
  field.row = screen.row;
  field.rules = screen.field;
  field.text = value;
  ScreenExit exit = RunTextScreen(parts, field, screen.rules);
  value = field.text;
  return exit;
}

// Same order as kCategoryRows: the number picked there, counted from 1, finds its text here.
constexpr std::array<std::string_view, 7> kCategories = {
    "SOAB-CW", "SOAB-SSB", "SOAB-RTTY", "SOAB-MIX", "MOST", "CHECK LOG", "SWL"};
constexpr std::array<std::string_view, 7> kCategoryRows = {
    " SOAB-CW", " SOAB-SSB", " SOAB-RTTY", " SOAB-MIX", " MOST", " CHECK LOG", " SWL"};
// The position in this list becomes the LoggingMode number, so the order must follow the enum;
// kPorts is tied to CwPort in the same way.
constexpr std::array<std::string_view, 3> kLoggingModes = {" OPERATING", " WRITELOG", " CW_PLAY"};
constexpr std::array<std::string_view, 7> kPorts = {" COM1", " COM2", " COM3", " COM4",
                                                    " LPT1", " LPT2", " NONE"};

// The closing '\0' lets the array serve as a C string when it is joined to a std::string or passed
// as a string_view.
constexpr char kArrows[] = {cp437::kArrowUp, ' ', cp437::kArrowDown, '\0'};

// Shared by the editing and the later redraw, so both use the same box. The pane starts on row 6
// and three lines precede the label, giving row 9; "CALLSIGN:" fills columns 4 to 12, so the field
// starts at 13.
TextField CallsignField(const ContestSettings& contest) {
  TextField call;
  call.x1 = 13;
  call.x2 = 26;
  call.row = 9;
  call.rules = {
      .capacity = kLongestCall, .lastTyped = kLongestCall, .accepts = CallChar, .upperCase = true};
  call.text = contest.ownCall;
  return call;
}

}  // namespace

// Builds the field anew from the settings, so a call replaced after the screen was left is the one
// shown.
void ShowCallsign(Crt& crt, const ContestSettings& contest) {
  DrawTextField(crt, CallsignField(contest), false);
}

void RunCallsignScreen(SetupScreenParts parts) {
  Crt& crt = parts.crt;
  ContestSettings& c = parts.contest;
  OpenPane(crt, 4, 6, 42, 10, kBlue, kLightGrey);
  crt.WriteLine("START-OF-LOG: 2.0");
  crt.WriteLine("CREATED-BY: VELTOR software");
  crt.TextColor(kWhite);
  crt.WriteLine("CONTEST: OLM INTERNATIONAL DX CONTEST");
  crt.Write("CALLSIGN:");
  // The same limit as acceptItems below, so the hint appears only when enough items were restored
  // for Ctrl+Enter to accept.
  if (c.restoredItemCount >= kSomeRestoredItems) {
    OpenPane(crt, 4, 23, 38, 23, kBlue, kLightGrey);
    crt.Write("Ctrl+ENTER for previous setup");
  }
  TextField call = CallsignField(c);
  // The exit can be ignored: with canGoBack false, RunTextScreen returns only kNext.
  RunTextScreen(parts, call,
                {.leaveLength = kShortestCall,
                 .acceptLength = kShortestCall,
                 .acceptItems = kSomeRestoredItems,
                 .canGoBack = false});
  c.ownCall = call.text;
}

ScreenExit RunCategoryScreen(SetupScreenParts parts) {
  Crt& crt = parts.crt;
  ContestSettings& c = parts.contest;
  OpenPane(crt, 4, 10, 15, 17, kBlue, kWhite);
  crt.WriteLine("CATEGORY:");
  crt.Write(std::string("   ") + kArrows);
  // The label shows the entry Enter takes; the list stands below it.
  ChoiceList list{.entries = kCategoryRows,
                  .x1 = 13,
                  .x2 = 23,
                  .top = 11,
                  .choiceX = 13,
                  .choiceRow = 10,
                  .endEntry = static_cast<int>(kCategoryRows.size()),
                  .backspaceGoesBack = true};
  ScreenExit exit = RunListScreen(parts, list, c.category, false);
  if (exit == ScreenExit::kBack) {
    // Clears label, arrows and list before the call sign is asked again; seven entries from row 11
    // end on row 17.
    OpenPane(crt, 4, 10, 23, 17, kBlue, kWhite);
  } else {
    // The number counts from 1: category 5 takes element 4, "MOST". Going back leaves the text as
    // it was.
    c.categoryText = kCategories[c.category - 1];
  }
  return exit;
}

ScreenExit RunSectionScreen(SetupScreenParts parts) {
  return RunHeaderLineScreen(parts, kSectionScreen, parts.contest.sectionText);
}

void ShowSectionNotAsked(Crt& crt) {
  // One column wider than the 12 characters of the label, so the write does not reach the pane's
  // edge and scroll it.
  OpenPane(crt, 4, 11, 16, 11, kBlue, kLightGrey);
  crt.Write("SEZIONE OLM:");
}

ScreenExit RunNameScreen(SetupScreenParts parts) {
  return RunHeaderLineScreen(parts, kNameScreen, parts.contest.operatorName);
}

ScreenExit RunEmailScreen(SetupScreenParts parts) {
  ContestSettings& c = parts.contest;
  ScreenExit exit = RunHeaderLineScreen(parts, kEmailScreen, c.emailAddress);
  // Redraws the whole row, grey for an empty address, which compares below a blank. The label's 8
  // characters and at most 64 of address fit the pane's 74 columns.
  OpenPane(parts.crt, 4, 13, 77, 13, kBlue, c.emailAddress > " " ? kWhite : kLightGrey);
  parts.crt.Write("E-MAIL: " + c.emailAddress.Str());
  return exit;
}

ScreenExit RunLoggingModeScreen(SetupScreenParts parts) {
  Crt& crt = parts.crt;
  ContestSettings& c = parts.contest;
  WriteAt(crt, 4, 17, "LOGGING MODE:", kBlue, kWhite);
  WriteAt(crt, 9, 18, kArrows, kBlue, kWhite);
  // As on CATEGORY, the label shows the entry Enter takes, the list below
  // it. End and PgDn select WRITELOG, not CW_PLAY below it.
  ChoiceList list{.entries = kLoggingModes,
                  .x1 = 17,
                  .x2 = 27,
                  .top = 18,
                  .choiceX = 17,
                  .choiceRow = 17,
                  .endEntry = Number(LoggingMode::WRITELOG),
                  .ctrlJumps = true};
  // The list works on a byte, so the mode is converted to its number and back.
  std::uint8_t mode = static_cast<std::uint8_t>(Number(c.loggingMode));
  ScreenExit exit = RunListScreen(parts, list, mode, true);
  c.loggingMode = FromNumber<LoggingMode>(mode);
  if (exit == ScreenExit::kBack) OpenPane(crt, 4, 17, 27, 20, kBlue, kWhite);
  return exit;
}

ScreenExit RunCwPortScreen(SetupScreenParts parts) {
  Crt& crt = parts.crt;
  ContestSettings& c = parts.contest;
  OpenPane(crt, 4, 23, 38, 23, kBlue, kLightGrey);  // the Ctrl+Enter hint: the list reaches it
  WriteAt(crt, 4, 18, "CW PORT:", kBlue, kWhite);
  WriteAt(crt, 4, 19, std::string("  ") + kArrows, kBlue, kWhite);
  // The label shows the entry Enter takes; the seven ports do not fit under
  // it above the frame, so the list stands beside it.
  ChoiceList list{.entries = kPorts,
                  .x1 = 19,
                  .x2 = 24,
                  .top = 18,
                  .choiceX = 12,
                  .choiceRow = 18,
                  .endEntry = Number(CwPort::NONE),
                  .ctrlJumps = true};
  auto choice = static_cast<std::uint8_t>(Number(c.cwPort));
  ScreenExit exit = RunListScreen(parts, list, choice, true);
  c.cwPort = FromNumber<CwPort>(choice);
  if (exit == ScreenExit::kBack) {
    // Reaches row 24 because the seven ports start on row 18, beside the label.
    OpenPane(crt, 4, 18, 24, 24, kBlue, kWhite);
  } else {
    WriteAt(crt, 4, 19, "       ", kBlue, kWhite);  // the arrows are the next list's
  }
  return exit;
}

void ShowCwPortNotAsked(Crt& crt, ContestSettings& contest) {
  // Drops a port restored or picked before WRITELOG was chosen; RunSetup later passes these
  // settings to OpenKeyerPort.
  contest.cwPort = CwPort::NONE;
  OpenPane(crt, 4, 23, 38, 23, kBlue, kLightGrey);
  WriteAt(crt, 4, 18, "CW PORT:", kBlue, kLightGrey);
}

}  // namespace olm
