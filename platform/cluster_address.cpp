/*
 * Reads the value of a CLUSTER line into host, port, login and password, and writes host and port
 * back as text. The value is split into words, and each is checked before it is stored, so a
 * result holds either a complete address or a problem to show, not both. Shown puts back the
 * brackets that reading takes off an IPv6 host.
 */
#include "platform/cluster_address.h"

#include <vector>

#include "console/ascii.h"

namespace olm {

namespace {

bool IsPort(std::string_view port) {
  // At most five digits keeps the value at 99999 or less, so the sum cannot overflow before the
  // range is tested.
  if (port.empty() || port.size() > 5) return false;
  long value = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535;
}

// A node's login takes a call, perhaps with an SSID ("IK2ABC-2") or a
// portable part; nothing that could end the line or start another command.
bool IsLogin(std::string_view call) {
  if (call.empty() || call.size() > 16) return false;
  for (char c : call) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter && !(c >= '0' && c <= '9') && c != '/' && c != '-') return false;
  }
  return true;
}

}  // namespace

std::string Shown(const ClusterAddress& address) {
  bool ipv6 = address.host.find(':') != std::string::npos;
  return (ipv6 ? "[" + address.host + "]" : address.host) + ":" + address.port;
}

ClusterAddressRead ReadClusterAddress(std::string_view value) {
  std::vector<std::string_view> words = WordsOf(value);
  if (words.empty()) return {std::nullopt, "CLUSTER is given no host:port"};
  const std::string where(words[0]);
  // The message names the first word alone, as a later one may be the password.
  if (words.size() > 3)
    return {std::nullopt, "CLUSTER " + where + " takes a call and a password after it, no more"};
  ClusterAddress address;
  std::string_view hostPort = words[0];
  std::size_t colon = hostPort.rfind(':');
  if (hostPort.starts_with('[')) {
    // The last colon must follow the bracket directly: "[::1]:7300" gives the host "::1", while
    // "[::1]" has no port and leaves the host empty, which is refused below.
    std::size_t close = hostPort.find(']');
    if (close != std::string_view::npos && close + 1 == colon)
      address.host = hostPort.substr(1, close - 1);
  } else if (colon != std::string_view::npos && hostPort.find(':') == colon) {
    // Taken only when the first colon is also the last. An IPv6 address without brackets would
    // leave open where the port begins, so its host stays empty and is refused.
    address.host = hostPort.substr(0, colon);
  }
  if (address.host.empty() || colon == std::string_view::npos ||
      !IsPort(hostPort.substr(colon + 1)))
    return {std::nullopt,
            "CLUSTER needs host:port, such as dxc.example.net:7300, not \"" + where + "\""};
  address.port = hostPort.substr(colon + 1);
  if (words.size() > 1) {
    if (!IsLogin(words[1]))
      return {std::nullopt, "CLUSTER " + where + " gives \"" + std::string(words[1]) +
                                "\" as the call to log in with: letters, digits, / and - only"};
    address.login = UpperCased(words[1]);
  }
  // The password keeps its case, unlike the login.
  if (words.size() > 2) address.password = words[2];
  return {address, ""};
}

}  // namespace olm
