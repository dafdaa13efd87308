#include "keyer/keyer.h"

#include "base/enum_number.h"
#include "entry/entry_clock.h"
#include "entry/key_handlers.h"
#include "keyer/morse_character.h"
#include "panes/check_pane.h"
#include "panes/keyer_status.h"
#include "platform/pc_keys.h"

namespace olm {

namespace {

MorseSender SenderFor(Logger& lg, std::uint8_t& current) {
  MorseSender sender(lg.platform.clock, lg.platform.delay, lg.platform.speaker,
                     &lg.platform.keyerPort, [&lg, &current] {
                       if (lg.platform.keyboard.KeyPressed() && HandleKeyWhileSending(lg))
                         current = lg.state.keyer.speedStep;
                     });
  const auto& s = lg.state;
  sender.SetPatterns({s.portIdleBits, s.portPttBits, s.portKeyDownBits});
  return sender;
}

}  // namespace

Keyer::Keyer(Logger& lg)
    : current(lg.state.keyer.speedStep), lg_(lg), sender_(SenderFor(lg, current)) {}

void Keyer::SendCharacter(int code, bool pollKeys) {
  auto& s = lg_.state;
  s.callChanged = false;
  if (!MorseTable::Covers(code)) return;
  CharacterControl control{[this] { return lg_.speeds.unitDelay[current]; },
                           [this] { return lg_.state.stopRequested; },
                           [this] { return lg_.state.soundOn; }, [this] { ClockTick(lg_); }};
  KeyCharacter(sender_, lg_.morse, code, control, pollKeys);
  // The panes that follow the call are redrawn once the character is out, so
  // the redraw never stretches an element.
  if (s.callChanged) {
    ShowCheckPane(lg_);
    PlaceEntryCursor(lg_);
    s.callChanged = false;
  }
}

void Keyer::SendCharacterUnpolled(int code) {
  CharacterControl control{[this] { return lg_.speeds.unitDelay[lg_.state.keyer.speedStep]; },
                           [this] { return lg_.state.stopRequested; },
                           [this] { return lg_.state.soundOn; },
                           {}};
  KeyCharacterUnpolled(sender_, lg_.morse, code, control);
}

bool HandleKeyWhileSending(Logger& lg) {
  return ActOnKeyWhileSending(lg, ReadPcKey(lg.platform.keyboard));
}

bool ActOnKeyWhileSending(Logger& lg, key::PcKey k) {
  auto& s = lg.state;
  bool speedChanged = false;
  if (!k.extended) {
    std::uint8_t code = k.code;
    if (code >= 'a' && code <= 'z') code = static_cast<std::uint8_t>(code - 'a' + 'A');
    s.currentKey = code;
    lg.keyHandlers[code](lg);
    // Typing stops a repeated CQ.
    if (s.autoCqActive) s.stopRequested = true;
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
