/*
 * Sends a text as one UDP datagram to each target of a list. Open takes each name through parsing
 * and lookup to a ready entry, its address copied and its descriptor shared with the other targets
 * of the same address family, so Send has no lookup left to do and just walks the entries. A
 * target that cannot be used comes back as a line of text and does not stop the others. Open
 * closes what an earlier Open left, so its list replaces the old one.
 */
#include "platform/linux/udp_sender.h"

#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace olm {

namespace {

struct HostAndPort {
  std::string host, port;
};

// "host:port", "[v6]:port" or a bare IPv6 address before its last colon; the
// port numeric, 1..65535.
std::optional<HostAndPort> Split(std::string_view target) {
  // Splitting at the last colon lets "::1:12060" give the host "::1" and the port "12060". The
  // brackets of "[::1]:12060" come off below, since the lookup takes the bare address.
  std::size_t colon = target.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = target.substr(0, colon), port = target.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  // Five digits at most keep the number within 99999, so it cannot overflow before its range is
  // tested.
  if (host.empty() || port.empty() || port.size() > 5) return std::nullopt;
  long number = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > 65535) return std::nullopt;
  return HostAndPort{std::string(host), std::string(port)};
}

std::string NotResolved(int error) {
  switch (error) {
    case EAI_NONAME:
      return "no such host";
    case EAI_AGAIN:
      return "the name could not be looked up";
    // The lookup's own code says nothing here: the reason is in errno, to be read before another
    // call changes it.
    case EAI_SYSTEM:
      return std::strerror(errno);
    default:
      return gai_strerror(error);
  }
}

// A datagram that cannot go at once, for want of room, is dropped: a listener
// loses one now and then anyway, and the next one brings it up to date.
bool Dropped(int error) {
  return error == EAGAIN || error == EWOULDBLOCK || error == ENOBUFS || error == EINTR;
}

}  // namespace

UdpSender::~UdpSender() {
  Close();
}

void UdpSender::Close() {
  for (int* s : {&ipv4_, &ipv6_}) {
    if (*s >= 0) close(*s);
    *s = -1;
  }
  // The entries hold copies of the descriptors just closed, so they must go with them.
  targets_.clear();
}

int UdpSender::SocketFor(int family, std::string& problem) {
  // A reference to the member, so the new descriptor is kept for the next target of this family. A
  // failure leaves -1 in it, and the next target tries again.
  int& s = family == AF_INET ? ipv4_ : ipv6_;
  if (s >= 0) return s;
  s = socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0) {
    problem = std::strerror(errno);
    return -1;
  }
  // Without this option the system refuses a send to an IPv4 broadcast address.
  if (family == AF_INET) {
    int on = 1;
    setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  }
  return s;
}

std::vector<std::string> UdpSender::Open(const std::vector<std::string>& targets) {
  Close();
  std::vector<std::string> problems;
  for (const std::string& name : targets) {
    auto refuse = [&](const std::string& why) { problems.push_back(name + ": " + why); };
    std::optional<HostAndPort> split = Split(name);
    if (!split) {
      refuse("needs host:port, the port 1 to 65535");
      continue;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (int error = getaddrinfo(split->host.c_str(), split->port.c_str(), &hints, &found);
        error != 0) {
      refuse(NotResolved(error));
      continue;
    }
    // One address a target, else a listener on both families hears each
    // packet twice; IPv4 first, as most listeners bind to it alone, so that
    // "localhost" reaches them.
    const addrinfo* chosen = nullptr;
    for (const addrinfo* a = found; a != nullptr && chosen == nullptr; a = a->ai_next)
      if (a->ai_family == AF_INET) chosen = a;
    for (const addrinfo* a = found; a != nullptr && chosen == nullptr; a = a->ai_next)
      if (a->ai_family == AF_INET6) chosen = a;
    if (chosen == nullptr) {
      freeaddrinfo(found);
      refuse("no IPv4 or IPv6 address");
      continue;
    }
    Target target;
    target.name = name;
    // The chosen address lies inside the lookup's list, so it is copied, and its family read,
    // before the list is freed.
    std::memcpy(&target.address, chosen->ai_addr, chosen->ai_addrlen);
    target.length = chosen->ai_addrlen;
    const int family = chosen->ai_family;
    freeaddrinfo(found);
    std::string problem;
    target.socket = SocketFor(family, problem);
    if (target.socket < 0) {
      refuse(problem);
      continue;
    }
    targets_.push_back(std::move(target));
  }
  return problems;
}

std::vector<std::string> UdpSender::Send(std::string_view text) {
  std::vector<std::string> problems;
  for (Target& target : targets_) {
    ssize_t sent = sendto(target.socket, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                          reinterpret_cast<const sockaddr*>(&target.address), target.length);
    if (sent >= 0 || Dropped(errno)) {
      if (sent >= 0) target.failing = false;
      continue;
    }
    // Told once for each run of failures: fail, drop, fail gives one message, while fail, success,
    // fail gives two. A failing target is still tried at each send.
    if (!target.failing) problems.push_back(target.name + ": " + std::strerror(errno));
    target.failing = true;
  }
  return problems;
}

}  // namespace olm
