// What a station link has told, gathered from its news each time its wake
// comes: for a test or benchmark that waits for the records, states and
// numbers it expects, never on the clock.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/station_link.h"

namespace olm::test {

class NewsWatch {
 public:
  explicit NewsWatch(StationLink& link);
  ~NewsWatch();  // the wake taken back
  NewsWatch(const NewsWatch&) = delete;
  NewsWatch& operator=(const NewsWatch&) = delete;

  // Takes the news until `done` holds for what has been gathered, or until
  // `within` has passed (false).
  bool Await(const std::function<bool(const NewsWatch&)>& done,
             std::chrono::milliseconds within = std::chrono::seconds(30));
  bool AwaitArrivals(std::size_t count);
  bool AwaitConnected(bool connected);
  // Takes what waits now, without waiting.
  void Take();

  // The bodies arrived, in order.
  std::vector<std::string> Bodies() const;
  // Whether the sequences rise one by one from `first`.
  bool Consecutive(std::uint64_t first) const;

  std::vector<StoredRecord> arrived;
  LinkState state;
  std::vector<int> serials;
  std::vector<SerialBlock> blocks;
  int serialsRefused = 0, blocksRefused = 0;
  int wakes = 0;  // read after Take

 private:
  StationLink& link_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool wake_ = false;
  int wakesSeen_ = 0;
};

NetworkSettings StationSettings(const std::vector<std::string>& servers,
                                const std::string& position);

}  // namespace olm::test
