#include "keyer/keyer.h"

#include <utility>

#include "entry/entry_clock.h"
#include "keyer/morse_character.h"

namespace olm {

namespace {

MorseSender SenderFor(Session& session, const KeysBetweenUnits& keys, int& speedChanges,
                      Reaction& keyed) {
  return MorseSender(session.platform.clock, session.platform.delay, session.platform.speaker,
                     &session.platform.keyerPort, [&session, &keys, &speedChanges, &keyed] {
                       if (!keys.handleKey || !session.platform.keyboard.KeyPressed()) return;
                       session.platform.rig.OperatorActive();
                       Reaction reaction = keys.handleKey();
                       if (Has(reaction, Reaction::SPEED_CHANGED)) ++speedChanges;
                       keyed |= reaction;
                     });
}

}  // namespace

Keyer::Keyer(Session& session, KeysBetweenUnits keys)
    : session_(session),
      keys_(std::move(keys)),
      sender_(SenderFor(session, keys_, speedChanges_, keyed_)) {}

void Keyer::Key(const KeyingRules& rules, const std::function<void(KeyingInputs&)>& more) {
  auto& k = session_.state.keyer;
  sender_.Key(rules, [this, &k, &more] {
    KeyingInputs in;
    in.speedStep = k.settings.speedStep;
    in.speedChanges = speedChanges_;
    in.halfBaud = k.halfBaud;
    in.sidetone = k.soundOn;
    in.stop = k.stopRequested;
    if (more) more(in);
    return in;
  });
  if (sender_.Interrupted()) k.stopRequested = true;
}

void Keyer::Ptt(bool on) {
  Key([on](KeyingPlan& plan) { plan.Ptt(on); });
}

void Keyer::Wait(int milliseconds) {
  Key([milliseconds](KeyingPlan& plan) { plan.Wait(milliseconds, false); });
}

void KeyEntryCharacter(Session& session, KeyingPlan& plan, int code,
                       std::function<std::uint16_t()> unitMs, std::function<bool()> sound,
                       bool pollKeys, const KeysBetweenUnits& keys, Reaction& keyed) {
  if (!MorseTable::Covers(code)) return;
  CharacterControl control{std::move(unitMs), std::move(sound),
                           [&session, &plan] { plan.Then([&session] { ClockTick(session); }); }};
  KeyCharacter(plan, session.morse, code, control, pollKeys);
  plan.Then([&keys, &keyed] {
    if (keyed != Reaction::NONE && keys.showChanges) keys.showChanges(keyed);
    keyed = Reaction::NONE;
  });
}

void Keyer::SendCharacter(KeyingPlan& plan, int code, bool pollKeys) {
  KeyEntryCharacter(
      session_, plan, code, [this, &plan] { return session_.speeds.unitDelay[plan.Current()]; },
      [&plan] { return plan.In().sidetone; }, pollKeys, keys_, keyed_);
}

void Keyer::SendCharacterUnpolled(int code) {
  Key([this, code](KeyingPlan& plan) {
    CharacterControl control{
        [this, &plan] { return session_.speeds.unitDelay[plan.In().speedStep]; },
        [&plan] { return plan.In().sidetone; },
        {}};
    KeyCharacterUnpolled(plan, session_.morse, code, control);
  });
}

}  // namespace olm
