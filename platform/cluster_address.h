// A DX cluster node or a Reverse Beacon feed, as a CLUSTER line of
// Devices.txt names it: "host:port", then the call to log in with when it is
// not the own one, then the password a node may ask of that call.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace olm {

struct ClusterAddress {
  std::string host;      // a name or an address; an IPv6 one without its brackets
  std::string port;      // 1..65535, in digits
  std::string login;     // empty: the own call
  std::string password;  // a secret: sent at the node's prompt alone, never shown
  bool operator==(const ClusterAddress&) const = default;
};

// "dxc.example.net:7300", "[2001:db8::1]:7300": how the operator is shown it.
std::string Shown(const ClusterAddress& address);

struct ClusterAddressRead {
  std::optional<ClusterAddress> address;
  std::string problem;  // when there is none; it never holds the password
};

// The value of a CLUSTER line: "host:port [CALL [PASSWORD]]".
ClusterAddressRead ReadClusterAddress(std::string_view value);

}  // namespace olm
