// The datagram sender on Linux: UDP, one non-blocking socket for each address
// family the targets need (IPv4 with broadcasts allowed, as a listener is often
// a subnet's broadcast address, and IPv6), each target's address resolved once
// at the open with a numeric port. A send that would block is dropped.
#pragma once

#include <sys/socket.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/datagram_sender.h"

namespace olm {

class UdpSender : public DatagramSender {
 public:
  UdpSender() = default;
  ~UdpSender() override;
  UdpSender(const UdpSender&) = delete;
  UdpSender& operator=(const UdpSender&) = delete;

  std::vector<std::string> Open(const std::vector<std::string>& targets) override;
  std::vector<std::string> Send(std::string_view text) override;

 private:
  struct Target {
    std::string name;  // as the operator gave it
    int socket = -1;   // one of the sockets below
    sockaddr_storage address{};
    socklen_t length = 0;
    bool failing = false;  // the last send to it failed, and was told
  };
  void Close();
  // The socket of the family, opened when first needed; -1 with `problem` set
  // when it cannot be.
  int SocketFor(int family, std::string& problem);

  std::vector<Target> targets_;
  int ipv4_ = -1, ipv6_ = -1;
};

}  // namespace olm
