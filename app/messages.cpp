#include "app/messages.h"
#include "app/session_parts.h"

#include <string>

#include "app/keys_while_sending.h"
#include "base/entry_completeness.h"
#include "console/pc_keys.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "entry/typed_call.h"
#include "keyer/closing.h"
#include "keyer/command_queue.h"
#include "keyer/keyer.h"
#include "keyer/keyer_dialogs.h"
#include "panes/keyer_status.h"
#include "platform/setting_line.h"
#include "refdata/dxcc.h"

namespace olm {

namespace {

constexpr std::size_t kMessageBuffer = 255;
constexpr int kSpeedShift = 6;  // the steps of "+", "-" and half-baud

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
void NoteMessageKind(const KeyerShown& shown, const EntryLine& entry, EntryCycle& cycle,
                     std::string_view text) {
  if (text.find("TEST") != std::string_view::npos) {
    shown.keyer.exchangeState = ExchangeState::CQ_SENT;
    cycle.caller.callerCall = "";
    SetRunMode(shown, RunMode::CQ);
    PlaceEntryCursor(shown.crt, entry);
    if (entry.callText.Empty()) cycle.sentCount = 0;
  } else if (text.find("DE") != std::string_view::npos) {
    SetRunMode(shown, RunMode::SEARCH);
    PlaceEntryCursor(shown.crt, entry);
    cycle.sentCount = 1;
  }
}

// The message's rules on the plan: the marks move the speed in force, "@" is
// the station as the keys have left it, read afresh for each character.
void KeyTyped(const SpeedTable& speeds, Keyer& keyer, KeyingPlan& plan, const std::string& buffer,
              bool pollKeys) {
  const auto& units = speeds.unitDelay;
  // The plain words after the first: half-baud goes six steps faster than the
  // operator's speed as it stands, so a speed key pressed meanwhile holds.
  auto wordStep = [&plan]() -> std::uint8_t {
    std::uint8_t step = plan.In().speedStep;
    return plan.In().halfBaud && step > kSpeedShift ? step - kSpeedShift : step;
  };
  for (std::size_t i = 0; i < buffer.size() && !plan.In().stop; ++i) {
    char c = buffer[i];
    char next = i + 1 < buffer.size() ? buffer[i + 1] : '\0';
    if (c == ' ') {
      plan.SetCurrent(plan.In().speedStep);
      keyer.SendWordGap(plan, units[plan.Current()], 2);
      if (next != '+' && next != '-') plan.SetCurrent(wordStep());
    } else if (c == '@') {
      // Read afresh for each character: a correction typed meanwhile goes out.
      for (std::size_t k = 0; k < plan.In().station.size() && !plan.In().stop; ++k)
        keyer.SendCharacter(plan, plan.In().station[k], pollKeys);
    } else if (c == '#' || c == '$') {
      if (i > 0 && buffer[i - 1] == ' ') plan.SetCurrent(plan.In().speedStep);
    } else if (c == '+') {
      plan.SetCurrent(plan.Current() > kSpeedShift ? plan.Current() - kSpeedShift : 1);
    } else if (c == '-') {
      plan.SetCurrent(plan.Current() <= kSpeedCount - kSpeedShift ? plan.Current() + kSpeedShift
                                                                  : kSpeedCount);
    } else if (KeyedAsMorse(c)) {
      keyer.SendCharacter(plan, c, pollKeys);
      if (next == ' ') plan.SetCurrent(plan.In().speedStep);
    }
  }
}

// A queued message, or the closing message of a contact closed meanwhile,
// follows without dropping PTT; a queued Enter in GOLD sends nothing, so PTT
// drops.
bool Followed(const ProgramState& s, const EntryCycle& cycle) {
  return cycle.closing.message.has_value() ||
         (s.keyer.pendingCommand != PendingCommand::NONE &&
          !(s.keyer.pendingCommand == PendingCommand::ENTER &&
            s.keyer.settings.sendingStyle == SendingStyle::GOLD));
}

void Send(Session& session, EntryCycle& cycle, std::string_view text, bool pollKeys,
          Subject subject) {
  auto& s = session.state;
  const std::string typed(text.substr(0, kMessageBuffer));
  // A paper log is typed in after the event: nothing goes on the air.
  if (typed.empty() || s.contest.loggingMode == LoggingMode::WRITELOG) return;
  // Expanded before PTT: the whole message goes to the keying at once.
  std::string buffer = typed;
  ExpandMarks(s, subject, buffer);
  // A contact closed while this message goes out is still what it is about:
  // from then on "@" is the call it was logged with, whatever is logged
  // after it.
  const int loggedBefore = session.qsos.QsoCount();
  std::string closedCall = subject == Subject::kLastContact ? s.entry.lastCall.Str() : "";
  auto station = [&]() -> std::string_view {
    if (closedCall.empty() && session.qsos.QsoCount() > loggedBefore)
      closedCall = Trimmed(ReadStoredContact(session.qsos.Contact(loggedBefore + 1)).call);
    if (!closedCall.empty()) return closedCall;
    return s.entry.callText.Empty() ? s.entry.lastCall.View() : s.entry.callText.View();
  };
  const std::uint16_t pttDelay = s.keyer.pttDelayUnits;
  Keyer keyer(KeyingPartsOf(session.platform, session.morse, session.speeds, session.state.keyer),
              KeysWhileSending(session, cycle), [&session] { ClockTick(EntryClockOf(session)); });
  keyer.Key(
      [&](KeyingPlan& plan) {
        plan.Ptt(true);
        plan.Wait(pttDelay, false);
        plan.Then([&] {
          NoteMessageKind({session.crt, s.display.scheme, s.keyer}, s.entry, cycle, typed);
          DropQueuedCommand(s.keyer);
        });
        KeyTyped(session.speeds, keyer, plan, buffer, pollKeys);
        if (!plan.In().pttStays) plan.Ptt(false);
      },
      [&](KeyingInputs& in) {
        in.station = station();
        in.pttStays = Followed(s, cycle);
      });
  session.platform.speaker.NoSound();
}

}  // namespace

void SendMessage(Session& session, EntryCycle& cycle, std::string_view text, bool pollKeys) {
  Send(session, cycle, text, pollKeys, Subject::kEntry);
}

void SendClosingMessage(Session& session, EntryCycle& cycle, std::string_view text) {
  Send(session, cycle, text, true, Subject::kLastContact);
}

namespace {

// What BLUE keys on Enter; GOLD only moves the cursor and logs.
struct EnterKeying {
  Session& session;
  EntryCycle& cycle;
  bool blue;

  void Send(MessageSlot message) const {
    SendMessage(session, cycle, session.messages.Message(message));
  }
};

// Call and exchange typed: the contact closes, unless BLUE has yet to key
// `first` (and move on to `after`).
Reaction CloseOrKey(const EnterKeying& k, MessageSlot first, std::optional<ExchangeState> after) {
  auto& count = k.cycle.sentCount;
  const ProgramState& s = k.session.state;
  if (auto closing =
          EnterClosing(EntryCompleteness(s.entry, s.keyer.runMode), s.keyer.settings.sendingStyle,
                       s.contest.mode, k.cycle.sentCount)) {
    count = k.blue ? count + 1 : 2;
    return CloseContact({k.session.crt, s.display.scheme, k.session.state.keyer}, s.contest,
                        k.cycle, *closing);
  }
  k.Send(first);
  if (after) k.session.state.keyer.exchangeState = *after;
  ++count;
  return Reaction::NONE;
}

Reaction EnterSearching(Typed typed, const EnterKeying& k) {
  Session& session = k.session;
  auto& s = session.state;
  auto& count = k.cycle.sentCount;
  switch (typed) {
    case Typed::NOTHING:
      if (k.blue) {
        k.Send(MessageSlot::OWN_CALL);
        count = 0;
      }
      break;
    case Typed::CALL_ONLY:
      MoveToExchangeField(TypedCallOf(session));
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
      if (!ValidateCall(session.crt, session.state.display.scheme, session.state.entry)) break;
      if (s.entry.currentField == EntryField::CALL) ResolveTypedCall(TypedCallOf(session));
      return CloseOrKey(k, MessageSlot::OWN_CALL, ExchangeState::OWN_CALL_SENT);
  }
  return Reaction::NONE;
}

Reaction EnterRunning(Typed typed, const EnterKeying& k) {
  Session& session = k.session;
  auto& s = session.state;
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
          s.entry.callText.Str() + " " + session.messages.Message(MessageSlot::WORKED_BEFORE);
      MoveToExchangeField(TypedCallOf(session));
      if (k.blue) {
        if (dupe) {
          SendMessage(session, k.cycle, dupeText);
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
      if (!ValidateCall(session.crt, session.state.display.scheme, session.state.entry)) break;
      return CloseOrKey(k, MessageSlot::INS, std::nullopt);
  }
  return Reaction::NONE;
}

}  // namespace

Reaction HandleEnter(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  const EnterKeying keying{
      .session = session,
      .cycle = cycle,
      .blue = s.keyer.settings.sendingStyle == SendingStyle::BLUE && s.contest.mode == Mode::CW};
  // The cursor moves before a message goes out, so that what is heard
  // meanwhile is typed into the field it belongs to.
  const EntryFill fill = EntryCompleteness(s.entry, s.keyer.runMode);
  const Reaction reaction = fill.runMode == RunMode::CQ ? EnterRunning(fill.typed, keying)
                                                        : EnterSearching(fill.typed, keying);
  if (!s.entry.exchangeText.Empty()) s.entry.exchangeUntouched = false;
  return reaction;
}

void RunAutoCq(Session& session, EntryCycle& cycle) {
  auto& s = session.state;
  auto& keyboard = session.platform.keyboard;
  s.keyer.autoCqActive = true;
  ShowAutoCq(session.crt, true);
  SetRunMode({session.crt, session.state.display.scheme, session.state.keyer}, RunMode::CQ);
  const KeysBetweenUnits keys = KeysWhileSending(session, cycle);
  while (!s.keyer.stopRequested) {
    SendMessage(session, cycle, session.messages.Message(MessageSlot::AUTO_CQ));
    // The pause in 100 steps, each ending with the clock; keys are taken as
    // they come, as while the CQ is on the air, so the wait sleeps rather
    // than polls.
    std::int64_t due = session.platform.clock.MonotonicMs();
    for (int step = 0; step < 100 && !s.keyer.stopRequested; ++step) {
      due += s.keyer.autoCqPauseUnits;
      while (!s.keyer.stopRequested && !cycle.keyAfterMessage && keyboard.WaitForKey(due))
        keys.showChanges(keys.handleKey());
      ClockTick(EntryClockOf(session));
    }
  }
  s.keyer.autoCqActive = false;
  ShowAutoCq(session.crt, false);
}

}  // namespace olm
