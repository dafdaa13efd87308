/*
 * Turns a key code into an action by looking it up in one of two constant tables, one for plain
 * keys and one for extended scan codes. Find picks the binding, Run asks its condition and then
 * calls its handler, which works on the Session. What the main loop must do next, such as log,
 * clear or refresh, travels back in cycle.result. Plain codes without a binding go on to the entry
 * fields if IsEntryKey accepts them; extended codes without one are dropped.
 */
#include "app/command_keys.h"

#include "app/commands.h"
#include "app/exit.h"
#include "app/radio.h"
#include "clock/contest_date.h"
#include "clock/notes_window.h"
#include "console/pc_keys.h"
#include "entry/key_handlers.h"
#include "keyer/keyboard_sender.h"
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
#include "screen/colours.h"
#include "screen/pane.h"
#include "setup/practice_band_window.h"

namespace olm {

namespace {

// A command key of the main loop: when it applies, and what it does. A key
// that does not apply does nothing.
struct KeyBinding {
  // A character or control code in kPlainKeys, a scan code in kExtendedKeys. The same number can
  // mean different keys in the two, so a binding belongs to its own table.
  std::uint8_t code;
  // Asked at each press, so a change of mode or logging mode takes effect at once with the tables
  // left constant.
  bool (*applies)(const Session&);
  // Gets the code back so that one handler can serve several keys, as CursorKey and
  // FunctionKeyCommand do.
  void (*run)(Session&, EntryCycle&, std::uint8_t code);
};

bool Always(const Session&) {
  return true;
}
bool Writelog(const Session& session) {
  return session.state.contest.loggingMode == LoggingMode::WRITELOG;
}
bool Cw(const Session& session) {
  return session.state.contest.mode == Mode::CW;
}
// True for CW in every logging mode but WRITELOG, so practice counts as live here.
bool LiveCw(const Session& session) {
  return !Writelog(session) && Cw(session);
}
bool BlueCw(const Session& session) {
  return Cw(session) && session.state.keyer.settings.sendingStyle == SendingStyle::BLUE;
}
bool Practice(const Session& session) {
  return session.state.contest.loggingMode == LoggingMode::CW_PLAY;
}
// Keeps the keys that edit, delete or look back at contacts from running on an empty log.
bool HaveContacts(const Session& session) {
  return session.qsos.QsoCount() > 0;
}

void BackspaceKey(Session& session, EntryCycle& cycle, std::uint8_t code) {
  const auto& s = session.state;
  // In a paper log, Backspace at the start of the call goes back to the time.
  if (Writelog(session) && s.entry.currentField == EntryField::CALL && s.entry.cursorPos == 1) {
    // The time field's own result becomes the result of this key, so whatever ended that field
    // also steers the main loop.
    cycle.result = EditContactTime(session);
  } else {
    ApplyReaction(session, TypeEntryKey(session, code));
  }
}

void TimeKey(Session& session, EntryCycle& cycle, std::uint8_t) {
  cycle.result = EditContactTime(session);
}

void TuNumberKey(Session& session, EntryCycle& cycle, std::uint8_t) {
  SendAndLog(session, cycle, MessageSlot::TU_NUMBER);
}

void RepeatQuoteKey(Session& session, EntryCycle& cycle, std::uint8_t) {
  SendMessage(session, cycle, "\"");
}

void AskRepeatKey(Session& session, EntryCycle& cycle, std::uint8_t) {
  AskRepeat(session, cycle);
}

void Message14Key(Session& session, EntryCycle& cycle, std::uint8_t) {
  SendMessage(session, cycle, session.messages.Message(MessageSlot::MESSAGE_14));
}

// Searched before any typing, so a code listed here never reaches the entry fields as text through
// DispatchPlainKey, Backspace excepted, whose handler types it itself. Pairs such as "-" and "_"
// are one key with and without Shift on a US keyboard, bound alike so that Shift makes no
// difference.
constexpr KeyBinding kPlainKeys[] = {
    {key::kCtrlD, Writelog,
     [](Session& session, EntryCycle&, std::uint8_t) { EditContestDate(session); }},
    {key::kBackspace, Always, BackspaceKey},
    {key::kCtrlT, Writelog, TimeKey},
    {key::kCtrlW, Always,
     [](Session&, EntryCycle& cycle, std::uint8_t) { cycle.result = MainLoopResult::CLEAR; }},
    {key::kCtrlEnter, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       // False means that the cursor was only moved to the field still empty, that nothing was
       // filled in, or that the call was refused; cycle.result then stays as it was.
       if (LogOnCtrlEnter(session)) cycle.result = MainLoopResult::LOG;
     }},
    {key::kEnter, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) { HandleEnter(session, cycle); }},
    {'"', Cw, RepeatQuoteKey},
    {'\'', Cw, RepeatQuoteKey},
    {'*', LiveCw, [](Session& session, EntryCycle&, std::uint8_t) { ToggleHalfBaud(session); }},
    {'+', Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       SendAndLog(session, cycle, MessageSlot::TU_OWN_CALL);
     }},
    {'-', Always, TuNumberKey},
    {'_', Always, TuNumberKey},
    {'\\', Cw, AskRepeatKey},
    {'|', Cw, AskRepeatKey},
    {'`', Cw, Message14Key},
    {'~', Cw, Message14Key},
    {key::kCtrlBackspace, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       CycleColourScheme(session);
       cycle.result = MainLoopResult::REFRESH;
     }},
};

void ToggleStyleKey(Session& session, EntryCycle&, std::uint8_t) {
  auto& style = session.state.keyer.settings.sendingStyle;
  // The reference points into the settings, so the new style is stored before it is shown. BLUE
  // becomes GOLD, and whatever is not BLUE becomes BLUE.
  style = style == SendingStyle::BLUE ? SendingStyle::GOLD : SendingStyle::BLUE;
  ShowSendingStyle(session, style);
}

void EditLogKey(Session& session, EntryCycle& cycle, std::uint8_t) {
  EditLog(session);
  cycle.result = MainLoopResult::REFRESH;
}

// One key with two meanings: in WRITELOG it edits the time whatever the mode, elsewhere it edits
// the messages, but only in CW. In another mode outside WRITELOG it does nothing.
void MessagesOrTimeKey(Session& session, EntryCycle& cycle, std::uint8_t) {
  auto& s = session.state;
  if (Writelog(session)) {
    cycle.result = EditContactTime(session);
  } else if (Cw(session)) {
    if (s.display.helpShown) {
      // The flag is cleared along with blanking columns 55 to 80 of the top row. Left set, it
      // would make later commands such as ShowEarlierContacts take the help for still open.
      s.display.helpShown = false;
      OpenPane(session.crt, 55, 1, 80, 1, kBlack, kBlack);
    }
    EditMessages(session);
  }
}

void SerialUpKey(Session& session, EntryCycle&, std::uint8_t) {
  StepSentNumber(session, Step::kUp);
}
void SerialDownKey(Session& session, EntryCycle&, std::uint8_t) {
  StepSentNumber(session, Step::kDown);
}

void ExitKey(Session& session, EntryCycle&, std::uint8_t) {
  // What follows this call runs only when the program goes on; it then puts back the recent
  // contacts and the entry colours.
  ConfirmExit(session);
  ShowRecentContacts(session);
  session.EntryColours();
}

void RunModeKey(Session& session, EntryCycle&, std::uint8_t) {
  // SEARCH goes to CQ, and every other run mode goes to SEARCH.
  SetRunMode(session,
             session.state.keyer.runMode == RunMode::SEARCH ? RunMode::CQ : RunMode::SEARCH);
}

void CursorKey(Session& session, EntryCycle&, std::uint8_t scan) {
  MoveEntryCursor(session.state.entry, scan);
}

void SendAsLetterKey(Session& session, EntryCycle&, std::uint8_t scan) {
  // Alt+0 is the untested last case. That holds while the table binds only Alt+1, Alt+9 and Alt+0
  // to this handler; a fourth key would be taken for "0".
  EditSendAsLetter(session, scan == key::kAlt1 ? '1' : scan == key::kAlt9 ? '9' : '0');
}

void BandOrModeCommand(Session& session, EntryCycle& cycle, std::uint8_t scan) {
  // The last argument is false in practice and true in the other logging modes.
  BandModeKey k = BandOrModeKey(session, scan, !Practice(session));
  if (k == BandModeKey::BAND_CHANGED) TuneRadioToBand(session);
  // MODE_KEPT is the one outcome that leaves the screen alone. A change of band passes both tests:
  // the radio is tuned first, then a refresh is asked for.
  if (k != BandModeKey::MODE_KEPT) cycle.result = MainLoopResult::REFRESH;
}

constexpr std::uint8_t FunctionKeyScan(int n) {
  return static_cast<std::uint8_t>(key::kF1 + n - 1);  // F1..F10 run on
}

void FunctionKeyCommand(Session& session, EntryCycle& cycle, std::uint8_t scan) {
  // The reverse of FunctionKeyScan: F3 has the scan code kF1 + 2, and taking off kF1 and adding 1
  // gives slot 3. Only F1 to F10 are bound here, so the number stays within 1 to 10.
  FunctionKey(session, cycle, FromNumber<MessageSlot>(scan - key::kF1 + 1));
}

constexpr KeyBinding kExtendedKeys[] = {
    {key::kShiftTab, LiveCw, ToggleStyleKey},
    {key::kCtrlIns, LiveCw, ToggleStyleKey},
    {key::kAltW, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) { ClearEntry(session, cycle); }},
    {key::kAltE, HaveContacts, EditLogKey},
    {key::kUp, HaveContacts, EditLogKey},
    {key::kAltR, Always, [](Session& session, EntryCycle&, std::uint8_t) { NotesWindow(session); }},
    {key::kAltT, Always, MessagesOrTimeKey},
    {key::kAltY, HaveContacts,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       if (DeleteLastContact(session)) cycle.result = MainLoopResult::REFRESH;
     }},
    {key::kAltU, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       // Unlike Alt+Y this key has no HaveContacts condition, so it also works while the log
       // counts no contacts.
       if (UndeleteLastContact(session)) cycle.result = MainLoopResult::REFRESH;
     }},
    {key::kAltI, Always,
     [](Session& session, EntryCycle&, std::uint8_t) { IncreaseReceivedNumber(session); }},
    {key::kAltP, Always,
     [](Session& session, EntryCycle&, std::uint8_t) { ToggleProvincesPane(session); }},
    {key::kAltA, LiveCw,
     [](Session& session, EntryCycle&, std::uint8_t) { EditAutoCqPause(session); }},
    {key::kAltS, LiveCw, [](Session& session, EntryCycle&, std::uint8_t) { EditSpeed(session); }},
    {key::kAltD, HaveContacts,
     [](Session& session, EntryCycle&, std::uint8_t) { ShowEarlierContacts(session); }},
    {key::kAltH, Always, [](Session& session, EntryCycle&, std::uint8_t) { ToggleHelp(session); }},
    {key::kAltJ, Always, SerialUpKey},
    {key::kCtrlPgUp, Always, SerialUpKey},
    {key::kAltPgUp, Always, SerialUpKey},  // as the help window names it
    {key::kCtrlPgDn, Always, SerialDownKey},
    {key::kAltPgDn, Always, SerialDownKey},
    {key::kAltK, LiveCw,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       // ConfirmExit is handed in as a callback, so the exit question can be reached from within
       // the keyboard sender.
       RunKeyboardSender(session, cycle, {ConfirmExit});
     }},
    {key::kAltL, LiveCw,
     [](Session& session, EntryCycle&, std::uint8_t) { EditPttDelay(session); }},
    {key::kAltQ, Always, ExitKey},
    {key::kAltX, Always, ExitKey},
    {key::kAltC, BlueCw, RunModeKey},
    {key::kF11, BlueCw, RunModeKey},
    {key::kAltN, Always,
     [](Session& session, EntryCycle&, std::uint8_t) {
       EditSentExchange(session);
       StepSentNumber(session, Step::kNone);
     }},
    {key::kHome, Always, CursorKey},
    {key::kLeft, Always, CursorKey},
    {key::kRight, Always, CursorKey},
    {key::kEnd, Always, CursorKey},
    {key::kPgUp, Always,
     [](Session& session, EntryCycle&, std::uint8_t) { PageHelp(session, false); }},
    {key::kPgDn, Always,
     [](Session& session, EntryCycle&, std::uint8_t) { PageHelp(session, true); }},
    {key::kIns, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       SendAndGoToExchange(session, cycle);
     }},
    {key::kDel, Always,
     [](Session& session, EntryCycle&, std::uint8_t) { DeleteAtCursor(session); }},
    {key::kAltG, Practice,
     [](Session& session, EntryCycle&, std::uint8_t) { RunPracticeBandWindow(session); }},
    {key::kAltZ, Practice,
     [](Session& session, EntryCycle&, std::uint8_t) { ShowPracticeScoreWindow(session); }},
    {key::kCtrlF9, Practice,
     [](Session& session, EntryCycle&, std::uint8_t) {
       // Stops at 22: 21 becomes 22, and a further press changes nothing. Ctrl+F10 below stops at
       // 10 in the same way.
       if (session.state.practice.simSpeed < 22) ++session.state.practice.simSpeed;
     }},
    {key::kCtrlF10, Practice,
     [](Session& session, EntryCycle&, std::uint8_t) {
       if (session.state.practice.simSpeed > 10) --session.state.practice.simSpeed;
     }},
    {key::kAltF9, LiveCw,
     [](Session& session, EntryCycle&, std::uint8_t) { ChangeSpeed(session, Step::kDown); }},
    {key::kAltF10, LiveCw,
     [](Session& session, EntryCycle&, std::uint8_t) { ChangeSpeed(session, Step::kUp); }},
    {key::kAlt1, LiveCw, SendAsLetterKey},
    {key::kAlt9, LiveCw, SendAsLetterKey},
    {key::kAlt0, LiveCw, SendAsLetterKey},
    {key::kF12, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       // True means that both fields were filled and the call passed ValidateCall. A mere change
       // of field returns false and logs nothing.
       if (SwitchFieldOrLog(session)) cycle.result = MainLoopResult::LOG;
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
  // The first match counts and its condition is not looked at, so a second entry for the same code
  // would never run, even where the first does not apply.
  for (const KeyBinding& b : table)
    if (b.code == code) return &b;
  return nullptr;
}

// The condition is tested here and not in Find, so that DispatchPlainKey can tell an unbound code
// from a bound one that does not apply just now.
void Run(const KeyBinding& binding, Session& session, EntryCycle& cycle) {
  if (binding.applies(session)) binding.run(session, cycle, binding.code);
}

}  // namespace

void DispatchPlainKey(Session& session, EntryCycle& cycle, std::uint8_t code) {
  // A bound key ends here even when its condition fails: a quotation mark outside CW is swallowed,
  // not typed into the call or the exchange.
  if (const KeyBinding* binding = Find(kPlainKeys, code)) return Run(*binding, session, cycle);
  // TypeEntryKey only returns a reaction, which takes effect through ApplyReaction, as in
  // BackspaceKey.
  if (IsEntryKey(code)) ApplyReaction(session, TypeEntryKey(session, code));
}

void DispatchExtendedKey(Session& session, EntryCycle& cycle, std::uint8_t scan) {
  // There is no fallback to typing here: a scan code is no character, though its number may equal
  // that of a letter.
  if (const KeyBinding* binding = Find(kExtendedKeys, scan)) Run(*binding, session, cycle);
}

}  // namespace olm
