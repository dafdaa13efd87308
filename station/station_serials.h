// The serial numbers a position sends in a station: one taken ahead from the
// station's counter, so that sending never waits for the network, and blocks
// reserved for this position alone, for the time it is cut off. A number is
// never sent by two positions; one taken and never sent leaves a gap.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/station_link.h"

namespace olm {

// Enough for a long cut: a position keeps one to two blocks in hand.
inline constexpr int kSerialBlockSize = 100;

struct StationSerials {
  std::optional<int> held;          // taken from the counter, for the next contact
  std::vector<SerialBlock> blocks;  // reserved, in the order they came; the first in use
  bool asking = false;              // a number asked for and not yet come
  bool reserving = false;           // a block asked for and not yet come
  // The number the entry line shows, when the station gave it; none while it
  // shows the position's own count (before the station's first answer).
  std::optional<int> offered;
};

// The number the next contact sends: the one taken from the counter, else the
// next of the blocks; none when neither has one.
std::optional<int> NextSerial(const StationSerials& serials);
// Whether the number is one the next contact would send (and not a stale one).
bool FromABlock(const StationSerials& serials, int number);
// A contact went out with `number`: the held one is used up, or the block's.
void SerialUsed(StationSerials& serials, int number);
int NumbersLeftInBlocks(const StationSerials& serials);

// What to ask the station for while a server takes requests.
bool WantsNumber(const StationSerials& serials);
bool WantsBlock(const StationSerials& serials);

// The file beside the log that keeps them across a restart, one line per
// event: "TAKEN 17", "BLOCK 9900 9999", "USED 17". Appended and flushed as
// each happens, read back at the start.
std::string SerialLine(std::string_view event, int first, int last = 0);
void ReplaySerials(Files& files, std::string_view name, StationSerials& serials);
void AppendSerialLine(Files& files, std::string_view name, const std::string& line);

}  // namespace olm
