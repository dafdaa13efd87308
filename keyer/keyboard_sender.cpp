/*
 * Runs a loop in which keys go on the air as they are typed, with PTT on from start to end. Each
 * key is looked up in one of two tables, by whether it is extended, and what no table lists may
 * still be a message key or a Morse character. The handlers work on the shared session and answer
 * with a Reaction: LEAVE ends the loop, and LOG is passed on through the cycle's result.
 */
#include "keyer/keyboard_sender.h"

#include "base/entry_completeness.h"
#include "base/enum_number.h"
#include "console/pc_keys.h"
#include "entry/entry_clock.h"
#include "keyer/keyer.h"
#include "keyer/messages.h"
#include "panes/help_window.h"
#include "panes/keyer_status.h"

namespace olm {

namespace {

// Carries all that a handler needs, because the tables hold plain function pointers and their
// lambdas can capture nothing.
struct Sender {
  Session& session;
  EntryCycle& cycle;
  const KeyboardSenderCommands& commands;

  void Send(MessageSlot message) {
    SendMessage(session, cycle, session.messages.Message(message), false);
  }
};

// A key of the keyboard sender and what it does; the reaction says whether the
// sender ends, and whether with the contact logged.
struct SenderBinding {
  // A scan code in kExtendedKeys, an upper-cased character in kPlainKeys.
  std::uint8_t code;
  Reaction (*run)(Sender&);
};

// Makes a separate function for each slot, as the table's pointer has no room for an argument.
template <MessageSlot message>
Reaction SendSlot(Sender& sender) {
  sender.Send(message);
  return Reaction::NONE;
}

Reaction SpeedUp(Sender& sender) {
  ChangeSpeed(sender.session.crt, sender.session.state.display.scheme,
              sender.session.state.keyer.settings.speedStep, Step::kUp);
  return Reaction::NONE;
}

Reaction SpeedDown(Sender& sender) {
  ChangeSpeed(sender.session.crt, sender.session.state.display.scheme,
              sender.session.state.keyer.settings.speedStep, Step::kDown);
  return Reaction::NONE;
}

Reaction PageHelpKey(Sender& sender, bool down) {
  if (sender.session.state.display.helpShown)
    PageHelp(sender.session.crt, sender.session.state.display, down, 30, 15);
  return Reaction::NONE;
}

Reaction ConfirmExit(Sender& sender) {
  sender.commands.confirmExit(sender.session);
  return Reaction::NONE;
}

// "+" keys TU and the own call; a complete entry is then logged and the sender
// ends, unless Esc stopped the TU.
Reaction TuOwnCall(Sender& sender) {
  sender.Send(MessageSlot::TU_OWN_CALL);
  const auto& s = sender.session.state;
  // Read after the send, through a reference to the live state, so an Esc during the TU is seen.
  // The loop cleared the request before this key, so an older stop does not count.
  if (EntryCompleteness(s.entry, s.keyer.runMode).CallAndExchange() && !s.keyer.stopRequested)
    return Reaction::LOG | Reaction::LEAVE;
  return Reaction::NONE;
}

constexpr SenderBinding kExtendedKeys[] = {
    {key::kAltH,
     [](Sender& sender) {
       ToggleHelp(sender.session.crt, sender.session.state.display,
                  {sender.session.state.entry, sender.session.dupes, sender.session.qsos,
                   sender.session.state.contest.mode});
       return Reaction::NONE;
     }},
    {key::kPgUp, [](Sender& sender) { return PageHelpKey(sender, false); }},
    {key::kPgDn, [](Sender& sender) { return PageHelpKey(sender, true); }},
    {key::kAltK, [](Sender&) { return Reaction::LEAVE; }},
    {key::kAltQ, ConfirmExit},
    {key::kAltX, ConfirmExit},
    {key::kUp, SpeedUp},
    {key::kAltF10, SpeedUp},
    {key::kDown, SpeedDown},
    {key::kAltF9, SpeedDown},
};

// Searched before IsSentCharacter is asked: '+', '-' and '=' lie within its range too, and would
// go out as single characters if they were not found here first.
constexpr SenderBinding kPlainKeys[] = {
    {key::kEnter,
     [](Sender& sender) {
       SendMessage(sender.session, sender.cycle, "DE $", false);
       return Reaction::NONE;
     }},
    {key::kCtrlS,
     [](Sender& sender) {
       sender.session.state.keyer.soundOn = !sender.session.state.keyer.soundOn;
       return Reaction::NONE;
     }},
    {key::kEsc,
     [](Sender& sender) {
       sender.session.state.keyer.stopRequested = true;
       sender.session.platform.speaker.NoSound();
       return Reaction::NONE;
     }},
    {' ',
     [](Sender& sender) {
       const Session& session = sender.session;
       // The gap follows the speed step in force: with a unit of 60 ms it lasts 6 * 60 = 360 ms.
       Keyer(sender.session, {})
           .Wait(6 * session.speeds.unitDelay[session.state.keyer.settings.speedStep]);
       return Reaction::NONE;
     }},
    {'+', TuOwnCall},
    {'=', TuOwnCall},
    {'-', SendSlot<MessageSlot::TU_NUMBER>},
    {'_', SendSlot<MessageSlot::TU_NUMBER>},
    {'\\', SendSlot<MessageSlot::QUESTION>},
    {'|', SendSlot<MessageSlot::QUESTION>},
    {'`', SendSlot<MessageSlot::MESSAGE_14>},
    {'~', SendSlot<MessageSlot::MESSAGE_14>},
};

// F1..F9 key their messages; F10 (AUTO-CQ) has no place here.
bool IsMessageKey(std::uint8_t scan) {
  return scan >= key::kF1 && scan < key::kF10;
}

bool IsSentCharacter(std::uint8_t code) {
  // The blank and '!' lie below the range. Small letters lie above it, so the code must be
  // upper-cased first.
  return code >= '"' && code <= 'Z';
}

Reaction ActOnKey(Sender& sender, key::PcKey k) {
  // Extended keys are settled entirely in this branch: their codes are scan codes, and one may
  // equal the code of a character that would otherwise be sent.
  if (k.extended) {
    for (const SenderBinding& b : kExtendedKeys)
      if (b.code == k.code) return b.run(sender);
    // F1 gives slot 1 and F9 slot 9; F3, for example, is 2 + 1 = 3.
    if (IsMessageKey(k.code)) sender.Send(FromNumber<MessageSlot>(k.code - key::kF1 + 1));
    return Reaction::NONE;
  }
  std::uint8_t code = key::UpperCase(k.code);
  for (const SenderBinding& b : kPlainKeys)
    if (b.code == code) return b.run(sender);
  if (IsSentCharacter(code)) Keyer(sender.session, {}).SendCharacterUnpolled(code);
  return Reaction::NONE;
}

}  // namespace

void RunKeyboardSender(Session& session, EntryCycle& cycle,
                       const KeyboardSenderCommands& commands) {
  auto& keyboard = session.platform.keyboard;
  auto& clock = session.platform.clock;
  Sender sender{session, cycle, commands};
  Keyer(session, {}).Ptt(true);
  ShowKeyboardSenderLabel(session.crt, session.state.display.scheme, true);
  // The loop has no other exit than LEAVE, so the PTT and the label are always put back below when
  // it ends.
  for (Reaction reaction = Reaction::NONE; !Has(reaction, Reaction::LEAVE);) {
    // Awake for each second of the clock, or at once for a key.
    DateTime now = clock.Now();
    // At 30 hundredths past the second the deadline is (100 - 30) * 10 = 700 ms ahead, just when
    // the next second begins.
    bool keyed = keyboard.WaitForKey(clock.MonotonicMs() + (100 - now.hundredths) * 10);
    ClockTick(session);
    if (!keyed) continue;
    key::PcKey k = ReadPcKey(keyboard);
    // Cleared before the key acts, or an Esc pressed earlier would still count as a stop of the
    // next message.
    session.state.keyer.stopRequested = false;
    reaction = ActOnKey(sender, k);
    // LOG alone does not end the loop; TuOwnCall adds LEAVE to it for that.
    if (Has(reaction, Reaction::LOG)) cycle.result = MainLoopResult::LOG;
  }
  Keyer(session, {}).Ptt(false);
  ShowKeyboardSenderLabel(session.crt, session.state.display.scheme, false);
}

}  // namespace olm
