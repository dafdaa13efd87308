// A TCP socket that listens on the loopback, on a port the system chooses:
// a stand-in server of a test never takes a port another one holds.
#pragma once

#include <netinet/in.h>

namespace olm::test {

struct LoopbackListener {
  int fd = -1;
  int port = 0;
};
LoopbackListener ListenOnLoopback();

// The address of `port` on the loopback.
sockaddr_in LoopbackAddress(int port);
// A port nobody listens on now: the system's choice for a socket bound to 0,
// for a server of a test that chooses no port itself.
int FreeLoopbackPort();
// Whether something takes a connection on `port` of the loopback.
bool ListensOnLoopback(int port);

}  // namespace olm::test
