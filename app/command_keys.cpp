#include "app/command_keys.h"

#include "app/commands.h"
#include "app/exit.h"
#include "app/radio.h"
#include "clock/contest_date.h"
#include "clock/notes_window.h"
#include "entry/key_handlers.h"
#include "entry/time_entry.h"
#include "keyer/keyer_dialogs.h"
#include "keyer/message_editor.h"
#include "keyer/messages.h"
#include "keyer/sending_keys.h"
#include "log/log_editor.h"
#include "panes/band_and_mode.h"
#include "panes/check_pane.h"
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

bool Live(const Logger& lg) {
  return lg.state.loggingMode != LoggingMode::WRITELOG;
}
bool Cw(const Logger& lg) {
  return lg.state.mode == Mode::CW;
}
bool LiveCw(const Logger& lg) {
  return Live(lg) && Cw(lg);
}

}  // namespace

void DispatchPlainKey(Logger& lg, EntryCycle& cycle, std::uint8_t code) {
  auto& s = lg.state;
  switch (code) {
    case key::kCtrlD:
      if (s.loggingMode == LoggingMode::WRITELOG) EditContestDate(lg);
      return;
    case key::kBackspace:
      if (s.loggingMode == LoggingMode::WRITELOG && s.currentField == EntryField::CALL &&
          s.cursorPos == 1) {
        cycle.result = EditContactTime(lg);
      } else {
        ApplyReaction(lg, TypeEntryKey(lg, code));
      }
      return;
    default:
      break;
  }
  if (IsEntryKey(code)) {
    ApplyReaction(lg, TypeEntryKey(lg, code));
    return;
  }
  switch (code) {
    case key::kCtrlT:
      if (s.loggingMode == LoggingMode::WRITELOG) cycle.result = EditContactTime(lg);
      break;
    case key::kCtrlW:
      cycle.result = MainLoopResult::CLEAR;
      break;
    case key::kCtrlEnter:
      if (LogOnCtrlEnter(lg)) cycle.result = MainLoopResult::LOG;
      break;
    case key::kEnter:
      HandleEnter(lg, cycle);
      break;
    case '"':
    case '\'':
      if (Cw(lg)) SendMessage(lg, cycle, "\"");
      break;
    case '*':
      if (LiveCw(lg)) ToggleHalfBaud(lg);
      break;
    case '+':
      SendAndLog(lg, cycle, MessageSlot::TU_OWN_CALL);
      break;
    case '-':
    case '_':
      SendAndLog(lg, cycle, MessageSlot::TU_NUMBER);
      break;
    case '\\':
    case '|':
      if (Cw(lg)) AskRepeat(lg, cycle);
      break;
    case '`':
    case '~':
      if (Cw(lg)) SendMessage(lg, cycle, lg.messages.Message(MessageSlot::MESSAGE_14));
      break;
    case key::kCtrlBackspace:
      CycleColourScheme(lg);
      cycle.result = MainLoopResult::REFRESH;
      break;
    default:
      break;
  }
}

void DispatchExtendedKey(Logger& lg, EntryCycle& cycle, std::uint8_t scan) {
  auto& s = lg.state;
  bool haveContacts = lg.qsos.QsoCount() > 0;
  switch (scan) {
    case key::kShiftTab:
    case key::kCtrlIns:
      if (LiveCw(lg)) {
        s.keyer.sendingStyle =
            s.keyer.sendingStyle == SendingStyle::BLUE ? SendingStyle::GOLD : SendingStyle::BLUE;
        ShowSendingStyle(lg, s.keyer.sendingStyle);
      }
      break;
    case key::kAltW:
      ClearEntry(lg, cycle);
      break;
    case key::kAltE:
    case key::kUp:
      if (haveContacts) {
        EditLog(lg);
        cycle.result = MainLoopResult::REFRESH;
      }
      break;
    case key::kAltR:
      NotesWindow(lg);
      break;
    case key::kAltT:
      if (s.loggingMode == LoggingMode::WRITELOG) {
        cycle.result = EditContactTime(lg);
      } else if (Cw(lg)) {
        if (s.helpShown) {
          s.helpShown = false;
          OpenPane(lg.crt, 55, 1, 80, 1, kBlack, kBlack);
        }
        EditMessages(lg);
      }
      break;
    case key::kAltY:
      if (haveContacts && DeleteLastContact(lg)) cycle.result = MainLoopResult::REFRESH;
      break;
    case key::kAltU:
      if (UndeleteLastContact(lg)) cycle.result = MainLoopResult::REFRESH;
      break;
    case key::kAltI:
      IncreaseReceivedNumber(lg);
      break;
    case key::kAltP:
      ToggleProvincesPane(lg);
      break;
    case key::kAltA:
      if (LiveCw(lg)) EditAutoCqPause(lg);
      break;
    case key::kAltS:
      if (LiveCw(lg)) EditSpeed(lg);
      break;
    case key::kAltD:
      if (haveContacts) ShowEarlierContacts(lg);
      break;
    case key::kAltH:
      ToggleHelp(lg);
      break;
    case key::kAltJ:
    case key::kCtrlPgUp:
    case key::kAltPgUp:  // as the help window names it
      StepSentNumber(lg, Step::kUp);
      break;
    case key::kAltK:
      if (LiveCw(lg)) RunKeyboardSender(lg, cycle, {ConfirmExit});
      break;
    case key::kAltL:
      if (LiveCw(lg)) EditPttDelay(lg);
      break;
    case key::kAltQ:
    case key::kAltX:
      ConfirmExit(lg);
      ShowRecentContacts(lg);
      lg.EntryColours();
      break;
    case key::kAltC:
    case key::kF11:
      if (Cw(lg) && s.keyer.sendingStyle == SendingStyle::BLUE)
        SetRunMode(lg, s.runMode == RunMode::SEARCH ? RunMode::CQ : RunMode::SEARCH);
      break;
    case key::kAltN:
      EditSentExchange(lg);
      StepSentNumber(lg, Step::kNone);
      break;
    case key::kHome:
    case key::kLeft:
    case key::kRight:
    case key::kEnd:
      MoveEntryCursor(lg, scan);
      break;
    case key::kPgUp:
      PageHelp(lg, false);
      break;
    case key::kPgDn:
      PageHelp(lg, true);
      break;
    case key::kIns:
      SendAndGoToExchange(lg, cycle);
      break;
    case key::kDel:
      DeleteAtCursor(lg);
      break;
    case key::kCtrlF9:
      if (s.loggingMode == LoggingMode::CW_PLAY && s.simSpeed < 22) ++s.simSpeed;
      break;
    case key::kCtrlF10:
      if (s.loggingMode == LoggingMode::CW_PLAY && s.simSpeed > 10) --s.simSpeed;
      break;
    case key::kAltF9:
      if (LiveCw(lg)) ChangeSpeed(lg, Step::kDown);
      break;
    case key::kAltF10:
      if (LiveCw(lg)) ChangeSpeed(lg, Step::kUp);
      break;
    case key::kCtrlPgDn:
    case key::kAltPgDn:
      StepSentNumber(lg, Step::kDown);
      break;
    case key::kAlt1:
    case key::kAlt9:
    case key::kAlt0:
      if (LiveCw(lg))
        EditSendAsLetter(lg, scan == key::kAlt1 ? '1' : scan == key::kAlt9 ? '9' : '0');
      break;
    case key::kF12:
      if (SwitchFieldOrLog(lg)) cycle.result = MainLoopResult::LOG;
      break;
    default:
      if (BandModeKey k = BandOrModeKey(lg, scan, s.loggingMode != LoggingMode::CW_PLAY);
          k != BandModeKey::NONE) {
        if (k == BandModeKey::BAND_CHANGED) TuneRadioToBand(lg);
        if (k != BandModeKey::MODE_KEPT) cycle.result = MainLoopResult::REFRESH;
        break;
      }
      if (scan >= key::kF1 && scan <= key::kF10 && Cw(lg))
        FunctionKey(lg, cycle, FromNumber<MessageSlot>(scan - key::kF1 + 1));
      break;
  }
}

}  // namespace olm
