/*
 * Opens, finds and probes TCP ports on the loopback interface, out of reach of other machines. The
 * caller of ListenOnLoopback owns the descriptor it gets and closes it.
 */
#include "tests/support/loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace olm::test {

LoopbackListener ListenOnLoopback() {
  LoopbackListener listener;
  listener.fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port is still 0 here, so the system picks a free one; getsockname then reads back which.
  bind(listener.fd, reinterpret_cast<sockaddr*>(&address), size);
  listen(listener.fd, 4);
  getsockname(listener.fd, reinterpret_cast<sockaddr*>(&address), &size);
  listener.port = ntohs(address.sin_port);
  return listener;
}

sockaddr_in LoopbackAddress(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int FreeLoopbackPort() {
  LoopbackListener listener = ListenOnLoopback();
  // Nothing holds the port from here on; it is merely one that was free a moment ago.
  close(listener.fd);
  return listener.port;
}

bool ListensOnLoopback(int port) {
  int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = LoopbackAddress(port);
  // The probe is a real connection, so a server that counts its connections counts this one too.
  bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(s);
  return ok;
}

}  // namespace olm::test
