// Everything the program needs from the system, handed to the code that uses it.
#pragma once

#include "console/crt.h"
#include "platform/clock.h"
#include "platform/cluster_link.h"
#include "platform/datagram_sender.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/keyer_port.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/rig_control.h"
#include "platform/speaker.h"
#include "platform/station_link.h"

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
  StationLink& station;
  DatagramSender& broadcasts;
  ClusterLink& cluster;
};

// The parts a Platform is built of, each by name, so that a use which differs
// from another in a part or two takes the other's parts and puts its own in.
// A part left out is given its default where one makes sense; else building
// the platform refuses.
struct PlatformParts {
  Crt* crt = nullptr;
  Keyboard* keyboard = nullptr;
  Clock* clock = nullptr;
  Delay* delay = nullptr;
  Speaker* speaker = nullptr;
  Files* files = nullptr;
  Memory* memory = nullptr;
  Random* random = nullptr;
  KeyerPort* keyerPort = nullptr;
  RigControl* rig = nullptr;             // left out: no radio (NoRig)
  StationLink* station = nullptr;        // left out: no station network (NoStation)
  DatagramSender* broadcasts = nullptr;  // left out: nothing broadcast (NoDatagrams)
  ClusterLink* cluster = nullptr;        // left out: no DX cluster (NoCluster)
};

// The one place a Platform is put together. Throws std::logic_error naming a
// part that is left out and has no default.
Platform BuildPlatform(const PlatformParts& parts);

}  // namespace olm
