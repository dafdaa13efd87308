// The radio named by the "RIG =" line of Devices.txt: a Hamlib model number,
// the device and the speed ("1035 /dev/ttyUSB1 19200"), or a running rigctld
// ("rigctld localhost:4532").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace olm {

inline constexpr int kRigctldModel = 2;  // Hamlib's network client of rigctld

struct RigDescription {
  int model = 0;
  std::string device;   // a serial device, or host:port for rigctld
  int serialSpeed = 0;  // 0: the model's own
  bool operator==(const RigDescription&) const = default;
};

// Nothing when the text names no radio in either form.
std::optional<RigDescription> ParseRigDescription(std::string_view text);

}  // namespace olm
