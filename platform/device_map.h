// Which device each port name stands for: COM1..COM4 are /dev/ttyS0..3 and
// LPT1..LPT2 /dev/parport0..1 unless the file Devices.txt of the working
// folder says otherwise, one "NAME = device" line each. A port may name a
// keyer in place of a bare device: "winkeyer /dev/ttyUSB0", "cwdaemon
// localhost:6789" or "rig" (the radio of the RIG line keys itself). A "#"
// after a blank begins a comment. The file may also hold the rig's line
// ("RIG = ..."), kept for the rig control, a CLUSTER line for each DX cluster
// node or skimmer feed the band map reads, and how long a spot stays on the
// map ("SPOT AGE = 15", in minutes).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cluster_address.h"
#include "platform/files.h"
#include "platform/keyer_port.h"
#include "platform/setting_line.h"

namespace olm {

inline constexpr int kDevicePortCount = 6;  // 1..4 COM1..COM4, 5..6 LPT1..LPT2
inline constexpr std::size_t kMostClusters = 4;
inline constexpr int kLongestSpotAge = 120;  // minutes

struct DeviceMap {
  static constexpr std::array<std::string_view, kDevicePortCount + 1> kPortNames{
      "", "COM1", "COM2", "COM3", "COM4", "LPT1", "LPT2"};

  static KeyerLines LinesOf(int port) {
    return port >= 5 ? KeyerLines::kParallel : KeyerLines::kSerial;
  }

  std::array<KeyerDevice, kDevicePortCount + 1> devices{
      KeyerDevice{},
      LinesOn(KeyerLines::kSerial, "/dev/ttyS0"),
      LinesOn(KeyerLines::kSerial, "/dev/ttyS1"),
      LinesOn(KeyerLines::kSerial, "/dev/ttyS2"),
      LinesOn(KeyerLines::kSerial, "/dev/ttyS3"),
      LinesOn(KeyerLines::kParallel, "/dev/parport0"),
      LinesOn(KeyerLines::kParallel, "/dev/parport1")};
  std::string rig;                       // what follows "RIG =", as written; empty when not given
  std::vector<ClusterAddress> clusters;  // in the order of their lines
  int spotAgeMinutes = 30;

  // port: 1..6.
  const KeyerDevice& Device(int port) const { return devices[static_cast<std::size_t>(port)]; }
};

struct DeviceFile {
  DeviceMap map;
  std::vector<SettingLineProblem> problems;  // every line that could not be read
};

inline constexpr std::string_view kDeviceFileName = "Devices.txt";
// Where a cwdaemon listens unless its line says otherwise.
inline constexpr std::string_view kCwdaemonPort = "6789";

// The lines of the file, in order. Blank lines and lines beginning with "#"
// say nothing.
DeviceFile ParseDeviceLines(const std::vector<std::string>& lines);

// Devices.txt of the working folder; the defaults when there is none. A
// cluster password in a file that other users may read is warned of.
DeviceFile ReadDeviceFile(Files& files);

}  // namespace olm
