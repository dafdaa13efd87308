#include "platform/device_map.h"

#include "platform/setting_line.h"

#include <algorithm>
#include <optional>

namespace olm {

namespace {

constexpr std::size_t kMaxLineLength = 256;

// The names that are not ports.
constexpr int kRig = 0;
constexpr int kCluster = -1;
constexpr int kSpotAge = -2;

std::optional<int> NameIndex(std::string_view name) {
  std::string upper = UpperCased(name);
  if (upper == "RIG") return kRig;
  if (upper == "CLUSTER") return kCluster;
  if (upper == "SPOT AGE") return kSpotAge;
  for (int port = 1; port <= kDevicePortCount; ++port)
    if (upper == DeviceMap::kPortNames[static_cast<std::size_t>(port)]) return port;
  return std::nullopt;
}

std::optional<int> Minutes(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

DeviceFile ParseDeviceLines(const std::vector<std::string>& lines) {
  DeviceFile file;
  std::array<int, kDevicePortCount + 1> givenOn{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    auto problem = [&](std::string text) { file.problems.push_back({number, std::move(text)}); };
    std::string_view line = Trimmed(lines[i]);
    if (line.empty() || line.front() == '#') continue;
    if (lines[i].size() > kMaxLineLength) {
      problem("the line is too long");
      continue;
    }
    std::optional<SettingLine> setting = ReadSettingLine(line);
    if (!setting) {
      // A cluster's line may hold a password, which is never shown.
      if (UpperCased(line.substr(0, 7)) == "CLUSTER")
        problem("the CLUSTER line is not CLUSTER = host:port");
      else
        problem("\"" + std::string(line) + "\" is not NAME = device");
      continue;
    }
    const std::string_view name = setting->name, value = setting->value;
    std::optional<int> index = NameIndex(name);
    if (!index) {
      problem("\"" + std::string(name) + "\" is none of COM1-4, LPT1-2, RIG, CLUSTER, SPOT AGE");
      continue;
    }
    if (*index == kCluster) {
      ClusterAddressRead read = ReadClusterAddress(value);
      if (!read.address) {
        problem(read.problem);
      } else if (file.map.clusters.size() == kMostClusters) {
        problem("CLUSTER " + Shown(*read.address) + " is one more than the " +
                std::to_string(kMostClusters) + " clusters read: it is not connected to");
      } else {
        file.map.clusters.push_back(*read.address);
      }
      continue;
    }
    if (*index == kSpotAge) {
      std::optional<int> minutes = Minutes(value);
      if (!minutes || *minutes < 1 || *minutes > kLongestSpotAge)
        problem("SPOT AGE needs minutes, 1 to " + std::to_string(kLongestSpotAge) + ", not \"" +
                std::string(value) + "\"");
      else
        file.map.spotAgeMinutes = *minutes;
      continue;
    }
    std::string shown = UpperCased(name);
    if (value.empty()) {
      problem(shown + " is given no device");
      continue;
    }
    if (*index == kRig) {
      file.map.rig = std::string(value);
      continue;
    }
    if (value.front() != '/' || value.find_first_of(" \t") != std::string_view::npos) {
      problem(shown + " needs the path of one device, such as /dev/ttyUSB0, not \"" +
              std::string(value) + "\"");
      continue;
    }
    auto slot = static_cast<std::size_t>(*index);
    if (givenOn[slot] != 0) problem(GivenAgain(shown, givenOn[slot]));
    givenOn[slot] = number;
    file.map.devices[slot] = std::string(value);
  }
  return file;
}

DeviceFile ReadDeviceFile(Files& files) {
  DeviceFile file = ReadSettingFile(files, kDeviceFileName, kMaxLineLength, ParseDeviceLines);
  const auto& clusters = file.map.clusters;
  bool secret = std::any_of(clusters.begin(), clusters.end(),
                            [](const ClusterAddress& c) { return !c.password.empty(); });
  if (secret && files.OthersMayRead(kDeviceFileName))
    file.problems.push_back({0, "its cluster password may be read by other users of this " +
                                    std::string("computer: chmod 600 ") +
                                    std::string(kDeviceFileName)});
  return file;
}

}  // namespace olm
