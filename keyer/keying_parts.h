// What the keying engine works with: the platform's timing, sound, keyer lines
// and keyboard, the Morse and speed tables, and the keyer's state (the speed,
// the sidetone switch, half-baud and the stop request). A keyer or a station's
// reply is handed these and nothing more of the session.
#pragma once

#include "base/keyer_state.h"
#include "base/keyer_tables.h"
#include "platform/platform.h"

namespace olm {

struct KeyingParts {
  Clock& clock;
  Delay& delay;
  Speaker& speaker;
  KeyerPort& port;
  Keyboard& keyboard;
  RigControl& rig;  // told the operator is active when a key comes between units
  const MorseTable& morse;
  const SpeedTable& speeds;
  KeyerState& keyer;
};

// The platform's parts, the tables and the keyer's state, for the modes that
// key.
inline KeyingParts KeyingPartsOf(Platform& p, const MorseTable& morse, const SpeedTable& speeds,
                                 KeyerState& keyer) {
  return {.clock = p.clock,
          .delay = p.delay,
          .speaker = p.speaker,
          .port = p.keyerPort,
          .keyboard = p.keyboard,
          .rig = p.rig,
          .morse = morse,
          .speeds = speeds,
          .keyer = keyer};
}

}  // namespace olm
