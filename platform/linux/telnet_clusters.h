// The clusters on Linux: one thread of their own holds a telnet connection to
// each, polls them all and never lets the main loop wait. A connection that
// fails or ends is made again after a delay that doubles up to its longest,
// and starts short again once a connection has held.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/cluster_link.h"
#include "platform/cluster_mailbox.h"

namespace olm {

struct ClusterTiming {
  std::chrono::milliseconds connectWithin{10000};
  std::chrono::milliseconds firstRetry{2000};
  std::chrono::milliseconds longestRetry{120000};
  // A connection logged in this long makes the next delay the first again.
  std::chrono::milliseconds heldFor{60000};
  // A login is taken once the connection stays open this long after it, or
  // at the first spot (ClusterConversation).
  std::chrono::milliseconds settle{3000};
  // How long the end waits for the thread (a name being looked up) before
  // leaving it.
  std::chrono::milliseconds endWait{300};
};

class TelnetClusters : public ClusterLink {
 public:
  explicit TelnetClusters(ClusterTiming timing = {});
  ~TelnetClusters() override;
  TelnetClusters(const TelnetClusters&) = delete;
  TelnetClusters& operator=(const TelnetClusters&) = delete;

  void Connect(const std::vector<ClusterAddress>& clusters, std::string_view ownCall) override;
  bool Connected() const override { return thread_.joinable(); }
  ClusterNews TakeNews() override { return shared_->mailbox.Take(); }
  void Send(std::size_t to, std::string_view line) override;
  void WakeOnChange(std::function<void()> wake) override {
    shared_->mailbox.WakeOnChange(std::move(wake));
  }

 private:
  // Shared with the thread, which may outlive this object while a name is
  // looked up at the end.
  struct Shared {
    explicit Shared(ClusterTiming t);
    ~Shared();
    void WakeThread();
    ClusterTiming timing;
    ClusterMailbox mailbox;
    int wakeFd = -1;  // an eventfd: a line to send, or the end
  };
  static void Run(std::shared_ptr<Shared> shared, std::vector<ClusterAddress> clusters,
                  std::string ownCall, std::promise<void> done);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
  std::future<void> done_;
};

}  // namespace olm
