/*
 * Switches the speaker on, sleeps and switches it off again, so the caller waits until the sound
 * has ended.
 */
#include "screen/sound.h"

#include <string_view>

#include "screen/key_wait.h"

namespace olm {

void Beep(Platform& platform, int frequency, int durationMs) {
  platform.speaker.Sound(frequency);
  platform.delay.Sleep(durationMs);
  platform.speaker.NoSound();
}

void PlayAlert(Platform& platform, bool waitForKey) {
  // Each digit times 30 ms is a tone's length: 1 sounds for 30 ms, 3 for 90.
  constexpr std::string_view kPattern = "113311";
  for (char d : kPattern) {
    platform.speaker.Sound(540);
    platform.delay.Sleep((d - '0') * 30);
    platform.speaker.NoSound();
    platform.delay.Sleep(30);
  }
  if (!waitForKey) return;
  KeyUnlessExit(platform.crt, platform.keyboard);
}

}  // namespace olm
