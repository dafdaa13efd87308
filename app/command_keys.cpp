#include "app/command_keys.h"

#include "app/commands.h"
#include "app/exit.h"
#include "app/radio.h"
#include "clock/contest_date.h"
#include "clock/notes_window.h"
#include "entry/key_handlers.h"
#include "keyer/keyer_dialogs.h"
#include "keyer/message_editor.h"
#include "keyer/messages.h"
#include "keyer/sending_keys.h"
#include "log/log_editor.h"
#include "panes/band_and_mode.h"
#include "panes/help_window.h"
#include "panes/keyer_status.h"
#include "panes/rate_and_serial.h"
#include "panes/recent_contacts.h"
#include "panes/right_column.h"
#include "platform/pc_keys.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

namespace {

// A command key of the main loop: when it applies, and what it does. A key
// that does not apply does nothing.
struct KeyBinding {
  std::uint8_t code;
  bool (*applies)(const Logger&);
  void (*run)(Logger&, EntryCycle&, std::uint8_t code);
};

bool Always(const Logger&) {
  return true;
}
bool Writelog(const Logger& lg) {
  return lg.state.contest.loggingMode == LoggingMode::WRITELOG;
}
bool Cw(const Logger& lg) {
  return lg.state.contest.mode == Mode::CW;
}
bool LiveCw(const Logger& lg) {
  return !Writelog(lg) && Cw(lg);
}
bool BlueCw(const Logger& lg) {
  return Cw(lg) && lg.state.keyer.settings.sendingStyle == SendingStyle::BLUE;
}
bool Practice(const Logger& lg) {
  return lg.state.contest.loggingMode == LoggingMode::CW_PLAY;
}
bool HaveContacts(const Logger& lg) {
  return lg.qsos.QsoCount() > 0;
}

void BackspaceKey(Logger& lg, EntryCycle& cycle, std::uint8_t code) {
  const auto& s = lg.state;
  // In a paper log, Backspace at the start of the call goes back to the time.
  if (Writelog(lg) && s.entry.currentField == EntryField::CALL && s.entry.cursorPos == 1) {
    cycle.result = EditContactTime(lg);
  } else {
    ApplyReaction(lg, TypeEntryKey(lg, code));
  }
}

void TimeKey(Logger& lg, EntryCycle& cycle, std::uint8_t) {
  cycle.result = EditContactTime(lg);
}

void TuNumberKey(Logger& lg, EntryCycle& cycle, std::uint8_t) {
  SendAndLog(lg, cycle, MessageSlot::TU_NUMBER);
}

void RepeatQuoteKey(Logger& lg, EntryCycle& cycle, std::uint8_t) {
  SendMessage(lg, cycle, "\"");
}

void AskRepeatKey(Logger& lg, EntryCycle& cycle, std::uint8_t) {
  AskRepeat(lg, cycle);
}

void Message14Key(Logger& lg, EntryCycle& cycle, std::uint8_t) {
  SendMessage(lg, cycle, lg.messages.Message(MessageSlot::MESSAGE_14));
}

constexpr KeyBinding kPlainKeys[] = {
    {key::kCtrlD, Writelog, [](Logger& lg, EntryCycle&, std::uint8_t) { EditContestDate(lg); }},
    {key::kBackspace, Always, BackspaceKey},
    {key::kCtrlT, Writelog, TimeKey},
    {key::kCtrlW, Always,
     [](Logger&, EntryCycle& cycle, std::uint8_t) { cycle.result = MainLoopResult::CLEAR; }},
    {key::kCtrlEnter, Always,
     [](Logger& lg, EntryCycle& cycle, std::uint8_t) {
       if (LogOnCtrlEnter(lg)) cycle.result = MainLoopResult::LOG;
     }},
    {key::kEnter, Always,
     [](Logger& lg, EntryCycle& cycle, std::uint8_t) { HandleEnter(lg, cycle); }},
    {'"', Cw, RepeatQuoteKey},
    {'\'', Cw, RepeatQuoteKey},
    {'*', LiveCw, [](Logger& lg, EntryCycle&, std::uint8_t) { ToggleHalfBaud(lg); }},
    {'+', Always,
     [](Logger& lg, EntryCycle& cycle, std::uint8_t) {
       SendAndLog(lg, cycle, MessageSlot::TU_OWN_CALL);
     }},
    {'-', Always, TuNumberKey},
    {'_', Always, TuNumberKey},
    {'\\', Cw, AskRepeatKey},
    {'|', Cw, AskRepeatKey},
    {'`', Cw, Message14Key},
    {'~', Cw, Message14Key},
    {key::kCtrlBackspace, Always,
     [](Logger& lg, EntryCycle& cycle, std::uint8_t) {
       CycleColourScheme(lg);
       cycle.result = MainLoopResult::REFRESH;
     }},
};

void ToggleStyleKey(Logger& lg, EntryCycle&, std::uint8_t) {
  auto& style = lg.state.keyer.settings.sendingStyle;
  style = style == SendingStyle::BLUE ? SendingStyle::GOLD : SendingStyle::BLUE;
  ShowSendingStyle(lg, style);
}

void EditLogKey(Logger& lg, EntryCycle& cycle, std::uint8_t) {
  EditLog(lg);
  cycle.result = MainLoopResult::REFRESH;
}

void MessagesOrTimeKey(Logger& lg, EntryCycle& cycle, std::uint8_t) {
  auto& s = lg.state;
  if (Writelog(lg)) {
    cycle.result = EditContactTime(lg);
  } else if (Cw(lg)) {
    if (s.display.helpShown) {
      s.display.helpShown = false;
      OpenPane(lg.crt, 55, 1, 80, 1, kBlack, kBlack);
    }
    EditMessages(lg);
  }
}

void SerialUpKey(Logger& lg, EntryCycle&, std::uint8_t) {
  StepSentNumber(lg, Step::kUp);
}
void SerialDownKey(Logger& lg, EntryCycle&, std::uint8_t) {
  StepSentNumber(lg, Step::kDown);
}

void ExitKey(Logger& lg, EntryCycle&, std::uint8_t) {
  ConfirmExit(lg);
  ShowRecentContacts(lg);
  lg.EntryColours();
}

void RunModeKey(Logger& lg, EntryCycle&, std::uint8_t) {
  SetRunMode(lg, lg.state.keyer.runMode == RunMode::SEARCH ? RunMode::CQ : RunMode::SEARCH);
}

void CursorKey(Logger& lg, EntryCycle&, std::uint8_t scan) {
  MoveEntryCursor(lg, scan);
}

void SendAsLetterKey(Logger& lg, EntryCycle&, std::uint8_t scan) {
  EditSendAsLetter(lg, scan == key::kAlt1 ? '1' : scan == key::kAlt9 ? '9' : '0');
}

void BandOrModeCommand(Logger& lg, EntryCycle& cycle, std::uint8_t scan) {
  BandModeKey k = BandOrModeKey(lg, scan, !Practice(lg));
  if (k == BandModeKey::BAND_CHANGED) TuneRadioToBand(lg);
  if (k != BandModeKey::MODE_KEPT) cycle.result = MainLoopResult::REFRESH;
}

constexpr std::uint8_t FunctionKeyScan(int n) {
  return static_cast<std::uint8_t>(key::kF1 + n - 1);  // F1..F10 run on
}

void FunctionKeyCommand(Logger& lg, EntryCycle& cycle, std::uint8_t scan) {
  FunctionKey(lg, cycle, FromNumber<MessageSlot>(scan - key::kF1 + 1));
}

constexpr KeyBinding kExtendedKeys[] = {
    {key::kShiftTab, LiveCw, ToggleStyleKey},
    {key::kCtrlIns, LiveCw, ToggleStyleKey},
    {key::kAltW, Always,
     [](Logger& lg, EntryCycle& cycle, std::uint8_t) { ClearEntry(lg, cycle); }},
    {key::kAltE, HaveContacts, EditLogKey},
    {key::kUp, HaveContacts, EditLogKey},
    {key::kAltR, Always, [](Logger& lg, EntryCycle&, std::uint8_t) { NotesWindow(lg); }},
    {key::kAltT, Always, MessagesOrTimeKey},
    {key::kAltY, HaveContacts,
     [](Logger& lg, EntryCycle& cycle, std::uint8_t) {
       if (DeleteLastContact(lg)) cycle.result = MainLoopResult::REFRESH;
     }},
    {key::kAltU, Always,
     [](Logger& lg, EntryCycle& cycle, std::uint8_t) {
       if (UndeleteLastContact(lg)) cycle.result = MainLoopResult::REFRESH;
     }},
    {key::kAltI, Always, [](Logger& lg, EntryCycle&, std::uint8_t) { IncreaseReceivedNumber(lg); }},
    {key::kAltP, Always, [](Logger& lg, EntryCycle&, std::uint8_t) { ToggleProvincesPane(lg); }},
    {key::kAltA, LiveCw, [](Logger& lg, EntryCycle&, std::uint8_t) { EditAutoCqPause(lg); }},
    {key::kAltS, LiveCw, [](Logger& lg, EntryCycle&, std::uint8_t) { EditSpeed(lg); }},
    {key::kAltD, HaveContacts,
     [](Logger& lg, EntryCycle&, std::uint8_t) { ShowEarlierContacts(lg); }},
    {key::kAltH, Always, [](Logger& lg, EntryCycle&, std::uint8_t) { ToggleHelp(lg); }},
    {key::kAltJ, Always, SerialUpKey},
    {key::kCtrlPgUp, Always, SerialUpKey},
    {key::kAltPgUp, Always, SerialUpKey},  // as the help window names it
    {key::kCtrlPgDn, Always, SerialDownKey},
    {key::kAltPgDn, Always, SerialDownKey},
    {key::kAltK, LiveCw,
     [](Logger& lg, EntryCycle& cycle, std::uint8_t) {
       RunKeyboardSender(lg, cycle, {ConfirmExit});
     }},
    {key::kAltL, LiveCw, [](Logger& lg, EntryCycle&, std::uint8_t) { EditPttDelay(lg); }},
    {key::kAltQ, Always, ExitKey},
    {key::kAltX, Always, ExitKey},
    {key::kAltC, BlueCw, RunModeKey},
    {key::kF11, BlueCw, RunModeKey},
    {key::kAltN, Always,
     [](Logger& lg, EntryCycle&, std::uint8_t) {
       EditSentExchange(lg);
       StepSentNumber(lg, Step::kNone);
     }},
    {key::kHome, Always, CursorKey},
    {key::kLeft, Always, CursorKey},
    {key::kRight, Always, CursorKey},
    {key::kEnd, Always, CursorKey},
    {key::kPgUp, Always, [](Logger& lg, EntryCycle&, std::uint8_t) { PageHelp(lg, false); }},
    {key::kPgDn, Always, [](Logger& lg, EntryCycle&, std::uint8_t) { PageHelp(lg, true); }},
    {key::kIns, Always,
     [](Logger& lg, EntryCycle& cycle, std::uint8_t) { SendAndGoToExchange(lg, cycle); }},
    {key::kDel, Always, [](Logger& lg, EntryCycle&, std::uint8_t) { DeleteAtCursor(lg); }},
    {key::kCtrlF9, Practice,
     [](Logger& lg, EntryCycle&, std::uint8_t) {
       if (lg.state.practice.simSpeed < 22) ++lg.state.practice.simSpeed;
     }},
    {key::kCtrlF10, Practice,
     [](Logger& lg, EntryCycle&, std::uint8_t) {
       if (lg.state.practice.simSpeed > 10) --lg.state.practice.simSpeed;
     }},
    {key::kAltF9, LiveCw,
     [](Logger& lg, EntryCycle&, std::uint8_t) { ChangeSpeed(lg, Step::kDown); }},
    {key::kAltF10, LiveCw,
     [](Logger& lg, EntryCycle&, std::uint8_t) { ChangeSpeed(lg, Step::kUp); }},
    {key::kAlt1, LiveCw, SendAsLetterKey},
    {key::kAlt9, LiveCw, SendAsLetterKey},
    {key::kAlt0, LiveCw, SendAsLetterKey},
    {key::kF12, Always,
     [](Logger& lg, EntryCycle& cycle, std::uint8_t) {
       if (SwitchFieldOrLog(lg)) cycle.result = MainLoopResult::LOG;
     }},
    {key::kAltV, Always, BandOrModeCommand},
    {key::kAltF1, Always, BandOrModeCommand},
    {key::kAltB, Always, BandOrModeCommand},
    {key::kAltF2, Always, BandOrModeCommand},
    {key::kAltM, Always, BandOrModeCommand},
    {key::kCtrlF2, Always, BandOrModeCommand},
    {key::kCtrlF1, Always, BandOrModeCommand},
    {FunctionKeyScan(1), Cw, FunctionKeyCommand},
    {FunctionKeyScan(2), Cw, FunctionKeyCommand},
    {FunctionKeyScan(3), Cw, FunctionKeyCommand},
    {FunctionKeyScan(4), Cw, FunctionKeyCommand},
    {FunctionKeyScan(5), Cw, FunctionKeyCommand},
    {FunctionKeyScan(6), Cw, FunctionKeyCommand},
    {FunctionKeyScan(7), Cw, FunctionKeyCommand},
    {FunctionKeyScan(8), Cw, FunctionKeyCommand},
    {FunctionKeyScan(9), Cw, FunctionKeyCommand},
    {FunctionKeyScan(10), Cw, FunctionKeyCommand},
};

template <std::size_t N>
const KeyBinding* Find(const KeyBinding (&table)[N], std::uint8_t code) {
  for (const KeyBinding& b : table)
    if (b.code == code) return &b;
  return nullptr;
}

void Run(const KeyBinding& binding, Logger& lg, EntryCycle& cycle) {
  if (binding.applies(lg)) binding.run(lg, cycle, binding.code);
}

}  // namespace

void DispatchPlainKey(Logger& lg, EntryCycle& cycle, std::uint8_t code) {
  if (const KeyBinding* binding = Find(kPlainKeys, code)) return Run(*binding, lg, cycle);
  if (IsEntryKey(code)) ApplyReaction(lg, TypeEntryKey(lg, code));
}

void DispatchExtendedKey(Logger& lg, EntryCycle& cycle, std::uint8_t scan) {
  if (const KeyBinding* binding = Find(kExtendedKeys, scan)) Run(*binding, lg, cycle);
}

}  // namespace olm
