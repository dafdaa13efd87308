/*
 * Turns a key press into an action through one table, kCommandKeys, which both entry points
 * search. CommandKey runs the matching row at once and types what has no row; CommandKeyWhileOnAir
 * lets the row's OnAir column decide whether it runs now, is kept for later or stops the sending
 * first. A kept key waits in cycle.keyAfterMessage, the one slot both waiting cases share.
 * Handlers change the session directly and return a Reaction for what the caller has still to do,
 * such as REFRESH or LOG.
 */
#include "app/command_keys.h"
#include "app/fresh_entry.h"

#include "app/band_map.h"
#include "app/commands.h"
#include "app/corrections.h"
#include "app/exit.h"
#include "app/keyboard_sender.h"
#include "app/messages.h"
#include "app/radio.h"
#include "app/send_spot.h"
#include "app/sending_keys.h"
#include "app/session_parts.h"
#include "base/key_binding.h"
#include "clock/contest_date.h"
#include "clock/notes_window.h"
#include "console/pc_keys.h"
#include "entry/cycle_steps.h"
#include "entry/key_handlers.h"
#include "keyer/closing.h"
#include "keyer/keyer_dialogs.h"
#include "keyer/message_editor.h"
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

// The main loop's command keys act on the session and on the entry cycle.
struct CommandKeys {
  // References, not copies: a CommandKeys is built for one key press and must not outlive the
  // session and the cycle it points to.
  Session& session;
  EntryCycle& cycle;
};

// A command key of the main loop: when it applies, what it does, and what it
// does on the air. A key that does not apply does nothing.
using CommandBinding = Binding<CommandKeys, OnAir>;

// This and the next conditions fill the third column of kCommandKeys. They read the session at the
// moment of the key press, so a change of mode or style takes effect with the next key; nullptr in
// that column stands for no condition.
bool Writelog(const CommandKeys& m) {
  return m.session.state.contest.loggingMode == LoggingMode::WRITELOG;
}
bool Cw(const CommandKeys& m) {
  return m.session.state.contest.mode == Mode::CW;
}
// True in OPERATING and in CW_PLAY alike, as long as the mode is CW; a paper log is shut out even
// when its contest is CW.
bool LiveCw(const CommandKeys& m) {
  return !Writelog(m) && Cw(m);
}
// Does not ask for the logging mode, so unlike LiveCw it can also hold in WRITELOG.
bool BlueCw(const CommandKeys& m) {
  return Cw(m) && m.session.state.keyer.settings.sendingStyle == SendingStyle::BLUE;
}
bool Operating(const CommandKeys& m) {
  return m.session.state.contest.loggingMode == LoggingMode::OPERATING;
}
bool Practice(const CommandKeys& m) {
  return m.session.state.contest.loggingMode == LoggingMode::CW_PLAY;
}
bool HaveContacts(const CommandKeys& m) {
  return m.session.qsos.QsoCount() > 0;
}

// cursorPos counts from 1, so 1 is the place before the first character and a five-letter call has
// its end at 6. There is nothing to erase at 1, which frees the key for the time in a paper log;
// in the other modes and fields it is an ordinary entry key.
Reaction BackspaceKey(CommandKeys& m, key::PcKey k) {
  const auto& s = m.session.state;
  // In a paper log, Backspace at the start of the call goes back to the time.
  if (Writelog(m) && s.entry.currentField == EntryField::CALL && s.entry.cursorPos == 1)
    return EditContactTime(m.session);
  return TypeEntryKey(EntryKeysOf(m.session), k.code);
}

Reaction TimeKey(CommandKeys& m, key::PcKey) {
  return EditContactTime(m.session);
}

// Serves both '-' and '_', so the key works with or without Shift. SendAndLog's own reaction is
// passed on, since it tells the caller whether a contact is to be logged.
Reaction TuNumberKey(CommandKeys& m, key::PcKey) {
  return SendAndLog(m.session, m.cycle, MessageSlot::TU_NUMBER);
}

// Sends the one-character message " whichever of the two quote keys was pressed. The keys differ
// on the air: " is left to the keyer, while ' waits until the message is out.
Reaction RepeatQuoteKey(CommandKeys& m, key::PcKey) {
  SendMessage(m.session, m.cycle, "\"");
  return Reaction::NONE;
}

Reaction AskRepeatKey(CommandKeys& m, key::PcKey) {
  AskRepeat(m.session, m.cycle);
  return Reaction::NONE;
}

// The text is looked up at the key press, so a change made in the message editor is sent from the
// next press on.
Reaction Message14Key(CommandKeys& m, key::PcKey) {
  SendMessage(m.session, m.cycle, m.session.messages.Message(MessageSlot::MESSAGE_14));
  return Reaction::NONE;
}

// `style` is a reference into the session, so the assignment is the change itself and BlueCw sees
// it at the next key. The run mode is left as it is and merely handed on for the display; once the
// style is GOLD, RunModeKey no longer applies.
Reaction ToggleStyleKey(CommandKeys& m, key::PcKey) {
  auto& style = m.session.state.keyer.settings.sendingStyle;
  style = style == SendingStyle::BLUE ? SendingStyle::GOLD : SendingStyle::BLUE;
  ShowSendingStyle(m.session.crt, m.session.state.display.scheme, style,
                   m.session.state.keyer.runMode);
  return Reaction::NONE;
}

// Asks for REFRESH even when nothing was edited, because the editor does not report whether it
// changed the log.
Reaction EditLogKey(CommandKeys& m, key::PcKey) {
  OpenLogEditor(m.session);
  return Reaction::REFRESH;
}

// The paper log is asked for first, so a CW contest typed in from paper gets the contact's time
// and not the message editor. Outside CW the key does nothing in the other modes.
Reaction MessagesOrTimeKey(CommandKeys& m, key::PcKey) {
  auto& s = m.session.state;
  if (Writelog(m)) return EditContactTime(m.session);
  if (Cw(m)) {
    // The help flag is cleared before s.display goes to EditMessages, so the editor finds help
    // marked as closed. The pane blanks row 1 from column 55 to 80, black on black; without the
    // flag, screen and state would disagree afterwards.
    if (s.display.helpShown) {
      s.display.helpShown = false;
      OpenPane(m.session.crt, 55, 1, 80, 1, kBlack, kBlack);
    }
    EditMessages(m.session.platform, m.session.messages, s.display, CallCheckOf(m.session));
  }
  return Reaction::NONE;
}

Reaction SerialUpKey(CommandKeys& m, key::PcKey) {
  StepSentNumber(m.session.crt, m.session.state.contest, m.session.state.counters, Step::kUp);
  return Reaction::NONE;
}
Reaction SerialDownKey(CommandKeys& m, key::PcKey) {
  StepSentNumber(m.session.crt, m.session.state.contest, m.session.state.counters, Step::kDown);
  return Reaction::NONE;
}

// ConfirmExit comes back when the operator stays, so the rest repairs the screen for going on.
// EntryColours comes last because drawing the contacts leaves other colours set, and the next
// typed character would take them.
Reaction ExitKey(CommandKeys& m, key::PcKey) {
  ConfirmExit(m.session);
  ShowRecentContacts(m.session.crt, m.session.state.display.scheme, m.session.qsos);
  m.session.EntryColours();
  return Reaction::NONE;
}

// SEARCH goes to CQ, and whatever else is set goes to SEARCH.
Reaction RunModeKey(CommandKeys& m, key::PcKey) {
  SetRunMode({m.session.crt, m.session.state.display.scheme, m.session.state.keyer},
             m.session.state.keyer.runMode == RunMode::SEARCH ? RunMode::CQ : RunMode::SEARCH);
  return Reaction::NONE;
}

// Home, Left, Right and End share this handler; k.code tells MoveEntryCursor which of them it was.
Reaction CursorKey(CommandKeys& m, key::PcKey k) {
  MoveEntryCursor(m.session.state.entry, k.code);
  return Reaction::NONE;
}

// The last case stands for Alt+0, which holds because just Alt+1, Alt+9 and Alt+0 are bound here.
// A further key bound to this handler would be taken for 0 until it gets its own case.
Reaction SendAsLetterKey(CommandKeys& m, key::PcKey k) {
  const char digit = k.code == key::kAlt1 ? '1' : k.code == key::kAlt9 ? '9' : '0';
  EditSendAsLetter(m.session.crt, m.session.platform.keyboard, m.session.state.display,
                   m.session.state.keyer, digit);
  return Reaction::NONE;
}

// The third argument is false in the practice and true otherwise. The radio follows a change of
// band but is not tuned for a change of mode, and MODE_KEPT is the one result that needs no
// redrawing.
Reaction BandOrModeCommand(CommandKeys& m, key::PcKey k) {
  BandModeKey changed = BandOrModeKey(BandModePanesOf(m.session), k.code, !Practice(m));
  if (changed == BandModeKey::BAND_CHANGED) TuneRadioToBand(m.session);
  return changed != BandModeKey::MODE_KEPT ? Reaction::REFRESH : Reaction::NONE;
}

// The scan codes of F1 to F10 are consecutive, so F1 gives slot 1 and F10 gives slot 10. F11 and
// F12 lie outside that run, and FromNumber would be handed a wrong number for them; they have rows
// and handlers of their own.
Reaction FunctionKeyCommand(CommandKeys& m, key::PcKey k) {
  FunctionKey(m.session, m.cycle, FromNumber<MessageSlot>(k.code - key::kF1 + 1));
  return Reaction::NONE;
}

// A command that only does: nothing of the entry cycle changes.
template <void (*kCommand)(Session&)>
Reaction Just(CommandKeys& m, key::PcKey) {
  // The command is a template argument, so a table row holds a plain function pointer and needs no
  // lambda. Its outcome is dropped: a command that has to ask for REFRESH or LOG needs a handler
  // of its own.
  kCommand(m.session);
  return Reaction::NONE;
}

// A keyer setting's dialog, likewise.
template <void (*kDialog)(Crt&, Keyboard&, const Display&, KeyerState&)>
Reaction KeyerDialog(CommandKeys& m, key::PcKey) {
  // Fits dialogs with exactly these four parameters; EditSendAsLetter takes a digit besides, hence
  // its separate handler.
  kDialog(m.session.crt, m.session.platform.keyboard, m.session.state.display,
          m.session.state.keyer);
  return Reaction::NONE;
}

void EditSentExchangeAndSerial(Session& session) {
  EditSentExchange(session.crt, session.platform.keyboard, session.state.display,
                   session.state.counters);
  // The dialog may have changed the counters, so the number is gone over once more; Step::kNone
  // moves it neither up nor down.
  StepSentNumber(session.crt, session.state.contest, session.state.counters, Step::kNone);
}
// The limit is tested before the step, so simSpeed stops at kFastestCallers and further presses do
// nothing. PracticeSlower mirrors this at kSlowestCallers.
void PracticeFaster(Session& session) {
  if (session.state.practice.simSpeed < kFastestCallers) ++session.state.practice.simSpeed;
}
void PracticeSlower(Session& session) {
  if (session.state.practice.simSpeed > kSlowestCallers) --session.state.practice.simSpeed;
}
void PracticeBandWindow(Session& session) {
  RunPracticeBandWindow(session.platform, session.state.practice);
}
// ChangeSpeed is handed the session's own speedStep. This runs at rest; during a message the keyer
// answers Alt+F9 and Alt+F10 itself, as their rows say.
void SpeedDown(Session& session) {
  ChangeSpeed(session.crt, session.state.display.scheme, session.state.keyer.settings.speedStep,
              Step::kDown);
}
void SpeedUp(Session& session) {
  ChangeSpeed(session.crt, session.state.display.scheme, session.state.keyer.settings.speedStep,
              Step::kUp);
}
void ToggleProvinces(Session& session) {
  ToggleProvincesPane(session.crt, session.state.display, CallCheckOf(session),
                      {session.state.contest, session.score, session.provinces});
}
void ToggleHelpWindow(Session& session) {
  ToggleHelp(session.crt, session.state.display, CallCheckOf(session));
}
// The flag is the direction, false for PgUp and true for PgDn. The rows have no condition, so
// PageHelp is called whether or not help is shown.
void HelpUp(Session& session) {
  PageHelp(session.crt, session.state.display, false);
}
void HelpDown(Session& session) {
  PageHelp(session.crt, session.state.display, true);
}

// A row holds the key, its handler, its condition and its behaviour on the air. Plain and Extended
// keep characters and scan codes apart, since the same number can be either. Plain codes are
// upper-cased before the search, so a row for a letter must be written in upper case or it will
// not be found.
constexpr CommandBinding kCommandKeys[] = {
    {Plain(key::kCtrlD),
     [](CommandKeys& m, key::PcKey) {
       EditContestDate(m.session.platform, m.session.state.display.scheme, m.session.state.contest);
       return Reaction::NONE;
     },
     Writelog, OnAir::kAfter},
    {Plain(key::kBackspace), BackspaceKey, nullptr, OnAir::kKeyer},
    {Plain(key::kCtrlT), TimeKey, Writelog, OnAir::kAfter},
    {Plain(key::kCtrlW), [](CommandKeys&, key::PcKey) { return Reaction::CLEAR; }, nullptr,
     OnAir::kNow},
    {Plain(key::kCtrlEnter),
     [](CommandKeys& m, key::PcKey) {
       // The handler does not log by itself: true becomes LOG, and whoever receives the reaction
       // does the logging. F12 works the same way.
       return LogOnCtrlEnter(m.session) ? Reaction::LOG : Reaction::NONE;
     },
     nullptr, OnAir::kNow},
    {Plain(key::kEnter), [](CommandKeys& m, key::PcKey) { return HandleEnter(m.session, m.cycle); },
     nullptr, OnAir::kKeyer},
    {Plain('"'), RepeatQuoteKey, Cw, OnAir::kKeyer},
    {Plain('\''), RepeatQuoteKey, Cw, OnAir::kAfter},
    {Plain('*'),
     [](CommandKeys& m, key::PcKey) {
       ToggleHalfBaud(m.session.crt, m.session.state.keyer.halfBaud);
       return Reaction::NONE;
     },
     LiveCw, OnAir::kNow},
    {Plain('+'),
     [](CommandKeys& m, key::PcKey) {
       return SendAndLog(m.session, m.cycle, MessageSlot::TU_OWN_CALL);
     },
     nullptr, OnAir::kKeyer},
    {Plain('-'), TuNumberKey, nullptr, OnAir::kKeyer},
    {Plain('_'), TuNumberKey, nullptr, OnAir::kKeyer},
    {Plain('\\'), AskRepeatKey, Cw, OnAir::kKeyer},
    {Plain('|'), AskRepeatKey, Cw, OnAir::kKeyer},
    {Plain('`'), Message14Key, Cw, OnAir::kKeyer},
    {Plain('~'), Message14Key, Cw, OnAir::kKeyer},
    {Plain(key::kCtrlBackspace),
     [](CommandKeys& m, key::PcKey) {
       CycleColourScheme(m.session);
       return Reaction::REFRESH;
     },
     nullptr, OnAir::kNow},
    {Extended(key::kShiftTab), ToggleStyleKey, LiveCw, OnAir::kNow},
    {Extended(key::kCtrlIns), ToggleStyleKey, LiveCw, OnAir::kNow},
    {Extended(key::kAltW),
     [](CommandKeys& m, key::PcKey) {
       // Clears at once, while Ctrl+W returns CLEAR and leaves the clearing to the receiver of the
       // reaction.
       ClearEntry(m.session, m.cycle);
       return Reaction::NONE;
     },
     nullptr, OnAir::kKeyer},
    {Extended(key::kAltE), EditLogKey, HaveContacts, OnAir::kAfter},
    {Extended(key::kUp), EditLogKey, HaveContacts, OnAir::kKeyer},
    {Extended(key::kAltR),
     [](CommandKeys& m, key::PcKey) {
       NotesWindow(m.session.platform, m.session.state.display.scheme, m.session.state.contest,
                   m.session.state.entry.callText);
       return Reaction::NONE;
     },
     nullptr, OnAir::kAfter},
    {Extended(key::kAltT), MessagesOrTimeKey, nullptr, OnAir::kAfter},
    {Extended(key::kAltY),
     [](CommandKeys& m, key::PcKey) {
       // On the air the sending is stopped before this runs, because the row is kStop; the key
       // comes round again afterwards. False means no contact was removed, so nothing is redrawn.
       return DeleteLastContactHere(m.session) ? Reaction::REFRESH : Reaction::NONE;
     },
     HaveContacts, OnAir::kStop},
    {Extended(key::kAltU),
     [](CommandKeys& m, key::PcKey) {
       // Has no HaveContacts condition, unlike Alt+Y, so it can be reached with a count of 0.
       return UndeleteLastContactHere(m.session) ? Reaction::REFRESH : Reaction::NONE;
     },
     nullptr, OnAir::kAfter},
    {Extended(key::kAltI), Just<IncreaseReceivedNumber>, nullptr, OnAir::kNow},
    {Extended(key::kAltP), Just<ToggleProvinces>, nullptr, OnAir::kNow},
    {Extended(key::kAltA), KeyerDialog<EditAutoCqPause>, LiveCw, OnAir::kAfter},
    {Extended(key::kAltS), KeyerDialog<EditSpeed>, LiveCw, OnAir::kAfter},
    {Extended(key::kAltD), Just<ShowEarlierContacts>, HaveContacts, OnAir::kNow},
    {Extended(key::kAltH), Just<ToggleHelpWindow>, nullptr, OnAir::kNow},
    {Extended(key::kAltJ), SerialUpKey, nullptr, OnAir::kNow},
    {Extended(key::kCtrlPgUp), SerialUpKey, nullptr, OnAir::kNow},
    // as the help window names it
    {Extended(key::kAltPgUp), SerialUpKey, nullptr, OnAir::kNow},
    {Extended(key::kCtrlPgDn), SerialDownKey, nullptr, OnAir::kNow},
    {Extended(key::kAltPgDn), SerialDownKey, nullptr, OnAir::kNow},
    {Extended(key::kAltK),
     [](CommandKeys& m, key::PcKey) {
       return RunKeyboardSender(m.session, m.cycle, {ConfirmExit});
     },
     LiveCw, OnAir::kAfter},
    {Extended(key::kAltL), KeyerDialog<EditPttDelay>, LiveCw, OnAir::kAfter},
    {Extended(key::kAltQ), ExitKey, nullptr, OnAir::kStop},
    {Extended(key::kAltX), ExitKey, nullptr, OnAir::kStop},
    {Extended(key::kAltC), RunModeKey, BlueCw, OnAir::kNow},
    {Extended(key::kF11), RunModeKey, BlueCw, OnAir::kNow},
    {Extended(key::kAltN), Just<EditSentExchangeAndSerial>, nullptr, OnAir::kAfter},
    {Extended(key::kHome), CursorKey, nullptr, OnAir::kKeyer},
    {Extended(key::kLeft), CursorKey, nullptr, OnAir::kKeyer},
    {Extended(key::kRight), CursorKey, nullptr, OnAir::kKeyer},
    {Extended(key::kEnd), CursorKey, nullptr, OnAir::kKeyer},
    {Extended(key::kPgUp), Just<HelpUp>, nullptr, OnAir::kNow},
    {Extended(key::kPgDn), Just<HelpDown>, nullptr, OnAir::kNow},
    {Extended(key::kIns),
     [](CommandKeys& m, key::PcKey) {
       SendAndGoToExchange(m.session, m.cycle, false);
       return Reaction::NONE;
     },
     nullptr, OnAir::kKeyer},
    {Extended(key::kDel),
     [](CommandKeys& m, key::PcKey) {
       DeleteAtCursor(m.session.crt, m.session.state.display, CallCheckOf(m.session));
       return Reaction::NONE;
     },
     nullptr, OnAir::kKeyer},
    {Extended(key::kAltG), Just<PracticeBandWindow>, Practice, OnAir::kAfter},
    {Extended(key::kAltF),
     [](CommandKeys& m, key::PcKey) { return RunBandMap(m.session, m.cycle); }, Operating,
     OnAir::kAfter},
    {Extended(key::kAltO), Just<SendSpot>, Operating, OnAir::kAfter},
    {Extended(key::kAltZ), Just<ShowPracticeScoreWindow>, Practice, OnAir::kAfter},
    {Extended(key::kCtrlF9), Just<PracticeFaster>, Practice, OnAir::kNow},
    {Extended(key::kCtrlF10), Just<PracticeSlower>, Practice, OnAir::kNow},
    {Extended(key::kAltF9), Just<SpeedDown>, LiveCw, OnAir::kKeyer},
    {Extended(key::kAltF10), Just<SpeedUp>, LiveCw, OnAir::kKeyer},
    {Extended(key::kAlt1), SendAsLetterKey, LiveCw, OnAir::kAfter},
    {Extended(key::kAlt9), SendAsLetterKey, LiveCw, OnAir::kAfter},
    {Extended(key::kAlt0), SendAsLetterKey, LiveCw, OnAir::kAfter},
    {Extended(key::kF12),
     [](CommandKeys& m, key::PcKey) {
       return SwitchFieldOrLog(m.session) ? Reaction::LOG : Reaction::NONE;
     },
     nullptr, OnAir::kNow},
    {Extended(key::kAltV), BandOrModeCommand, nullptr, OnAir::kStop},
    {Extended(key::kAltF1), BandOrModeCommand, nullptr, OnAir::kStop},
    {Extended(key::kAltB), BandOrModeCommand, nullptr, OnAir::kStop},
    {Extended(key::kAltF2), BandOrModeCommand, nullptr, OnAir::kStop},
    {Extended(key::kAltM), BandOrModeCommand, nullptr, OnAir::kStop},
    {Extended(key::kCtrlF2), BandOrModeCommand, nullptr, OnAir::kStop},
    {Extended(key::kCtrlF1), BandOrModeCommand, nullptr, OnAir::kStop},
    {Extended(FunctionKeyScan(1)), FunctionKeyCommand, Cw, OnAir::kKeyer},
    {Extended(FunctionKeyScan(2)), FunctionKeyCommand, Cw, OnAir::kKeyer},
    {Extended(FunctionKeyScan(3)), FunctionKeyCommand, Cw, OnAir::kKeyer},
    {Extended(FunctionKeyScan(4)), FunctionKeyCommand, Cw, OnAir::kKeyer},
    {Extended(FunctionKeyScan(5)), FunctionKeyCommand, Cw, OnAir::kKeyer},
    {Extended(FunctionKeyScan(6)), FunctionKeyCommand, Cw, OnAir::kKeyer},
    {Extended(FunctionKeyScan(7)), FunctionKeyCommand, Cw, OnAir::kKeyer},
    {Extended(FunctionKeyScan(8)), FunctionKeyCommand, Cw, OnAir::kKeyer},
    {Extended(FunctionKeyScan(9)), FunctionKeyCommand, Cw, OnAir::kKeyer},
    {Extended(FunctionKeyScan(10)), FunctionKeyCommand, Cw, OnAir::kKeyer},
};

}  // namespace

// Returns NONE in every case, because the caller is in the middle of a message: a kNow command
// hands its reaction to FinishEntryNow instead, and the waiting kinds have not run yet.
Reaction CommandKeyWhileOnAir(Session& session, EntryCycle& cycle, key::PcKey k) {
  CommandKeys m{session, cycle};
  // Extended codes are scan codes and must stay as they are: Ctrl+F4 is 97, the number of 'a', and
  // upper-casing would make it 65, which is F7.
  if (!k.extended) k.code = key::UpperCase(k.code);
  const CommandBinding* binding = Find(kCommandKeys, m, k);
  // A key without a row is dropped here and not typed, unlike in CommandKey, because the keyer has
  // already taken the entry's characters.
  if (!binding) return Reaction::NONE;
  auto& keyer = session.state.keyer;
  switch (binding->column) {
    case OnAir::kKeyer:
      break;
    case OnAir::kNow:
      // The command runs while the message is still going out, so a row marked kNow must not open
      // a window or wait for a key.
      FinishEntryNow(session, cycle, binding->run(m, k));
      break;
    case OnAir::kAfter:
      // A repeated CQ would never let it come.
      if (keyer.autoCqActive) keyer.stopRequested = true;
      // There is one slot, so the latest key wins: Alt+E followed by Alt+N during the same message
      // leaves Alt+N.
      cycle.keyAfterMessage = k;
      break;
    case OnAir::kStop:
      // The key is stored after StopTheAir, which is given the cycle as well; keep this order, so
      // that nothing done to the cycle there can touch the waiting key.
      StopTheAir({session.crt, session.state.display.scheme, session.state.keyer},
                 session.platform.speaker, cycle);
      cycle.keyAfterMessage = k;
      break;
  }
  return Reaction::NONE;
}

// The table comes before typing, so a character with a row that applies runs its command and does
// not land in the entry. Backspace has a row too, and its handler calls TypeEntryKey itself.
Reaction CommandKey(Session& session, EntryCycle& cycle, key::PcKey k) {
  CommandKeys m{session, cycle};
  if (!k.extended) k.code = key::UpperCase(k.code);
  if (const CommandBinding* binding = Find(kCommandKeys, m, k)) return binding->run(m, k);
  // Letters arrive here in upper case already, so 'w' is entered as 'W'. The test for extended
  // keys matters when a row does not apply: F7 outside CW has the scan code 65 and would otherwise
  // be typed as 'A'.
  if (!k.extended && IsEntryKey(k.code)) return TypeEntryKey(EntryKeysOf(session), k.code);
  return Reaction::NONE;
}

}  // namespace olm
