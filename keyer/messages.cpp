#include "keyer/messages.h"

#include <string>

#include "base/entry_completeness.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "entry/typed_call.h"
#include "keyer/closing.h"
#include "keyer/keyer.h"
#include "keyer/keyer_dialogs.h"
#include "panes/help_window.h"
#include "panes/keyer_status.h"
#include "platform/pc_keys.h"
#include "refdata/dxcc.h"

namespace olm {

namespace {

constexpr std::size_t kMessageBuffer = 255;
constexpr int kSpeedShift = 6;  // the steps of "+", "-" and half-baud

bool IsMorse(char c) {
  return c == '"' || (c >= '/' && c <= 'Z');
}

// Whom a message speaks of: the station on the entry line, or the contact
// logged last, whose closing message goes out while the next one is typed.
enum class Subject { kEntry, kLastContact };

// What "#" sends: the number of this contact while the entry holds anything,
// else the number sent to the contact logged last; 0, 1 and 9 as chosen.
std::string SentNumberText(const ProgramState& s, Subject subject) {
  bool entryTyped =
      subject == Subject::kEntry && (!s.entry.callText.Empty() || !s.entry.exchangeText.Empty());
  std::string number =
      (entryTyped ? s.counters.sentExchange.Str() : s.entry.lastSentNumber.Str()).substr(0, 9);
  for (char& c : number) {
    if (c == '0') c = s.keyer.settings.zeroSentAs;
    if (c == '1') c = s.keyer.settings.oneSentAs;
    if (c == '9') c = s.keyer.settings.nineSentAs;
  }
  return number;
}

// "$" and "#" get their texts right after them; the marks stay, and what is
// inserted is looked at too.
void ExpandMarks(const ProgramState& s, Subject subject, std::string& buffer) {
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    if (buffer[i] == '$') buffer.insert(i + 1, s.contest.ownCall.Str());
    if (buffer[i] == '#') buffer.insert(i + 1, SentNumberText(s, subject));
  }
  if (buffer.size() > kMessageBuffer) buffer.resize(kMessageBuffer);
}

// A CQ or an own-call message tells which way the contact runs.
void NoteMessageKind(Logger& lg, EntryCycle& cycle, std::string_view text) {
  auto& s = lg.state;
  if (text.find("TEST") != std::string_view::npos) {
    s.keyer.exchangeState = ExchangeState::CQ_SENT;
    cycle.caller.callerCall = "";
    SetRunMode(lg, RunMode::CQ);
    PlaceEntryCursor(lg);
    if (s.entry.callText.Empty()) cycle.sentCount = 0;
  } else if (text.find("DE") != std::string_view::npos) {
    SetRunMode(lg, RunMode::SEARCH);
    PlaceEntryCursor(lg);
    cycle.sentCount = 1;
  }
}

void SendTyped(Logger& lg, Keyer& keyer, Subject subject, std::string& buffer, bool pollKeys) {
  auto& s = lg.state;
  // A contact closed while this message goes out is still what it is about:
  // from then on "@" is the call it was logged with.
  const int loggedBefore = lg.qsos.QsoCount();
  auto station = [&]() -> std::string_view {
    bool closed = subject == Subject::kLastContact || lg.qsos.QsoCount() != loggedBefore;
    return closed || s.entry.callText.Empty() ? s.entry.lastCall.View() : s.entry.callText.View();
  };
  // The plain words after the first: half-baud goes six steps faster than the
  // operator's speed as it stands, so a speed key pressed meanwhile holds.
  auto wordStep = [&s]() -> std::uint8_t {
    std::uint8_t step = s.keyer.settings.speedStep;
    return s.keyer.halfBaud && step > kSpeedShift ? step - kSpeedShift : step;
  };
  for (std::size_t i = 0; i < buffer.size() && !s.keyer.stopRequested; ++i) {
    char c = buffer[i];
    char next = i + 1 < buffer.size() ? buffer[i + 1] : '\0';
    if (c == ' ') {
      keyer.current = s.keyer.settings.speedStep;
      keyer.Wait(2 * lg.speeds.unitDelay[keyer.current]);
      if (next != '+' && next != '-') keyer.current = wordStep();
    } else if (c == '@') {
      // Read afresh for each character: a correction typed meanwhile goes out.
      for (std::size_t k = 0; k < station().size() && !s.keyer.stopRequested; ++k)
        keyer.SendCharacter(station()[k], pollKeys);
    } else if (c == '#' || c == '$') {
      if (i > 0 && buffer[i - 1] == ' ') keyer.current = s.keyer.settings.speedStep;
    } else if (c == '+') {
      keyer.current = keyer.current > kSpeedShift ? keyer.current - kSpeedShift : 1;
    } else if (c == '-') {
      keyer.current =
          keyer.current <= kSpeedCount - kSpeedShift ? keyer.current + kSpeedShift : kSpeedCount;
    } else if (IsMorse(c)) {
      keyer.SendCharacter(c, pollKeys);
      if (next == ' ') keyer.current = s.keyer.settings.speedStep;
    }
  }
}

void Send(Logger& lg, EntryCycle& cycle, std::string_view text, bool pollKeys, Subject subject) {
  auto& s = lg.state;
  std::string buffer(text.substr(0, kMessageBuffer));
  // A paper log is typed in after the event: nothing goes on the air.
  if (buffer.empty() || s.contest.loggingMode == LoggingMode::WRITELOG) return;
  Keyer keyer(lg, cycle);
  keyer.Ptt(true);
  keyer.Wait(s.keyer.pttDelayUnits);
  NoteMessageKind(lg, cycle, buffer);
  s.keyer.pendingCommand = PendingCommand::NONE;
  ExpandMarks(s, subject, buffer);
  SendTyped(lg, keyer, subject, buffer, pollKeys);
  lg.platform.speaker.NoSound();
  // A queued message, or the closing message of a contact closed meanwhile,
  // follows without dropping PTT; a queued Enter in GOLD sends nothing, so
  // PTT drops.
  bool followed =
      cycle.closing.message.has_value() || (s.keyer.pendingCommand != PendingCommand::NONE &&
                                            !(s.keyer.pendingCommand == PendingCommand::ENTER &&
                                              s.keyer.settings.sendingStyle == SendingStyle::GOLD));
  if (!followed) keyer.Ptt(false);
}

}  // namespace

void SendMessage(Logger& lg, EntryCycle& cycle, std::string_view text, bool pollKeys) {
  Send(lg, cycle, text, pollKeys, Subject::kEntry);
}

void SendClosingMessage(Logger& lg, EntryCycle& cycle, std::string_view text) {
  Send(lg, cycle, text, true, Subject::kLastContact);
}

std::optional<ClosingMessage> EnterClosing(const Logger& lg, const EntryCycle& cycle) {
  const auto& s = lg.state;
  const EntryFill fill = EntryCompleteness(lg.state);
  if (!fill.CallAndExchange()) return std::nullopt;
  const bool cq = fill.runMode == RunMode::CQ;
  if (s.keyer.settings.sendingStyle != SendingStyle::BLUE || s.contest.mode != Mode::CW) {
    if (cq) return ClosingMessage{.message = {}, .stateAfter = ExchangeState::CONTACT_CLOSED};
    return ClosingMessage{};
  }
  // BLUE logs on the second exchange.
  if (cycle.sentCount == 0) return std::nullopt;
  if (cq)
    return ClosingMessage{.message = MessageSlot::TU_OWN_CALL,
                          .stateAfter = ExchangeState::CONTACT_CLOSED};
  return ClosingMessage{.message = MessageSlot::EXCHANGE, .stateAfter = ExchangeState::REPORT_SENT};
}

namespace {

// What BLUE keys on Enter; GOLD only moves the cursor and logs.
struct EnterKeying {
  Logger& lg;
  EntryCycle& cycle;
  bool blue;

  void Send(MessageSlot message) const { SendMessage(lg, cycle, lg.messages.Message(message)); }
};

// Call and exchange typed: the contact closes, unless BLUE has yet to key
// `first` (and move on to `after`).
void CloseOrKey(const EnterKeying& k, MessageSlot first, std::optional<ExchangeState> after) {
  auto& count = k.cycle.sentCount;
  if (auto closing = EnterClosing(k.lg, k.cycle)) {
    count = k.blue ? count + 1 : 2;
    CloseContact(k.lg, k.cycle, *closing);
    return;
  }
  k.Send(first);
  if (after) k.lg.state.keyer.exchangeState = *after;
  ++count;
}

void EnterSearching(Typed typed, const EnterKeying& k) {
  Logger& lg = k.lg;
  auto& s = lg.state;
  auto& count = k.cycle.sentCount;
  switch (typed) {
    case Typed::NOTHING:
      if (k.blue) {
        k.Send(MessageSlot::OWN_CALL);
        count = 0;
      }
      break;
    case Typed::CALL_ONLY:
      MoveToExchangeField(lg);
      if (k.blue) {
        k.Send(MessageSlot::OWN_CALL);
        ++count;
        s.keyer.exchangeState = ExchangeState::OWN_CALL_SENT;
      }
      break;
    case Typed::EXCHANGE_ONLY:
      s.entry.currentField = EntryField::CALL;
      s.entry.cursorPos = 1;
      if (k.blue) {
        k.Send(MessageSlot::OWN_CALL);
        ++count;
      }
      break;
    case Typed::CALL_AND_EXCHANGE:
      if (!ValidateCall(lg)) break;
      if (s.entry.currentField == EntryField::CALL) ResolveTypedCall(lg);
      CloseOrKey(k, MessageSlot::OWN_CALL, ExchangeState::OWN_CALL_SENT);
      break;
  }
}

void EnterRunning(Typed typed, const EnterKeying& k) {
  Logger& lg = k.lg;
  auto& s = lg.state;
  auto& count = k.cycle.sentCount;
  switch (typed) {
    case Typed::NOTHING:
      if (k.blue) {
        k.Send(MessageSlot::CQ);
        count = 0;
        s.keyer.exchangeState = ExchangeState::CQ_SENT;
      }
      break;
    case Typed::CALL_ONLY: {
      const bool dupe = s.entry.dupeFlag;
      std::string dupeText =
          s.entry.callText.Str() + " " + lg.messages.Message(MessageSlot::WORKED_BEFORE);
      MoveToExchangeField(lg);
      if (k.blue) {
        if (dupe) {
          SendMessage(lg, k.cycle, dupeText);
          s.keyer.exchangeState = ExchangeState::IDLE;
        } else {
          k.Send(MessageSlot::INS);
          ++count;
          s.keyer.exchangeState = ExchangeState::EXCHANGE_SENT;
        }
      }
      break;
    }
    case Typed::EXCHANGE_ONLY:
      s.entry.currentField = EntryField::CALL;
      s.entry.cursorPos = static_cast<std::uint8_t>(s.entry.callText.Length() + 1);
      if (k.blue) {
        k.Send(MessageSlot::INS);
        ++count;
        s.keyer.exchangeState = ExchangeState::OWN_CALL_SENT;
      }
      break;
    case Typed::CALL_AND_EXCHANGE:
      if (!ValidateCall(lg)) break;
      CloseOrKey(k, MessageSlot::INS, std::nullopt);
      break;
  }
}

}  // namespace

void HandleEnter(Logger& lg, EntryCycle& cycle) {
  auto& s = lg.state;
  const EnterKeying keying{
      .lg = lg,
      .cycle = cycle,
      .blue = s.keyer.settings.sendingStyle == SendingStyle::BLUE && s.contest.mode == Mode::CW};
  // The cursor moves before a message goes out, so that what is heard
  // meanwhile is typed into the field it belongs to.
  const EntryFill fill = EntryCompleteness(s);
  if (fill.runMode == RunMode::CQ)
    EnterRunning(fill.typed, keying);
  else
    EnterSearching(fill.typed, keying);
  if (!s.entry.exchangeText.Empty()) s.entry.exchangeUntouched = false;
}

void RunAutoCq(Logger& lg, EntryCycle& cycle) {
  auto& s = lg.state;
  auto& keyboard = lg.platform.keyboard;
  s.keyer.autoCqActive = true;
  ShowAutoCq(lg, true);
  SetRunMode(lg, RunMode::CQ);
  while (!s.keyer.stopRequested) {
    SendMessage(lg, cycle, lg.messages.Message(MessageSlot::AUTO_CQ));
    // The pause in 100 steps, each ending with the clock; keys are taken as
    // they come, so the wait sleeps rather than polls.
    std::int64_t due = lg.platform.clock.MonotonicMs();
    for (int step = 0; step < 100 && !s.keyer.stopRequested; ++step) {
      due += s.keyer.autoCqPauseUnits;
      while (!s.keyer.stopRequested && keyboard.WaitForKey(due)) {
        key::PcKey k = ReadPcKey(keyboard);
        if (k.extended) {
          if (k.code == key::kUp) ChangeSpeed(lg, Step::kUp);
          if (k.code == key::kDown) ChangeSpeed(lg, Step::kDown);
          continue;
        }
        std::uint8_t code = key::UpperCase(k.code);
        if (code == key::kEsc) {
          s.keyer.stopRequested = true;
        } else if (code == '*') {
          ToggleHalfBaud(lg);
        } else if (code == key::kBackspace || code == key::kTab || code == key::kEnter ||
                   (code >= ' ' && code <= 'Z')) {
          // Typing a call stops the CQs and starts the entry.
          s.keyer.stopRequested = true;
          ApplyReaction(lg, TypeEntryKey(lg, code));
        }
      }
      ClockTick(lg);
    }
  }
  s.keyer.autoCqActive = false;
  ShowAutoCq(lg, false);
}

void RunKeyboardSender(Logger& lg, EntryCycle& cycle, const KeyboardSenderCommands& commands) {
  auto& s = lg.state;
  auto& keyboard = lg.platform.keyboard;
  auto& clock = lg.platform.clock;
  auto send = [&](MessageSlot message) {
    SendMessage(lg, cycle, lg.messages.Message(message), false);
  };
  Keyer(lg, cycle).Ptt(true);
  ShowKeyboardSenderLabel(lg, true);
  for (bool leave = false; !leave;) {
    // Awake for each second of the clock, or at once for a key.
    DateTime now = clock.Now();
    if (!keyboard.WaitForKey(clock.MonotonicMs() + (100 - now.hundredths) * 10)) {
      ClockTick(lg);
      continue;
    }
    ClockTick(lg);
    key::PcKey k = ReadPcKey(keyboard);
    s.keyer.stopRequested = false;
    if (k.extended) {
      switch (k.code) {
        case key::kAltH:
          ToggleHelp(lg);
          break;
        case key::kPgUp:
        case key::kPgDn:
          if (s.display.helpShown) PageHelp(lg, k.code == key::kPgDn, 30, 15);
          break;
        case key::kAltK:
          leave = true;
          break;
        case key::kAltQ:
        case key::kAltX:
          commands.confirmExit(lg);
          break;
        case key::kUp:
        case key::kAltF10:
          ChangeSpeed(lg, Step::kUp);
          break;
        case key::kDown:
        case key::kAltF9:
          ChangeSpeed(lg, Step::kDown);
          break;
        default:
          if (k.code >= key::kF1 && k.code < key::kF10)
            send(FromNumber<MessageSlot>(k.code - key::kF1 + 1));
          break;
      }
      continue;
    }
    std::uint8_t code = key::UpperCase(k.code);
    switch (code) {
      case key::kEnter:
        SendMessage(lg, cycle, "DE $", false);
        break;
      case key::kCtrlS:
        s.keyer.soundOn = !s.keyer.soundOn;
        break;
      case key::kEsc:
        s.keyer.stopRequested = true;
        lg.platform.speaker.NoSound();
        break;
      case ' ':
        Keyer(lg, cycle).Wait(6 * lg.speeds.unitDelay[s.keyer.settings.speedStep]);
        break;
      case '+':
      case '=':
        send(MessageSlot::TU_OWN_CALL);
        if (EntryCompleteness(lg.state).CallAndExchange() && !s.keyer.stopRequested) {
          cycle.result = MainLoopResult::LOG;
          leave = true;
        }
        break;
      case '-':
      case '_':
        send(MessageSlot::TU_NUMBER);
        break;
      case '\\':
      case '|':
        send(MessageSlot::QUESTION);
        break;
      case '`':
      case '~':
        send(MessageSlot::MESSAGE_14);
        break;
      default:
        if (code >= '"' && code <= 'Z') Keyer(lg, cycle).SendCharacterUnpolled(code);
        break;
    }
  }
  Keyer(lg, cycle).Ptt(false);
  ShowKeyboardSenderLabel(lg, false);
}

}  // namespace olm
