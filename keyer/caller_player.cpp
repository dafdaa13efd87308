#include "keyer/caller_player.h"

#include "console/pc_keys.h"
#include "entry/entry_clock.h"
#include "keyer/keyer.h"

namespace olm {

CallerPlayer::CallerPlayer(Session& session, EntryCycle& cycle)
    : session_(session),
      caller_(cycle.caller),
      // No keyer port: the station is heard, never put on the air.
      sender_(
          session.platform.clock, session.platform.delay, session.platform.speaker, nullptr,
          [this, &session, &cycle] {
            if (session.platform.keyboard.KeyPressed())
              keyed_ |= HandleKeyWhilePlaying(session, cycle);
          },
          cycle.caller.callerToneHz) {}

void CallerPlayer::PlayCallerCharacter(int code) {
  KeyEntryCharacter(
      session_, sender_, code,
      [this] { return session_.speeds.unitDelay[caller_.callerSpeedStep]; }, [] { return true; },
      true, keyed_);
}

Reaction HandleKeyWhilePlaying(Session& session, EntryCycle& cycle) {
  key::PcKey k = ReadPcKey(session.platform.keyboard);
  if (k.extended && (k.code == key::kUp || k.code == key::kDown)) {
    PlaceEntryCursor(session);
    return Reaction::NONE;
  }
  return ActOnKeyWhileSending(session, cycle, k);
}

}  // namespace olm
