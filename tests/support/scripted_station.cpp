/*
 * Plays the station network: timed steps wait for the virtual clock, while echoes, serials and
 * blocks are queued by the logger's own calls. TakeNews empties those queues and then adds the
 * steps that are due. Echoes and scripted records share lastSequence, so the stream has one
 * numbering.
 */
#include "tests/support/scripted_station.h"

#include <utility>

namespace olm::test {

ScriptedStation& ScriptedStation::Arrives(std::int64_t monotonicMs, std::string body) {
  steps_.push_back({monotonicMs, std::move(body), std::nullopt});
  return *this;
}

ScriptedStation& ScriptedStation::State(std::int64_t monotonicMs, LinkState state) {
  steps_.push_back({monotonicMs, std::nullopt, std::move(state)});
  return *this;
}

void ScriptedStation::Connect(const NetworkSettings& settings, std::string_view station,
                              std::uint64_t keptUpTo) {
  connected = Connection{settings, std::string(station), keptUpTo};
}

void ScriptedStation::Publish(const StationRecord& record) {
  published.push_back(record);
  if (echo) echoed_.push_back({++lastSequence, record});
}

void ScriptedStation::RequestSerial() {
  ++serialsAsked;
  if (answers) serials_.push_back(++taken);
}

void ScriptedStation::ReserveBlock(int size) {
  blocksAsked.push_back(size);
  if (!answers) return;
  // Blocks are cut from the top down: with reserved at 10000, a size of 10 gives 9990 to 9999 and
  // leaves reserved at 9990.
  blocks_.push_back({reserved - size, reserved - 1});
  reserved -= size;
}

StationNews ScriptedStation::TakeNews() {
  StationNews news;
  // Echoes go first because Publish has already numbered them; the scripted records below get
  // higher sequences, so arrived stays in order.
  news.arrived = std::exchange(echoed_, {});
  news.serials = std::exchange(serials_, {});
  news.blocks = std::exchange(blocks_, {});
  for (; taken_ < steps_.size() && steps_[taken_].at <= time_.MonotonicMs(); ++taken_) {
    Step& step = steps_[taken_];
    if (step.body) news.arrived.push_back({++lastSequence, {"", *step.body}});
    if (step.state) news.state = *step.state;
  }
  return news;
}

}  // namespace olm::test
