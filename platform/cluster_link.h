// The DX clusters and skimmer feeds as the main loop sees them: the lines
// each connection brought and its state, taken without waiting, and a line
// handed to a node without waiting. The link carries texts; what a line means
// is read above it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cluster_address.h"

namespace olm {

enum class ClusterPhase : std::uint8_t {
  kConnecting,  // the connection is being made
  kLoggingIn,   // connected; the login is under way
  kConnected,   // logged in: the node's lines are read
  kWaiting,     // the last connection failed or ended; another follows at retryAtMs
};

// Why a connection failed or ended, in a few words (the top row shows them).
inline constexpr std::string_view kClusterNoAnswer = "no answer";
inline constexpr std::string_view kClusterClosed = "closed";
inline constexpr std::string_view kClusterNoPassword = "no PASSWORD";
inline constexpr std::string_view kClusterUnknownHost = "unknown host";

struct ClusterState {
  ClusterPhase phase = ClusterPhase::kConnecting;
  std::string problem;         // while waiting: why (kClusterNoAnswer, ...)
  std::int64_t retryAtMs = 0;  // while waiting: the next try, on the monotonic clock
  bool operator==(const ClusterState&) const = default;
};

struct ClusterText {
  std::size_t from = 0;  // which cluster, in the order they were named
  std::string line;      // printable ASCII, no line end
};

// What came since the last TakeNews.
struct ClusterNews {
  std::vector<ClusterText> lines;    // in the order they came
  std::vector<ClusterState> states;  // every cluster's, when one of them changed
  std::size_t cut = 0;               // lines too long, handed on cut short
  std::size_t dropped = 0;  // lines dropped, the oldest first, as they were not taken in time
  bool Empty() const { return lines.empty() && states.empty() && cut == 0 && dropped == 0; }
};

class ClusterLink {
 public:
  virtual ~ClusterLink() = default;
  // Begins to connect to each cluster, logging in with `ownCall` where its
  // line names no other call; every wait happens elsewhere. Once only.
  virtual void Connect(const std::vector<ClusterAddress>& clusters, std::string_view ownCall) = 0;
  virtual bool Connected() const = 0;  // Connect was called with a cluster
  virtual ClusterNews TakeNews() = 0;
  // A command to the cluster `to` (a spot, "DX 14025.0 IK2ABC ..."), sent
  // as soon as it can be; dropped when that cluster is not logged in.
  virtual void Send(std::size_t to, std::string_view line) = 0;
  // `wake` is called, from any thread, whenever news waits to be taken.
  virtual void WakeOnChange(std::function<void()> wake) = 0;
};

// No cluster: nothing arrives and nothing is sent.
class NoCluster : public ClusterLink {
 public:
  void Connect(const std::vector<ClusterAddress>&, std::string_view) override {}
  bool Connected() const override { return false; }
  ClusterNews TakeNews() override { return {}; }
  void Send(std::size_t, std::string_view) override {}
  void WakeOnChange(std::function<void()>) override {}
};

}  // namespace olm
