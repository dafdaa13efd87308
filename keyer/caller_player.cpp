#include "keyer/caller_player.h"

#include <utility>

namespace olm {

CallerPlayer::CallerPlayer(Session& session, EntryCycle& cycle, KeysBetweenUnits keys)
    : session_(session),
      caller_(cycle.caller),
      keys_(std::move(keys)),
      // No keyer port: the station is heard, never put on the air.
      sender_(
          session.platform.clock, session.platform.delay, session.platform.speaker, nullptr,
          [this, &session] {
            if (keys_.handleKey && session.platform.keyboard.KeyPressed())
              keyed_ |= keys_.handleKey();
          },
          cycle.caller.callerToneHz) {}

void CallerPlayer::PlayCallerCharacter(int code) {
  KeyEntryCharacter(
      session_, sender_, code,
      [this] { return session_.speeds.unitDelay[caller_.callerSpeedStep]; }, [] { return true; },
      true, keys_, keyed_);
}

}  // namespace olm
