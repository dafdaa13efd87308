// The cluster node of the tests: fake_cluster.py beside this file, playing
// a script (see the script's own help) on a free local port, and what it
// says it was told. Ended with the object.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/cluster_address.h"

namespace olm::test {

class FakeCluster {
 public:
  // python3 on the PATH.
  static bool Installed();

  // Throws when the node does not say its port within a few seconds.
  explicit FakeCluster(std::string_view script);
  ~FakeCluster();
  FakeCluster(const FakeCluster&) = delete;
  FakeCluster& operator=(const FakeCluster&) = delete;

  ClusterAddress Address(std::string login = "", std::string password = "") const;
  // Whether the node has said the line (such as "got IK2ABC", "dropped"),
  // `count` times, waiting a generous while for it.
  bool AwaitSaid(std::string_view line, int count = 1);
  std::vector<std::string> Said();

 private:
  void Listen(int fd);

  std::string scriptFile_;
  pid_t pid_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> said_;
  bool ended_ = false;
  std::thread listener_;
};

}  // namespace olm::test
