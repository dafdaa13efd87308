#include "app/command_keys.h"

#include "app/commands.h"
#include "app/exit.h"
#include "app/radio.h"
#include "clock/contest_date.h"
#include "clock/notes_window.h"
#include "console/pc_keys.h"
#include "entry/key_handlers.h"
#include "keyer/closing.h"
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

// What a command key does when it is pressed while a message is on the air
// (the keys the keyer answers itself, the entry's among them, never come
// here then).
enum class OnAir : std::uint8_t {
  kKeyer,  // the keyer answers it: an entry key, a queued message, speed
  kNow,    // acts between the units, as it would at rest
  kAfter,  // waits until the message is out: a window, a dialog, a message
  kStop,   // stops the message and what waits to be sent, then acts
};

// A command key of the main loop: when it applies, what it does, and what it
// does on the air. A key that does not apply does nothing.
struct KeyBinding {
  std::uint8_t code;
  bool (*applies)(const Session&);
  void (*run)(Session&, EntryCycle&, std::uint8_t code);
  OnAir onAir;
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
bool LiveCw(const Session& session) {
  return !Writelog(session) && Cw(session);
}
bool BlueCw(const Session& session) {
  return Cw(session) && session.state.keyer.settings.sendingStyle == SendingStyle::BLUE;
}
bool Practice(const Session& session) {
  return session.state.contest.loggingMode == LoggingMode::CW_PLAY;
}
bool HaveContacts(const Session& session) {
  return session.qsos.QsoCount() > 0;
}

void BackspaceKey(Session& session, EntryCycle& cycle, std::uint8_t code) {
  const auto& s = session.state;
  // In a paper log, Backspace at the start of the call goes back to the time.
  if (Writelog(session) && s.entry.currentField == EntryField::CALL && s.entry.cursorPos == 1) {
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

constexpr KeyBinding kPlainKeys[] = {
    {key::kCtrlD, Writelog,
     [](Session& session, EntryCycle&, std::uint8_t) {
       EditContestDate(session.platform, session.state.display.scheme, session.state.contest);
     },
     OnAir::kAfter},
    {key::kBackspace, Always, BackspaceKey, OnAir::kKeyer},
    {key::kCtrlT, Writelog, TimeKey, OnAir::kAfter},
    {key::kCtrlW, Always,
     [](Session&, EntryCycle& cycle, std::uint8_t) { cycle.result = MainLoopResult::CLEAR; },
     OnAir::kNow},
    {key::kCtrlEnter, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       if (LogOnCtrlEnter(session)) cycle.result = MainLoopResult::LOG;
     },
     OnAir::kNow},
    {key::kEnter, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) { HandleEnter(session, cycle); },
     OnAir::kKeyer},
    {'"', Cw, RepeatQuoteKey, OnAir::kKeyer},
    {'\'', Cw, RepeatQuoteKey, OnAir::kAfter},
    {'*', LiveCw,
     [](Session& session, EntryCycle&, std::uint8_t) {
       ToggleHalfBaud(session.crt, session.state.keyer.halfBaud);
     },
     OnAir::kNow},
    {'+', Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       SendAndLog(session, cycle, MessageSlot::TU_OWN_CALL);
     },
     OnAir::kKeyer},
    {'-', Always, TuNumberKey, OnAir::kKeyer},
    {'_', Always, TuNumberKey, OnAir::kKeyer},
    {'\\', Cw, AskRepeatKey, OnAir::kKeyer},
    {'|', Cw, AskRepeatKey, OnAir::kKeyer},
    {'`', Cw, Message14Key, OnAir::kKeyer},
    {'~', Cw, Message14Key, OnAir::kKeyer},
    {key::kCtrlBackspace, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       CycleColourScheme(session);
       cycle.result = MainLoopResult::REFRESH;
     },
     OnAir::kNow},
};

void ToggleStyleKey(Session& session, EntryCycle&, std::uint8_t) {
  auto& style = session.state.keyer.settings.sendingStyle;
  style = style == SendingStyle::BLUE ? SendingStyle::GOLD : SendingStyle::BLUE;
  ShowSendingStyle(session.crt, session.state.display.scheme, style, session.state.keyer.runMode);
}

void EditLogKey(Session& session, EntryCycle& cycle, std::uint8_t) {
  EditLog(session);
  cycle.result = MainLoopResult::REFRESH;
}

void MessagesOrTimeKey(Session& session, EntryCycle& cycle, std::uint8_t) {
  auto& s = session.state;
  if (Writelog(session)) {
    cycle.result = EditContactTime(session);
  } else if (Cw(session)) {
    if (s.display.helpShown) {
      s.display.helpShown = false;
      OpenPane(session.crt, 55, 1, 80, 1, kBlack, kBlack);
    }
    EditMessages(session);
  }
}

void SerialUpKey(Session& session, EntryCycle&, std::uint8_t) {
  StepSentNumber(session.crt, session.state.contest, session.state.counters, Step::kUp);
}
void SerialDownKey(Session& session, EntryCycle&, std::uint8_t) {
  StepSentNumber(session.crt, session.state.contest, session.state.counters, Step::kDown);
}

void ExitKey(Session& session, EntryCycle&, std::uint8_t) {
  ConfirmExit(session);
  ShowRecentContacts(session.crt, session.state.display.scheme, session.qsos);
  session.EntryColours();
}

void RunModeKey(Session& session, EntryCycle&, std::uint8_t) {
  SetRunMode(session,
             session.state.keyer.runMode == RunMode::SEARCH ? RunMode::CQ : RunMode::SEARCH);
}

void CursorKey(Session& session, EntryCycle&, std::uint8_t scan) {
  MoveEntryCursor(session.state.entry, scan);
}

void SendAsLetterKey(Session& session, EntryCycle&, std::uint8_t scan) {
  EditSendAsLetter(session, scan == key::kAlt1 ? '1' : scan == key::kAlt9 ? '9' : '0');
}

void BandOrModeCommand(Session& session, EntryCycle& cycle, std::uint8_t scan) {
  BandModeKey k = BandOrModeKey({session.crt, session.state.display, session.state.contest,
                                 session.state.keyer, session.score, session.provinces},
                                scan, !Practice(session));
  if (k == BandModeKey::BAND_CHANGED) TuneRadioToBand(session);
  if (k != BandModeKey::MODE_KEPT) cycle.result = MainLoopResult::REFRESH;
}

constexpr std::uint8_t FunctionKeyScan(int n) {
  return static_cast<std::uint8_t>(key::kF1 + n - 1);  // F1..F10 run on
}

void FunctionKeyCommand(Session& session, EntryCycle& cycle, std::uint8_t scan) {
  FunctionKey(session, cycle, FromNumber<MessageSlot>(scan - key::kF1 + 1));
}

constexpr KeyBinding kExtendedKeys[] = {
    {key::kShiftTab, LiveCw, ToggleStyleKey, OnAir::kNow},
    {key::kCtrlIns, LiveCw, ToggleStyleKey, OnAir::kNow},
    {key::kAltW, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) { ClearEntry(session, cycle); },
     OnAir::kKeyer},
    {key::kAltE, HaveContacts, EditLogKey, OnAir::kAfter},
    {key::kUp, HaveContacts, EditLogKey, OnAir::kKeyer},
    {key::kAltR, Always,
     [](Session& session, EntryCycle&, std::uint8_t) {
       NotesWindow(session.platform, session.state.display.scheme, session.state.contest,
                   session.state.entry.callText);
     },
     OnAir::kAfter},
    {key::kAltT, Always, MessagesOrTimeKey, OnAir::kAfter},
    {key::kAltY, HaveContacts,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       if (DeleteLastContact(session)) cycle.result = MainLoopResult::REFRESH;
     },
     OnAir::kStop},
    {key::kAltU, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       if (UndeleteLastContact(session)) cycle.result = MainLoopResult::REFRESH;
     },
     OnAir::kAfter},
    {key::kAltI, Always,
     [](Session& session, EntryCycle&, std::uint8_t) { IncreaseReceivedNumber(session); },
     OnAir::kNow},
    {key::kAltP, Always,
     [](Session& session, EntryCycle&, std::uint8_t) {
       ToggleProvincesPane(
           session.crt, session.state.display,
           {session.state.entry, session.dupes, session.qsos, session.state.contest.mode},
           {session.state.contest, session.score, session.provinces});
     },
     OnAir::kNow},
    {key::kAltA, LiveCw,
     [](Session& session, EntryCycle&, std::uint8_t) { EditAutoCqPause(session); }, OnAir::kAfter},
    {key::kAltS, LiveCw, [](Session& session, EntryCycle&, std::uint8_t) { EditSpeed(session); },
     OnAir::kAfter},
    {key::kAltD, HaveContacts,
     [](Session& session, EntryCycle&, std::uint8_t) { ShowEarlierContacts(session); },
     OnAir::kNow},
    {key::kAltH, Always,
     [](Session& session, EntryCycle&, std::uint8_t) {
       ToggleHelp(session.crt, session.state.display,
                  {session.state.entry, session.dupes, session.qsos, session.state.contest.mode});
     },
     OnAir::kNow},
    {key::kAltJ, Always, SerialUpKey, OnAir::kNow},
    {key::kCtrlPgUp, Always, SerialUpKey, OnAir::kNow},
    // as the help window names it
    {key::kAltPgUp, Always, SerialUpKey, OnAir::kNow},
    {key::kCtrlPgDn, Always, SerialDownKey, OnAir::kNow},
    {key::kAltPgDn, Always, SerialDownKey, OnAir::kNow},
    {key::kAltK, LiveCw,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       RunKeyboardSender(session, cycle, {ConfirmExit});
     },
     OnAir::kAfter},
    {key::kAltL, LiveCw, [](Session& session, EntryCycle&, std::uint8_t) { EditPttDelay(session); },
     OnAir::kAfter},
    {key::kAltQ, Always, ExitKey, OnAir::kStop},
    {key::kAltX, Always, ExitKey, OnAir::kStop},
    {key::kAltC, BlueCw, RunModeKey, OnAir::kNow},
    {key::kF11, BlueCw, RunModeKey, OnAir::kNow},
    {key::kAltN, Always,
     [](Session& session, EntryCycle&, std::uint8_t) {
       EditSentExchange(session);
       StepSentNumber(session.crt, session.state.contest, session.state.counters, Step::kNone);
     },
     OnAir::kAfter},
    {key::kHome, Always, CursorKey, OnAir::kKeyer},
    {key::kLeft, Always, CursorKey, OnAir::kKeyer},
    {key::kRight, Always, CursorKey, OnAir::kKeyer},
    {key::kEnd, Always, CursorKey, OnAir::kKeyer},
    {key::kPgUp, Always,
     [](Session& session, EntryCycle&, std::uint8_t) {
       PageHelp(session.crt, session.state.display, false);
     },
     OnAir::kNow},
    {key::kPgDn, Always,
     [](Session& session, EntryCycle&, std::uint8_t) {
       PageHelp(session.crt, session.state.display, true);
     },
     OnAir::kNow},
    {key::kIns, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       SendAndGoToExchange(session, cycle, false);
     },
     OnAir::kKeyer},
    {key::kDel, Always,
     [](Session& session, EntryCycle&, std::uint8_t) { DeleteAtCursor(session); }, OnAir::kKeyer},
    {key::kAltG, Practice,
     [](Session& session, EntryCycle&, std::uint8_t) { RunPracticeBandWindow(session); },
     OnAir::kAfter},
    {key::kAltZ, Practice,
     [](Session& session, EntryCycle&, std::uint8_t) { ShowPracticeScoreWindow(session); },
     OnAir::kAfter},
    {key::kCtrlF9, Practice,
     [](Session& session, EntryCycle&, std::uint8_t) {
       if (session.state.practice.simSpeed < 22) ++session.state.practice.simSpeed;
     },
     OnAir::kNow},
    {key::kCtrlF10, Practice,
     [](Session& session, EntryCycle&, std::uint8_t) {
       if (session.state.practice.simSpeed > 10) --session.state.practice.simSpeed;
     },
     OnAir::kNow},
    {key::kAltF9, LiveCw,
     [](Session& session, EntryCycle&, std::uint8_t) {
       ChangeSpeed(session.crt, session.state.display.scheme,
                   session.state.keyer.settings.speedStep, Step::kDown);
     },
     OnAir::kKeyer},
    {key::kAltF10, LiveCw,
     [](Session& session, EntryCycle&, std::uint8_t) {
       ChangeSpeed(session.crt, session.state.display.scheme,
                   session.state.keyer.settings.speedStep, Step::kUp);
     },
     OnAir::kKeyer},
    {key::kAlt1, LiveCw, SendAsLetterKey, OnAir::kAfter},
    {key::kAlt9, LiveCw, SendAsLetterKey, OnAir::kAfter},
    {key::kAlt0, LiveCw, SendAsLetterKey, OnAir::kAfter},
    {key::kF12, Always,
     [](Session& session, EntryCycle& cycle, std::uint8_t) {
       if (SwitchFieldOrLog(session)) cycle.result = MainLoopResult::LOG;
     },
     OnAir::kNow},
    {key::kAltV, Always, BandOrModeCommand, OnAir::kStop},
    {key::kAltF1, Always, BandOrModeCommand, OnAir::kStop},
    {key::kAltB, Always, BandOrModeCommand, OnAir::kStop},
    {key::kAltF2, Always, BandOrModeCommand, OnAir::kStop},
    {key::kAltM, Always, BandOrModeCommand, OnAir::kStop},
    {key::kCtrlF2, Always, BandOrModeCommand, OnAir::kStop},
    {key::kCtrlF1, Always, BandOrModeCommand, OnAir::kStop},
    {FunctionKeyScan(1), Cw, FunctionKeyCommand, OnAir::kKeyer},
    {FunctionKeyScan(2), Cw, FunctionKeyCommand, OnAir::kKeyer},
    {FunctionKeyScan(3), Cw, FunctionKeyCommand, OnAir::kKeyer},
    {FunctionKeyScan(4), Cw, FunctionKeyCommand, OnAir::kKeyer},
    {FunctionKeyScan(5), Cw, FunctionKeyCommand, OnAir::kKeyer},
    {FunctionKeyScan(6), Cw, FunctionKeyCommand, OnAir::kKeyer},
    {FunctionKeyScan(7), Cw, FunctionKeyCommand, OnAir::kKeyer},
    {FunctionKeyScan(8), Cw, FunctionKeyCommand, OnAir::kKeyer},
    {FunctionKeyScan(9), Cw, FunctionKeyCommand, OnAir::kKeyer},
    {FunctionKeyScan(10), Cw, FunctionKeyCommand, OnAir::kKeyer},
};

template <std::size_t N>
const KeyBinding* Find(const KeyBinding (&table)[N], std::uint8_t code) {
  for (const KeyBinding& b : table)
    if (b.code == code) return &b;
  return nullptr;
}

void Run(const KeyBinding& binding, Session& session, EntryCycle& cycle) {
  if (binding.applies(session)) binding.run(session, cycle, binding.code);
}

}  // namespace

Reaction CommandKeyWhileOnAir(Session& session, EntryCycle& cycle, key::PcKey k) {
  const KeyBinding* binding =
      k.extended ? Find(kExtendedKeys, k.code) : Find(kPlainKeys, key::UpperCase(k.code));
  if (!binding || !binding->applies(session)) return Reaction::NONE;
  auto& keyer = session.state.keyer;
  switch (binding->onAir) {
    case OnAir::kKeyer:
      break;
    case OnAir::kNow:
      binding->run(session, cycle, binding->code);
      FinishEntryNow(session, cycle);
      break;
    case OnAir::kAfter:
      // A repeated CQ would never let it come.
      if (keyer.autoCqActive) keyer.stopRequested = true;
      cycle.keyAfterMessage = k;
      break;
    case OnAir::kStop:
      StopTheAir(session, cycle);
      cycle.keyAfterMessage = k;
      break;
  }
  return Reaction::NONE;
}

void DispatchPlainKey(Session& session, EntryCycle& cycle, std::uint8_t code) {
  if (const KeyBinding* binding = Find(kPlainKeys, code)) return Run(*binding, session, cycle);
  if (IsEntryKey(code)) ApplyReaction(session, TypeEntryKey(session, code));
}

void DispatchExtendedKey(Session& session, EntryCycle& cycle, std::uint8_t scan) {
  if (const KeyBinding* binding = Find(kExtendedKeys, scan)) Run(*binding, session, cycle);
}

}  // namespace olm
