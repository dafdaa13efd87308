#include "platform/platform.h"

#include <stdexcept>
#include <string>

namespace olm {

namespace {

template <class Part>
Part& Given(Part* part, const char* name) {
  if (part == nullptr) throw std::logic_error(std::string("the platform has no ") + name);
  return *part;
}

// A radio that is not there holds nothing, so one serves every platform.
RigControl& NoRadio() {
  static NoRig none;
  return none;
}

// Nor does a station network that is not there.
StationLink& NoNetwork() {
  static NoStation none;
  return none;
}

// Nor do listeners that are not there.
DatagramSender& NoListeners() {
  static NoDatagrams none;
  return none;
}

// Nor does a DX cluster that is not there.
ClusterLink& NoClusters() {
  static NoCluster none;
  return none;
}

}  // namespace

Platform BuildPlatform(const PlatformParts& parts) {
  return Platform{.crt = Given(parts.crt, "screen"),
                  .keyboard = Given(parts.keyboard, "keyboard"),
                  .clock = Given(parts.clock, "clock"),
                  .delay = Given(parts.delay, "delay"),
                  .speaker = Given(parts.speaker, "speaker"),
                  .files = Given(parts.files, "files"),
                  .memory = Given(parts.memory, "memory"),
                  .random = Given(parts.random, "random generator"),
                  .keyerPort = Given(parts.keyerPort, "keyer port"),
                  .rig = parts.rig != nullptr ? *parts.rig : NoRadio(),
                  .station = parts.station != nullptr ? *parts.station : NoNetwork(),
                  .broadcasts = parts.broadcasts != nullptr ? *parts.broadcasts : NoListeners(),
                  .cluster = parts.cluster != nullptr ? *parts.cluster : NoClusters()};
}

}  // namespace olm
