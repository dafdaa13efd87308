/*
 * Turns the lines of Devices.txt into a DeviceMap that starts from its defaults, so a line that is
 * wrong or absent leaves its setting as it stood. ParseDeviceLines splits each line into name and
 * value, lets NameIndex choose the branch, and has the small helpers check the value before
 * anything is stored. A bad line adds a problem under its number and reading goes on with the next
 * one. ReadDeviceFile runs that parser through ReadSettingFile, then looks at who may read a file
 * that holds a cluster password.
 */
#include "platform/device_map.h"

#include "platform/setting_line.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace olm {

namespace {

constexpr std::size_t kMaxLineLength = 256;

// The names that are not ports.
constexpr int kRig = 0;
// Zero and below, so that one int can carry either these or a port's place in DeviceMap::devices,
// which begins at 1.
constexpr int kCluster = -1;
constexpr int kSpotAge = -2;

std::optional<int> NameIndex(std::string_view name) {
  std::string upper = UpperCased(name);
  if (upper == "RIG") return kRig;
  if (upper == "CLUSTER") return kCluster;
  if (upper == "SPOT AGE") return kSpotAge;
  // Begins at 1 because place 0 of kPortNames is the empty string: an empty name would match it
  // and come back as 0, which is kRig.
  for (int port = 1; port <= kDevicePortCount; ++port)
    if (upper == DeviceMap::kPortNames[static_cast<std::size_t>(port)]) return port;
  return std::nullopt;
}

// The value without a comment after it: a "#" after a blank.
std::string_view WithoutComment(std::string_view value) {
  // Begins at 1 because the character before the "#" is looked at. "/dev/ttyS0 # left" is cut to
  // "/dev/ttyS0", while "/dev/a#b" stays whole, its "#" following no blank.
  for (std::size_t i = 1; i < value.size(); ++i)
    if (value[i] == '#' && (value[i - 1] == ' ' || value[i - 1] == '\t'))
      return Trimmed(value.substr(0, i));
  return value;
}

// Only the form is checked, an absolute path without blanks; whether the device exists is not
// asked here.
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
  // In a bracketed address the last colon parts off a port only when it follows the "]".
  // "[::1]:7000" splits there; in "[::1]" the last colon belongs to the address itself, so the
  // default port is added and "[::1]:6789" results.
  if (colon == std::string_view::npos || (bracketed && value[colon - 1] != ']')) {
    if (bracketed && value.back() != ']') return std::nullopt;
    return std::string(value) + ":" + std::string(kCwdaemonPort);
  }
  std::string_view host = value.substr(0, colon), port = value.substr(colon + 1);
  int number = 0;
  // The end pointer must reach the end of the text, or "70x" would pass as 70. A number too large
  // for an int comes back as an error, and one that fits must still lie in 1 to 65535.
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

// The first word, in any case, picks the keyer; a value that begins with none of the three words
// is taken as the path of a bare device. Exactly one member of the result is filled: the device,
// or the problem text.
PortValue ReadPortValue(const std::string& shown, KeyerLines lines, std::string_view value) {
  const std::size_t blank = value.find_first_of(" \t");
  const std::string word = UpperCased(value.substr(0, blank));
  // The test for npos is needed: substr throws when its start lies past the end, as it would for a
  // lone "rig".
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

// Digits only, so a sign or a blank inside gives nothing. Three digits at most keep the value
// under 1000, far from overflow; the caller checks the range. "90" goes 0, 9, 90.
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
  // For each port, the number of the line that last set it; 0 means none yet, which works because
  // line numbers begin at 1.
  std::array<int, kDevicePortCount + 1> givenOn{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    auto problem = [&](std::string text) { file.problems.push_back({number, std::move(text)}); };
    std::string_view line = Trimmed(lines[i]);
    if (line.empty() || line.front() == '#') continue;
    // The length is that of the line as read, blanks at its ends included. Comment lines have been
    // passed over already, so a long one is no problem.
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
    const std::string_view name = setting->name;
    std::optional<int> index = NameIndex(name);
    if (!index) {
      problem("\"" + std::string(name) + "\" is none of COM1-4, LPT1-2, RIG, CLUSTER, SPOT AGE");
      continue;
    }
    // A cluster's password may hold a '#': its line has no comment.
    const std::string_view raw = setting->value;
    // Handled ahead of the empty value check and the comment stripping below, so
    // ReadClusterAddress gets the value just as ReadSettingLine gave it.
    if (*index == kCluster) {
      ClusterAddressRead read = ReadClusterAddress(raw);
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
      const std::string_view minutesText = WithoutComment(raw);
      std::optional<int> minutes = Minutes(minutesText);
      if (!minutes || *minutes < 1 || *minutes > kLongestSpotAge)
        problem("SPOT AGE needs minutes, 1 to " + std::to_string(kLongestSpotAge) + ", not \"" +
                std::string(minutesText) + "\"");
      else
        file.map.spotAgeMinutes = *minutes;
      continue;
    }
    std::string shown = UpperCased(name);
    // The rig's value keeps a "#" and what follows it, as DeviceMap::rig holds the text as
    // written.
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
    // RIG, CLUSTER and SPOT AGE have all left the loop's pass by now, so the index is 1 to 6 and
    // fits both arrays of seven.
    auto slot = static_cast<std::size_t>(*index);
    // A port given twice is reported, yet the later line wins. A line whose device could not be
    // read never gets here, so it neither counts as given nor replaces an earlier good one.
    if (givenOn[slot] != 0) problem(GivenAgain(shown, givenOn[slot]));
    givenOn[slot] = number;
    file.map.devices[slot] = *read.device;
  }
  return file;
}

DeviceFile ReadDeviceFile(Files& files) {
  DeviceFile file = ReadSettingFile(files, kDeviceFileName, kMaxLineLength, ParseDeviceLines);
  const auto& clusters = file.map.clusters;
  bool secret = std::any_of(clusters.begin(), clusters.end(),
                            [](const ClusterAddress& c) { return !c.password.empty(); });
  // The file's rights matter only when a cluster that was kept has a password. The problem carries
  // number 0, which no line has, since it concerns the file as a whole.
  if (secret && files.OthersMayRead(kDeviceFileName))
    file.problems.push_back({0, "its cluster password may be read by other users of this " +
                                    std::string("computer: chmod 600 ") +
                                    std::string(kDeviceFileName)});
  return file;
}

}  // namespace olm
