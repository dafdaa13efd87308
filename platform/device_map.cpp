#include "platform/device_map.h"

#include "platform/setting_line.h"

#include <charconv>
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

// The value without a comment after it: a "#" after a blank.
std::string_view WithoutComment(std::string_view value) {
  for (std::size_t i = 1; i < value.size(); ++i)
    if (value[i] == '#' && (value[i - 1] == ' ' || value[i - 1] == '\t'))
      return Trimmed(value.substr(0, i));
  return value;
}

bool OneDevicePath(std::string_view value) {
  return !value.empty() && value.front() == '/' &&
         value.find_first_of(" \t") == std::string_view::npos;
}

// "host:port", "host" (cwdaemon's own port) or "[v6 address]:port".
std::optional<std::string> CwdaemonAddress(std::string_view value) {
  if (value.empty()) return std::string("localhost:") + std::string(kCwdaemonPort);
  if (value.find_first_of(" \t") != std::string_view::npos) return std::nullopt;
  const std::size_t colon = value.rfind(':');
  const bool bracketed = value.front() == '[';
  if (colon == std::string_view::npos || (bracketed && value[colon - 1] != ']')) {
    if (bracketed && value.back() != ']') return std::nullopt;
    return std::string(value) + ":" + std::string(kCwdaemonPort);
  }
  std::string_view host = value.substr(0, colon), port = value.substr(colon + 1);
  int number = 0;
  auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  if (host.empty() || error != std::errc() || end != port.data() + port.size() || number < 1 ||
      number > 65535)
    return std::nullopt;
  return std::string(value);
}

// The keyer or device a port's value names, or what is wrong with it.
struct PortValue {
  std::optional<KeyerDevice> device;
  std::string problem;
};

PortValue ReadPortValue(const std::string& shown, KeyerLines lines, std::string_view value) {
  const std::size_t blank = value.find_first_of(" \t");
  const std::string word = UpperCased(value.substr(0, blank));
  const std::string_view rest =
      blank == std::string_view::npos ? std::string_view{} : Trimmed(value.substr(blank));
  if (word == "WINKEYER") {
    if (!OneDevicePath(rest))
      return {std::nullopt, shown +
                                " = winkeyer needs the WinKeyer's device, such as winkeyer "
                                "/dev/ttyUSB0"};
    return {KeyerDevice{KeyerKind::kWinKeyer, lines, std::string(rest)}, {}};
  }
  if (word == "CWDAEMON") {
    std::optional<std::string> address = CwdaemonAddress(rest);
    if (!address)
      return {std::nullopt, shown +
                                " = cwdaemon needs host:port, such as cwdaemon "
                                "localhost:6789, not \"" +
                                std::string(rest) + "\""};
    return {KeyerDevice{KeyerKind::kCwdaemon, lines, *address}, {}};
  }
  if (word == "RIG") {
    if (!rest.empty())
      return {std::nullopt, shown + " = rig takes nothing after it: the RIG line names the radio"};
    return {KeyerDevice{KeyerKind::kRig, lines, {}}, {}};
  }
  if (!OneDevicePath(value))
    return {std::nullopt, shown + " needs the path of one device, such as /dev/ttyUSB0, not \"" +
                              std::string(value) + "\""};
  return {LinesOn(lines, std::string(value)), {}};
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
    const std::string_view name = setting->name;
    std::optional<int> index = NameIndex(name);
    if (!index) {
      problem("\"" + std::string(name) + "\" is none of COM1..COM4, LPT1, LPT2, RIG");
      continue;
    }
    std::string shown = UpperCased(name);
    const std::string_view value = *index == kRig ? setting->value : WithoutComment(setting->value);
    if (value.empty()) {
      problem(shown + " is given no device");
      continue;
    }
    if (*index == kRig) {
      file.map.rig = std::string(value);
      continue;
    }
    PortValue read = ReadPortValue(shown, DeviceMap::LinesOf(*index), value);
    if (!read.device) {
      problem(read.problem);
      continue;
    }
    auto slot = static_cast<std::size_t>(*index);
    if (givenOn[slot] != 0) problem(GivenAgain(shown, givenOn[slot]));
    givenOn[slot] = number;
    file.map.devices[slot] = *read.device;
  }
  return file;
}

DeviceFile ReadDeviceFile(Files& files) {
  return ReadSettingFile(files, kDeviceFileName, kMaxLineLength, ParseDeviceLines);
}

}  // namespace olm
