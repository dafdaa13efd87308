// What passes between a station link's thread (and the network library's
// threads that call it back) and the main loop: the records to publish, in
// order, until a server takes each; the records arrived, each once and in the
// stream's order; the acknowledgements the kept records allow; the serial
// requests and their answers; the link's state; and the end. One lock, held
// only to copy a few words.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/station_link.h"

namespace olm {

// What the network library told the link's thread, since it last looked.
struct LinkEvents {
  bool down = false;        // the connection was lost
  bool up = false;          // a server took the connection again
  bool closed = false;      // the library gave the connection up
  bool authFailed = false;  // a server refused the login
  bool refollow = false;    // the arrivals must be followed anew (a gap, no heartbeat)
  bool Any() const { return down || up || closed || authFailed || refollow; }
};

// How an arrival was taken.
enum class Delivery {
  kTaken,       // new, handed to the main loop
  kRepeat,      // had already, not yet kept
  kRepeatKept,  // had already and kept: to acknowledge again
  kGap,         // one or more records before it are missing: the arrivals are followed anew
  kStale,       // from a subscription given up
};

class StationMailbox {
 public:
  // --- the main loop; no call waits longer than the other side holds the lock

  // Queued; kept until Published.
  void Publish(const StationRecord& record);
  // The records up to `sequence` are kept on the local disk.
  void Kept(std::uint64_t sequence);
  // Answered only while connected: a request made while the link is not, or
  // still open when it goes down, is refused.
  void RequestSerial();
  void ReserveBlock(int size);
  StationNews TakeNews();
  // Called under the lock whenever news comes to wait, and at once when news
  // waits already; it must be quick. An empty one takes it back, and once it
  // is back none is under way.
  void WakeOnChange(std::function<void()> wake);
  void Stop();

  // --- the link's thread

  // Where the arrivals begin: after `keptUpTo`.
  void FollowFrom(std::uint64_t keptUpTo);
  // Waits for the end, an event, or work: records to publish, requests to
  // answer, acknowledgements to send; work counts only while connected and,
  // with `pausedUntil`, only from then on. False at the end.
  bool WaitForWork(std::optional<std::chrono::steady_clock::time_point> pausedUntil);
  LinkEvents TakeEvents();
  // Connected: true unless the connection was lost again meanwhile, which
  // its event will tell.
  bool Serve();
  // Not connected, and why; open requests are refused.
  void Down(const std::string& problem);
  // The first record queued and not yet taken by a server.
  std::optional<StationRecord> NextToPublish();
  void Published();
  int TakeSerialRequests();
  std::vector<int> TakeBlockRequests();
  void SerialTaken(int number);
  void BlockReserved(SerialBlock block);
  void SerialRefused();
  void BlockRefused();
  // The token of the last record the kept ones allow to acknowledge (all
  // before it go with it), once.
  std::optional<std::string> TakeAck();
  // A new subscription: its generation, and the sequence it is to begin at.
  // A stream whose last record comes before the last one handed on is not
  // the one those came from (the servers lost their store, or the last
  // records stored): it is followed from its start.
  std::pair<int, std::uint64_t> Refollow(std::uint64_t streamLast);

  // --- the network library's threads

  void LinkLost(const std::string& problem);
  void Report(const LinkEvents& events);
  // A record of the subscription `generation` at `sequence`, with the token
  // that acknowledges it.
  Delivery Offer(int generation, std::uint64_t sequence, StationRecord record,
                 std::string ackToken);

 private:
  bool NewsWaits() const;
  void Announce();  // under the lock
  void SetState(bool connected, const std::string& problem);
  void RefuseOpenRequests();

  std::mutex mutex_;
  std::condition_variable work_;
  std::function<void()> wake_;
  bool stopped_ = false;

  std::deque<StationRecord> unsent_;
  LinkState state_;
  LinkState stateTaken_;
  LinkEvents events_;

  int serialRequests_ = 0;
  std::vector<int> blockRequests_;
  StationNews news_;  // arrived, serials, blocks and refusals; the state apart

  int generation_ = 0;
  std::uint64_t last_ = 0;  // the last record handed on
  bool fresh_ = true;       // a new subscription: its first record may follow a gap
  std::uint64_t kept_ = 0;
  std::deque<std::pair<std::uint64_t, std::string>> acks_;
};

}  // namespace olm
