// The station's shared log as the main loop sees it: records handed to the
// station's servers and records taken from them, neither ever waiting for the
// network. The link carries texts; what a record means is decided above it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/network_settings.h"

namespace olm {

// One record of the station's stream: a text line, and an id that is the
// same for every copy of it, so that the servers keep a repeat once (printable
// characters without blanks: it travels in a header line).
struct StationRecord {
  std::string id;
  std::string body;
};

// A record as the stream holds it, with its place there (from 1, rising). A
// stream the servers make anew, after losing their store, numbers from 1
// again: its records then come with sequences lower than those kept before.
struct StoredRecord {
  std::uint64_t sequence = 0;
  StationRecord record;
};

// A range of serial numbers, first to last, reserved for this position alone.
struct SerialBlock {
  int first = 0, last = 0;
  bool operator==(const SerialBlock&) const = default;
};

// Why no server takes the records, as the top row shows it (at most 14
// characters): none answers, or the one that answers refuses the login.
inline constexpr std::string_view kNoServer = "no server";
inline constexpr std::string_view kLoginRefused = "login refused";

struct LinkState {
  bool connected = false;  // a server of the station takes and gives records
  std::string problem;     // while not: why, in a few words (kNoServer, kLoginRefused)
  std::size_t unsent = 0;  // records handed to Publish that no server has taken yet
  bool operator==(const LinkState&) const = default;
};

// What happened since the last TakeNews.
struct StationNews {
  std::vector<StoredRecord> arrived;  // in the stream's order; this position's own too
  std::optional<LinkState> state;     // when it changed
  std::vector<int> serials;           // numbers taken from the station's counter
  std::vector<SerialBlock> blocks;    // blocks reserved
  // Requests answered with no number: the counter has met the reserved
  // blocks, or the link was not connected (a request is never held for
  // later, when the position may have gone on with its own block).
  int serialsRefused = 0;
  int blocksRefused = 0;
  bool Empty() const {
    return arrived.empty() && !state && serials.empty() && blocks.empty() && serialsRefused == 0 &&
           blocksRefused == 0;
  }
};

class StationLink {
 public:
  virtual ~StationLink() = default;
  // Begins to connect and to follow the stream of the station named `station`
  // (letters, digits, '-' and '_'; another name, or such a position, connects
  // nowhere and says so in the state); every wait happens elsewhere. Once;
  // nothing without a SERVER. The records after `keptUpTo` (a sequence; 0 for
  // all) are delivered, also when the station's servers think this position
  // had them already; all of them when the stream holds fewer than that.
  virtual void Connect(const NetworkSettings& settings, std::string_view station,
                       std::uint64_t keptUpTo) = 0;
  // Queued, and published in order as soon as a server takes it; a repeat of
  // an id the stream holds is dropped there.
  virtual void Publish(const StationRecord& record) = 0;
  virtual StationNews TakeNews() = 0;
  // The records up to `sequence` are on the local disk: the servers need not
  // deliver them to this position again.
  virtual void Kept(std::uint64_t sequence) = 0;
  // Takes the next number of the station's counter (compare-and-set), or
  // reserves the next block of `size` numbers from the counter's top, for the
  // position to use while it is cut off. Each answer comes in the news, a
  // number or a refusal; a request made while not connected is refused at
  // once. Two positions never get one number, nor a block and the counter.
  virtual void RequestSerial() = 0;
  virtual void ReserveBlock(int size) = 0;
  // `wake` is called, from any thread, whenever news waits to be taken.
  virtual void WakeOnChange(std::function<void()> wake) = 0;
};

// No station: nothing is sent and nothing arrives.
class NoStation : public StationLink {
 public:
  void Connect(const NetworkSettings&, std::string_view, std::uint64_t) override {}
  void Publish(const StationRecord&) override {}
  StationNews TakeNews() override { return {}; }
  void Kept(std::uint64_t) override {}
  void RequestSerial() override {}
  void ReserveBlock(int) override {}
  void WakeOnChange(std::function<void()>) override {}
};

}  // namespace olm
