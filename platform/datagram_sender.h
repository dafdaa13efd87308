// Texts sent as datagrams to the listeners the operator named (score boards,
// dashboards, rotator tools on the station's network), never waiting for the
// network: a datagram that cannot go at once is dropped, as a listener loses
// one now and then anyway.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace olm {

class DatagramSender {
 public:
  virtual ~DatagramSender() = default;
  // Opens on "host:port" targets (an IPv6 address in brackets or bare); each
  // name is resolved here, once. Returns a problem text for each target that
  // cannot be used, naming it; the others are sent to. A second Open replaces
  // the targets.
  virtual std::vector<std::string> Open(const std::vector<std::string>& targets) = 0;
  // The text as one datagram to each target opened. Returns a problem text
  // for each target it newly could not be sent to: one that failed already at
  // the last send is not told again until it has worked once more.
  virtual std::vector<std::string> Send(std::string_view text) = 0;
};

// No listeners: nothing is sent.
class NoDatagrams : public DatagramSender {
 public:
  std::vector<std::string> Open(const std::vector<std::string>&) override { return {}; }
  std::vector<std::string> Send(std::string_view) override { return {}; }
};

}  // namespace olm
