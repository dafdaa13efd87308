#include "platform/device_map.h"

#include "platform/setting_line.h"

#include <optional>

namespace olm {

namespace {

constexpr std::size_t kMaxLineLength = 256;

constexpr int kRig = 0;  // the name that is not a port

std::optional<int> NameIndex(std::string_view name) {
  std::string upper = UpperCased(name);
  if (upper == "RIG") return kRig;
  for (int port = 1; port <= kDevicePortCount; ++port)
    if (upper == DeviceMap::kPortNames[static_cast<std::size_t>(port)]) return port;
  return std::nullopt;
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
      problem("\"" + std::string(line) + "\" is not NAME = device");
      continue;
    }
    const std::string_view name = setting->name, value = setting->value;
    std::optional<int> index = NameIndex(name);
    if (!index) {
      problem("\"" + std::string(name) + "\" is none of COM1..COM4, LPT1, LPT2, RIG");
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
  return ReadSettingFile(files, kDeviceFileName, kMaxLineLength, ParseDeviceLines);
}

}  // namespace olm
