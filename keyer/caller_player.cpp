#include "keyer/caller_player.h"

#include "entry/entry_clock.h"
#include "keyer/keyer.h"
#include "keyer/morse_character.h"
#include "panes/check_pane.h"
#include "platform/pc_keys.h"

namespace olm {

CallerPlayer::CallerPlayer(Logger& lg, const SimulatedCaller& caller)
    : lg_(lg),
      caller_(caller),
      // No keyer port: the station is heard, never put on the air.
      sender_(
          lg.platform.clock, lg.platform.delay, lg.platform.speaker, nullptr,
          [&lg] {
            if (lg.platform.keyboard.KeyPressed()) HandleKeyWhilePlaying(lg);
          },
          caller.callerToneHz) {}

void CallerPlayer::PlayCallerCharacter(int code) {
  auto& s = lg_.state;
  s.callChanged = false;
  if (!MorseTable::Covers(code)) return;
  CharacterControl control{[this] { return lg_.speeds.unitDelay[caller_.callerSpeedStep]; },
                           [this] { return lg_.state.stopRequested; }, [] { return true; },
                           [this] { ClockTick(lg_); }};
  KeyCharacter(sender_, lg_.morse, code, control, true);
  if (s.callChanged) {
    ShowCheckPane(lg_);
    PlaceEntryCursor(lg_);
    s.callChanged = false;
  }
}

void HandleKeyWhilePlaying(Logger& lg) {
  key::PcKey k = ReadPcKey(lg.platform.keyboard);
  if (k.extended && (k.code == key::kUp || k.code == key::kDown)) {
    PlaceEntryCursor(lg);
    return;
  }
  ActOnKeyWhileSending(lg, k);
}

}  // namespace olm
