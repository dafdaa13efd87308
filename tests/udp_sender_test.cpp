#include "platform/linux/udp_sender.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace olm {
namespace {

// A listener bound on a loopback address, on a port the system chooses.
class Listener {
 public:
  explicit Listener(int family) {
    fd_ = socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_storage address{};
    socklen_t size = 0;
    if (family == AF_INET) {
      auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
      v4->sin_family = AF_INET;
      v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      size = sizeof *v4;
    } else {
      auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
      v6->sin6_family = AF_INET6;
      v6->sin6_addr = in6addr_loopback;
      size = sizeof *v6;
    }
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0) return;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&address)->sin_port
                                    : reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
  }
  ~Listener() {
    if (fd_ >= 0) close(fd_);
  }
  bool Bound() const { return port_ != 0; }
  std::string Port() const { return std::to_string(port_); }

  // The next datagram, waited for a generous while; nothing when none came.
  std::optional<std::string> Receive() {
    pollfd wait{fd_, POLLIN, 0};
    if (poll(&wait, 1, 30'000) != 1) return std::nullopt;
    std::string datagram(70'000, '\0');
    ssize_t size = recv(fd_, datagram.data(), datagram.size(), 0);
    if (size < 0) return std::nullopt;
    datagram.resize(static_cast<std::size_t>(size));
    return datagram;
  }
  // A loopback datagram is queued by the time the send returns: none now is none.
  bool NothingWaiting() {
    char byte;
    return recv(fd_, &byte, 1, MSG_DONTWAIT | MSG_PEEK) < 0;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A packet's size, with every byte value a text can hold.
std::string Packet() {
  std::string text = "<?xml version=\"1.0\"?>\n";
  for (int i = 0; text.size() < 1800; ++i) text.push_back(static_cast<char>(1 + i % 255));
  return text;
}

TEST(UdpSender, EachTargetGetsThePacketWhole) {
  Listener byAddress(AF_INET), byName(AF_INET);
  ASSERT_TRUE(byAddress.Bound() && byName.Bound());
  UdpSender sender;
  // "localhost" names both families; a listener bound to IPv4 alone hears it.
  EXPECT_EQ(sender.Open({"127.0.0.1:" + byAddress.Port(), "localhost:" + byName.Port()}),
            std::vector<std::string>{});
  const std::string packet = Packet();
  EXPECT_EQ(sender.Send(packet), std::vector<std::string>{});
  EXPECT_EQ(byAddress.Receive(), packet);
  EXPECT_EQ(byName.Receive(), packet);
  EXPECT_EQ(sender.Send("second"), std::vector<std::string>{});
  EXPECT_EQ(byAddress.Receive(), "second");
  EXPECT_TRUE(byAddress.NothingWaiting());
}

TEST(UdpSender, AnIpv6ListenerWithOrWithoutBrackets) {
  Listener listener(AF_INET6);
  if (!listener.Bound()) GTEST_SKIP() << "no IPv6 loopback here";
  UdpSender sender;
  EXPECT_EQ(sender.Open({"[::1]:" + listener.Port(), "::1:" + listener.Port()}),
            std::vector<std::string>{});
  EXPECT_EQ(sender.Send("six"), std::vector<std::string>{});
  EXPECT_EQ(listener.Receive(), "six");
  EXPECT_EQ(listener.Receive(), "six");
}

// A target that cannot be used is told, naming it, and the others still get
// every packet.
TEST(UdpSender, ATargetThatCannotBeUsedIsAProblemNotACrash) {
  Listener listener(AF_INET);
  ASSERT_TRUE(listener.Bound());
  UdpSender sender;
  const std::vector<std::string> bad = {"no-such-host.invalid:12060",
                                        "127.0.0.1",
                                        "127.0.0.1:0",
                                        "127.0.0.1:65536",
                                        "127.0.0.1:12x",
                                        ":12060"};
  std::vector<std::string> targets = bad;
  targets.push_back("127.0.0.1:" + listener.Port());
  std::vector<std::string> problems = sender.Open(targets);
  ASSERT_EQ(problems.size(), bad.size());
  for (std::size_t i = 0; i < bad.size(); ++i)
    EXPECT_TRUE(problems[i].starts_with(bad[i] + ": ")) << problems[i];
  EXPECT_EQ(sender.Send("heard"), std::vector<std::string>{});
  EXPECT_EQ(listener.Receive(), "heard");
}

// Nobody listening is no problem (a score board may start later), and a
// listener that never reads fills up without the sender ever waiting.
TEST(UdpSender, SendingNeverWaits) {
  std::string nobody;
  {
    Listener gone(AF_INET);
    ASSERT_TRUE(gone.Bound());
    nobody = "127.0.0.1:" + gone.Port();
  }
  Listener deaf(AF_INET);
  ASSERT_TRUE(deaf.Bound());
  UdpSender sender;
  EXPECT_EQ(sender.Open({nobody, "127.0.0.1:" + deaf.Port()}), std::vector<std::string>{});
  const std::string packet(60'000, 'x');
  for (int i = 0; i < 500; ++i) ASSERT_EQ(sender.Send(packet), std::vector<std::string>{}) << i;
}

// A send that fails is told once, and again only after one has worked.
TEST(UdpSender, AFailingTargetIsToldOnceUntilItWorksAgain) {
  Listener listener(AF_INET);
  ASSERT_TRUE(listener.Bound());
  UdpSender sender;
  const std::string target = "127.0.0.1:" + listener.Port();
  ASSERT_EQ(sender.Open({target}), std::vector<std::string>{});
  const std::string tooLong(70'000, 'x');  // more than a datagram holds
  std::vector<std::string> problems = sender.Send(tooLong);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_TRUE(problems[0].starts_with(target + ": ")) << problems[0];
  EXPECT_EQ(sender.Send(tooLong), std::vector<std::string>{});
  EXPECT_EQ(sender.Send("fits"), std::vector<std::string>{});
  EXPECT_EQ(listener.Receive(), "fits");
  EXPECT_EQ(sender.Send(tooLong).size(), 1u);
}

}  // namespace
}  // namespace olm
