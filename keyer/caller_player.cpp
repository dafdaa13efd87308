#include "keyer/caller_player.h"

#include "entry/entry_clock.h"
#include "keyer/keyer.h"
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
  KeyEntryCharacter(
      lg_, sender_, code, [this] { return lg_.speeds.unitDelay[caller_.callerSpeedStep]; },
      [] { return true; }, true);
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
