// A TCP socket that listens on the loopback, on a port the system chooses:
// a stand-in server of a test never takes a port another one holds.
#pragma once

namespace olm::test {

struct LoopbackListener {
  int fd = -1;
  int port = 0;
};
LoopbackListener ListenOnLoopback();

}  // namespace olm::test
