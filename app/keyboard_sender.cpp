/*
 * Turns typed characters into Morse at once instead of editing them into the entry.
 * RunKeyboardSender raises PTT and shows its label, then waits for a key or the next second, ticks
 * the clock and hands a key to ActOnKey. That looks in kSenderKeys first and sends an unbound
 * character only if its code is in range. The handlers share the session through Sender and answer
 * with a Reaction; the first one carrying LEAVE ends the loop, after which PTT and label are
 * undone.
 */
#include "app/keyboard_sender.h"
#include "app/session_parts.h"

#include "app/messages.h"
#include "base/entry_completeness.h"
#include "base/enum_number.h"
#include "base/key_binding.h"
#include "console/pc_keys.h"
#include "entry/entry_clock.h"
#include "keyer/keyer.h"
#include "panes/help_window.h"
#include "panes/keyer_status.h"

namespace olm {

namespace {

struct Sender {
  Session& session;
  EntryCycle& cycle;
  const KeyboardSenderCommands& commands;

  void Send(MessageSlot message) {
    // The false is pollKeys, which SendMessage passes on to the keyer with each character of the
    // message.
    SendMessage(session, cycle, session.messages.Message(message), false);
  }
  KeyingParts Parts() const {
    return KeyingPartsOf(session.platform, session.morse, session.speeds, session.state.keyer);
  }
};

// A key of the keyboard sender and what it does; the reaction says whether the
// sender ends, and whether with the contact logged.
using SenderBinding = Binding<Sender>;

// The slot is a template argument, so each instance keeps the (Sender&, PcKey) signature that the
// table's entries are called with.
template <MessageSlot message>
Reaction SendSlot(Sender& sender, key::PcKey) {
  sender.Send(message);
  return Reaction::NONE;
}

Reaction SpeedUp(Sender& sender, key::PcKey) {
  ChangeSpeed(sender.session.crt, sender.session.state.display.scheme,
              sender.session.state.keyer.settings.speedStep, Step::kUp);
  return Reaction::NONE;
}

Reaction SpeedDown(Sender& sender, key::PcKey) {
  ChangeSpeed(sender.session.crt, sender.session.state.display.scheme,
              sender.session.state.keyer.settings.speedStep, Step::kDown);
  return Reaction::NONE;
}

// With the help hidden the key does nothing, but it still counts as bound and is not looked at as
// a character.
Reaction PageHelpKey(Sender& sender, bool down) {
  if (sender.session.state.display.helpShown)
    PageHelp(sender.session.crt, sender.session.state.display, down, 30, 15);
  return Reaction::NONE;
}

Reaction ConfirmExit(Sender& sender, key::PcKey) {
  // Leaving is up to the callback: if it returns, NONE keeps the sender running.
  sender.commands.confirmExit(sender.session);
  return Reaction::NONE;
}

// "+" keys TU and the own call; a complete entry is then logged and the sender
// ends, unless Esc stopped the TU.
Reaction TuOwnCall(Sender& sender, key::PcKey) {
  sender.Send(MessageSlot::TU_OWN_CALL);
  const auto& s = sender.session.state;
  // The loop clears stopRequested before it acts on a key, so a true value here was set while this
  // message went out; the contact then stays open and the sender goes on.
  if (EntryCompleteness(s.entry, s.keyer.runMode).CallAndExchange() && !s.keyer.stopRequested)
    return Reaction::LOG | Reaction::LEAVE;
  return Reaction::NONE;
}

// F1..F9 key their messages; F10 (AUTO-CQ) has no place here.
Reaction SendFunctionKey(Sender& sender, key::PcKey k) {
  // Function key codes run in sequence, so F1 gives slot 1 and F3, two codes later, gives slot 3.
  sender.Send(FromNumber<MessageSlot>(k.code - key::kF1 + 1));
  return Reaction::NONE;
}

// Searched before the character range is tested: '+', '-' and '=' lie inside that range and would
// otherwise be keyed as characters.
constexpr SenderBinding kSenderKeys[] = {
    {Extended(key::kAltH),
     [](Sender& sender, key::PcKey) {
       ToggleHelp(sender.session.crt, sender.session.state.display, CallCheckOf(sender.session));
       return Reaction::NONE;
     }},
    {Extended(key::kPgUp), [](Sender& sender, key::PcKey) { return PageHelpKey(sender, false); }},
    {Extended(key::kPgDn), [](Sender& sender, key::PcKey) { return PageHelpKey(sender, true); }},
    {Extended(key::kAltK), [](Sender&, key::PcKey) { return Reaction::LEAVE; }},
    {Extended(key::kAltQ), ConfirmExit},
    {Extended(key::kAltX), ConfirmExit},
    {Extended(key::kUp), SpeedUp},
    {Extended(key::kAltF10), SpeedUp},
    {Extended(key::kDown), SpeedDown},
    {Extended(key::kAltF9), SpeedDown},
    {Plain(key::kEnter),
     [](Sender& sender, key::PcKey) {
       // The "$" is expanded to the own call. As the text contains "DE", sending it also switches
       // the run mode to SEARCH and sets the cycle's sentCount to 1.
       SendMessage(sender.session, sender.cycle, "DE $", false);
       return Reaction::NONE;
     }},
    {Plain(key::kCtrlS),
     [](Sender& sender, key::PcKey) {
       sender.session.state.keyer.soundOn = !sender.session.state.keyer.soundOn;
       return Reaction::NONE;
     }},
    {Plain(key::kEsc),
     [](Sender& sender, key::PcKey) {
       // Holds only until the next key, since the loop clears the flag before acting on each one.
       sender.session.state.keyer.stopRequested = true;
       sender.session.platform.speaker.NoSound();
       // A keyer of its own drops what it still holds.
       sender.session.platform.keyerPort.Abort();
       return Reaction::NONE;
     }},
    {Plain(' '),
     [](Sender& sender, key::PcKey) {
       const Session& session = sender.session;
       // The speed step is read at each press, so a gap follows the last speed change.
       const std::uint16_t unit = session.speeds.unitDelay[session.state.keyer.settings.speedStep];
       Keyer keyer(sender.Parts(), {});
       keyer.Key([&keyer, unit](KeyingPlan& plan) { keyer.SendWordGap(plan, unit, 6); });
       return Reaction::NONE;
     }},
    {Plain('+'), TuOwnCall},
    {Plain('='), TuOwnCall},
    {Plain('-'), SendSlot<MessageSlot::TU_NUMBER>},
    {Plain('_'), SendSlot<MessageSlot::TU_NUMBER>},
    {Plain('\\'), SendSlot<MessageSlot::QUESTION>},
    {Plain('|'), SendSlot<MessageSlot::QUESTION>},
    {Plain('`'), SendSlot<MessageSlot::MESSAGE_14>},
    {Plain('~'), SendSlot<MessageSlot::MESSAGE_14>},
    {Extended(FunctionKeyScan(1)), SendFunctionKey},
    {Extended(FunctionKeyScan(2)), SendFunctionKey},
    {Extended(FunctionKeyScan(3)), SendFunctionKey},
    {Extended(FunctionKeyScan(4)), SendFunctionKey},
    {Extended(FunctionKeyScan(5)), SendFunctionKey},
    {Extended(FunctionKeyScan(6)), SendFunctionKey},
    {Extended(FunctionKeyScan(7)), SendFunctionKey},
    {Extended(FunctionKeyScan(8)), SendFunctionKey},
    {Extended(FunctionKeyScan(9)), SendFunctionKey},
};

bool IsSentCharacter(std::uint8_t code) {
  // The range takes in digits, capitals and the punctuation between them. Space and '!' lie just
  // below it, so a space needs its own binding and '!' sends nothing.
  return code >= '"' && code <= 'Z';
}

Reaction ActOnKey(Sender& sender, key::PcKey k) {
  // Only plain keys are folded, so 'q' is sent as 'Q'; an extended code is a scan code, and
  // changing it could make it match another key.
  if (!k.extended) k.code = key::UpperCase(k.code);
  if (const SenderBinding* b = Find(kSenderKeys, sender, k)) return b->run(sender, k);
  // Any other character goes straight onto the air.
  if (!k.extended && IsSentCharacter(k.code))
    Keyer(sender.Parts(), {}).SendCharacterUnpolled(k.code);
  return Reaction::NONE;
}

}  // namespace

Reaction RunKeyboardSender(Session& session, EntryCycle& cycle,
                           const KeyboardSenderCommands& commands) {
  auto& keyboard = session.platform.keyboard;
  auto& clock = session.platform.clock;
  Sender sender{session, cycle, commands};
  Keyer(sender.Parts(), {}).Ptt(true);
  ShowKeyboardSenderLabel(session.crt, session.state.display.scheme, true);
  Reaction reaction = Reaction::NONE;
  while (!Has(reaction, Reaction::LEAVE)) {
    // Awake for each second of the clock, or at once for a key.
    DateTime now = clock.Now();
    // At 37 hundredths the wait is (100 - 37) * 10 = 630 ms, at 0 a full 1000 ms.
    bool keyed = keyboard.WaitForKey(clock.MonotonicMs() + (100 - now.hundredths) * 10);
    ClockTick(EntryClockOf(session));
    // The clock has ticked by now in either case; without a key there is nothing to read.
    if (!keyed) continue;
    key::PcKey k = ReadPcKey(keyboard);
    // Cleared before the key acts, so that an earlier Esc cannot keep a later "+" from logging;
    // Esc itself sets it again.
    session.state.keyer.stopRequested = false;
    reaction = ActOnKey(sender, k);
  }
  Keyer(sender.Parts(), {}).Ptt(false);
  ShowKeyboardSenderLabel(session.crt, session.state.display.scheme, false);
  // LEAVE is dropped here, as it only ends this loop: Alt+K comes back as NONE, a closed contact
  // as LOG.
  return Has(reaction, Reaction::LOG) ? Reaction::LOG : Reaction::NONE;
}

}  // namespace olm
