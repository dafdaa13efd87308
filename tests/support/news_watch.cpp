/*
 * Gathers a link's news on the thread of the test, while the link's callback only sets a flag and
 * counts under the mutex. Await alternates between taking the news and sleeping until the flag is
 * set, so the public fields change only in Take and are read without a lock.
 */
#include "tests/support/news_watch.h"

namespace olm::test {

NewsWatch::NewsWatch(StationLink& link) : link_(link) {
  link_.WakeOnChange([this] {
    std::lock_guard lock(mutex_);
    wake_ = true;
    ++wakesSeen_;
    woken_.notify_one();
  });
}

NewsWatch::~NewsWatch() {
  // An empty callback replaces the one that holds `this`, which must not be called once the watch
  // is gone.
  link_.WakeOnChange({});
}

void NewsWatch::Take() {
  // Never under the watch's lock: the link wakes it under its own.
  StationNews news = link_.TakeNews();
  for (StoredRecord& record : news.arrived) arrived.push_back(std::move(record));
  if (news.state) state = *news.state;
  serials.insert(serials.end(), news.serials.begin(), news.serials.end());
  blocks.insert(blocks.end(), news.blocks.begin(), news.blocks.end());
  serialsRefused += news.serialsRefused;
  blocksRefused += news.blocksRefused;
  std::lock_guard lock(mutex_);
  wakes = wakesSeen_;
}

bool NewsWatch::Await(const std::function<bool(const NewsWatch&)>& done,
                      std::chrono::milliseconds within) {
  const auto until = std::chrono::steady_clock::now() + within;
  for (;;) {
    Take();
    if (done(*this)) return true;
    std::unique_lock lock(mutex_);
    // A wake that came since Take has left wake_ set, so the wait returns at once and no news is
    // missed.
    if (!woken_.wait_until(lock, until, [this] { return wake_; })) {
      // Take locks the same mutex, which is not recursive. This last look catches news that came
      // right at the deadline.
      lock.unlock();
      Take();
      return done(*this);
    }
    wake_ = false;
  }
}

bool NewsWatch::AwaitArrivals(std::size_t count) {
  return Await([count](const NewsWatch& w) { return w.arrived.size() >= count; });
}

bool NewsWatch::AwaitConnected(bool connected) {
  return Await([connected](const NewsWatch& w) { return w.state.connected == connected; });
}

std::vector<std::string> NewsWatch::Bodies() const {
  std::vector<std::string> bodies;
  for (const StoredRecord& r : arrived) bodies.push_back(r.record.body);
  return bodies;
}

bool NewsWatch::Consecutive(std::uint64_t first) const {
  // With `first` 5, sequences 5, 6, 7 pass and 5, 7 fail; no arrivals at all pass.
  for (std::size_t i = 0; i < arrived.size(); ++i)
    if (arrived[i].sequence != first + i) return false;
  return true;
}

NetworkSettings StationSettings(const std::vector<std::string>& servers,
                                const std::string& position) {
  NetworkSettings settings;
  settings.servers = servers;
  settings.position = position;
  return settings;
}

}  // namespace olm::test
