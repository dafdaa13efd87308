#include "keyer/caller_player.h"

#include "entry/entry_clock.h"
#include "keyer/keyer.h"
#include "platform/pc_keys.h"

namespace olm {

CallerPlayer::CallerPlayer(Logger& lg, EntryCycle& cycle)
    : lg_(lg),
      caller_(cycle.caller),
      // No keyer port: the station is heard, never put on the air.
      sender_(
          lg.platform.clock, lg.platform.delay, lg.platform.speaker, nullptr,
          [this, &lg, &cycle] {
            if (lg.platform.keyboard.KeyPressed()) keyed_ |= HandleKeyWhilePlaying(lg, cycle);
          },
          cycle.caller.callerToneHz) {}

void CallerPlayer::PlayCallerCharacter(int code) {
  KeyEntryCharacter(
      lg_, sender_, code, [this] { return lg_.speeds.unitDelay[caller_.callerSpeedStep]; },
      [] { return true; }, true, keyed_);
}

Reaction HandleKeyWhilePlaying(Logger& lg, EntryCycle& cycle) {
  key::PcKey k = ReadPcKey(lg.platform.keyboard);
  if (k.extended && (k.code == key::kUp || k.code == key::kDown)) {
    PlaceEntryCursor(lg);
    return Reaction::NONE;
  }
  return ActOnKeyWhileSending(lg, cycle, k);
}

}  // namespace olm
