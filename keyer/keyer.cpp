#include "keyer/keyer.h"

#include <utility>

#include "base/enum_number.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "keyer/closing.h"
#include "keyer/morse_character.h"
#include "panes/check_pane.h"
#include "panes/keyer_status.h"
#include "platform/pc_keys.h"

namespace olm {

namespace {

bool IsClosingKey(std::uint8_t code) {
  return code == '+' || code == '=' || code == '-' || code == '_' || code == key::kEnter;
}

MorseSender SenderFor(Logger& lg, EntryCycle& cycle, std::uint8_t& current) {
  return MorseSender(lg.platform.clock, lg.platform.delay, lg.platform.speaker,
                     &lg.platform.keyerPort, [&lg, &cycle, &current] {
                       if (lg.platform.keyboard.KeyPressed() && HandleKeyWhileSending(lg, cycle))
                         current = lg.state.keyer.speedStep;
                     });
}

}  // namespace

Keyer::Keyer(Logger& lg, EntryCycle& cycle)
    : current(lg.state.keyer.speedStep), lg_(lg), sender_(SenderFor(lg, cycle, current)) {}

void KeyEntryCharacter(Logger& lg, MorseSender& sender, int code,
                       std::function<std::uint16_t()> unitMs, std::function<bool()> sound,
                       bool pollKeys) {
  auto& s = lg.state;
  s.callChanged = false;
  if (!MorseTable::Covers(code)) return;
  // A message cut by a stop of the program ends as if Esc had stopped it.
  auto stop = [&s, &sender] {
    if (sender.Interrupted()) s.stopRequested = true;
    return s.stopRequested;
  };
  CharacterControl control{std::move(unitMs), stop, std::move(sound), [&lg] { ClockTick(lg); }};
  KeyCharacter(sender, lg.morse, code, control, pollKeys);
  // The panes that follow the call are redrawn once the character is out, so
  // the redraw never stretches an element.
  if (s.callChanged) {
    ShowCheckPane(lg);
    PlaceEntryCursor(lg);
    s.callChanged = false;
  }
}

void Keyer::SendCharacter(int code, bool pollKeys) {
  KeyEntryCharacter(
      lg_, sender_, code, [this] { return lg_.speeds.unitDelay[current]; },
      [this] { return lg_.state.soundOn; }, pollKeys);
}

void Keyer::SendCharacterUnpolled(int code) {
  CharacterControl control{[this] { return lg_.speeds.unitDelay[lg_.state.keyer.speedStep]; },
                           [this] { return lg_.state.stopRequested; },
                           [this] { return lg_.state.soundOn; },
                           {}};
  KeyCharacterUnpolled(sender_, lg_.morse, code, control);
}

bool HandleKeyWhileSending(Logger& lg, EntryCycle& cycle) {
  return ActOnKeyWhileSending(lg, cycle, ReadPcKey(lg.platform.keyboard));
}

bool ActOnKeyWhileSending(Logger& lg, EntryCycle& cycle, key::PcKey k) {
  auto& s = lg.state;
  bool speedChanged = false;
  if (!k.extended) {
    std::uint8_t code = key::UpperCase(k.code);
    s.currentKey = code;
    lg.keyHandlers[code](lg);
    // Typing stops a repeated CQ.
    if (s.autoCqActive) s.stopRequested = true;
    // A closing key closes its contact now if it can, so that what is typed
    // from here on is the next contact's; its message waits for this one.
    if (IsClosingKey(code) && CloseWhileSending(lg, cycle, s.pendingCommand))
      s.pendingCommand = PendingCommand::NONE;
  } else if (k.code >= key::kF1 && k.code <= key::kF10) {
    s.pendingCommand = FromNumber<PendingCommand>(k.code - key::kF1 + 1);
  } else {
    switch (k.code) {
      case key::kAltW:
        ClearEntryFields(lg);
        s.callChanged = true;
        break;
      case key::kIns:
        s.pendingCommand = PendingCommand::INS;
        break;
      case key::kUp:
      case key::kAltF10:
        ChangeSpeed(lg, Step::kUp);
        speedChanged = true;
        break;
      case key::kDown:
      case key::kAltF9:
        ChangeSpeed(lg, Step::kDown);
        speedChanged = true;
        break;
      case key::kHome:
      case key::kLeft:
      case key::kRight:
      case key::kEnd:
        MoveEntryCursor(lg, k.code);
        break;
      case key::kDel:
        if (DeleteInCurrentField(lg)) s.callChanged = true;
        break;
      default:
        break;
    }
  }
  PlaceEntryCursor(lg);
  return speedChanged;
}

}  // namespace olm
