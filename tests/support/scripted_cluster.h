// The DX clusters of the scenario tests: lines and states that arrive at
// moments of the virtual clock, and what the logger sent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/cluster_link.h"
#include "tests/support/fake_platform.h"

namespace olm::test {

class ScriptedCluster : public ClusterLink {
 public:
  explicit ScriptedCluster(FakeTime& time) : time_(time) {}

  // From `monotonicMs` on the line has come from cluster `from`, or the
  // clusters are in `states`; times in order.
  ScriptedCluster& Line(std::int64_t monotonicMs, std::string line, std::size_t from = 0);
  ScriptedCluster& States(std::int64_t monotonicMs, std::vector<ClusterState> states);
  static ClusterState LoggedIn() { return {ClusterPhase::kConnected, "", 0}; }

  void Connect(const std::vector<ClusterAddress>& clusters, std::string_view ownCall) override;
  bool Connected() const override { return connected.has_value(); }
  ClusterNews TakeNews() override;
  void Send(std::size_t to, std::string_view line) override {
    sent.push_back({to, std::string(line)});
  }
  // On the virtual clock nothing runs meanwhile: the news comes at the loop's next turn.
  void WakeOnChange(std::function<void()>) override {}

  struct Connection {
    std::vector<ClusterAddress> clusters;
    std::string ownCall;
  };
  std::optional<Connection> connected;
  std::vector<ClusterText> sent;

 private:
  struct Step {
    std::int64_t at;
    std::optional<ClusterText> line;
    std::vector<ClusterState> states;
  };
  FakeTime& time_;
  std::vector<Step> steps_;
  std::size_t taken_ = 0;
};

}  // namespace olm::test
