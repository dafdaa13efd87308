// Everything the program needs from the system, handed to the code that uses it.
#pragma once

#include "console/crt.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/keyer_port.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/rig_control.h"
#include "platform/speaker.h"

namespace olm {

struct Platform {
  Crt& crt;
  Keyboard& keyboard;
  Clock& clock;
  Delay& delay;
  Speaker& speaker;
  Files& files;
  Memory& memory;
  Random& random;
  KeyerPort& keyerPort;
  RigControl& rig;
};

}  // namespace olm
