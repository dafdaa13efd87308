// The station network of the scenario tests: what its servers hand on at
// moments of the virtual clock, and what the logger published, acknowledged
// and asked for. It can also play the stream itself: each record published
// comes back with the next sequence, as a server that takes it does.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/station_link.h"
#include "tests/support/fake_platform.h"

namespace olm::test {

class ScriptedStation : public StationLink {
 public:
  explicit ScriptedStation(FakeTime& time) : time_(time) {}

  // From `monotonicMs` on, the record arrives (with the next sequence of the
  // stream) or the link is in `state`; times in order.
  ScriptedStation& Arrives(std::int64_t monotonicMs, std::string body);
  ScriptedStation& State(std::int64_t monotonicMs, LinkState state);
  // Whether what is published comes back at once as the stream's next record.
  bool echo = true;

  void Connect(const NetworkSettings& settings, std::string_view station,
               std::uint64_t keptUpTo) override;
  void Publish(const StationRecord& record) override;
  StationNews TakeNews() override;
  void Kept(std::uint64_t sequence) override { kept.push_back(sequence); }
  void RequestSerial() override;
  void ReserveBlock(int size) override;
  void WakeOnChange(std::function<void()>) override {}

  struct Connection {
    NetworkSettings settings;
    std::string station;
    std::uint64_t keptUpTo = 0;
  };
  std::optional<Connection> connected;
  std::vector<StationRecord> published;
  std::vector<std::uint64_t> kept;
  // The station's counter: the last number taken, and the lowest reserved.
  // Requests are answered in the next news while `answers`.
  bool answers = true;
  int taken = 0, reserved = 10000;
  int serialsAsked = 0;
  std::vector<int> blocksAsked;
  std::uint64_t lastSequence = 0;  // of the stream as played so far

 private:
  struct Step {
    std::int64_t at;
    std::optional<std::string> body;
    std::optional<LinkState> state;
  };
  FakeTime& time_;
  std::vector<Step> steps_;
  std::size_t taken_ = 0;
  std::vector<StoredRecord> echoed_;
  std::vector<int> serials_;
  std::vector<SerialBlock> blocks_;
};

}  // namespace olm::test
