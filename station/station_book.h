// What this computer knows of the station's log: the version that holds of
// each contact, this position's name and the last number it gave, the own
// versions the stream has not yet given back, and how far the stream's
// records are on the local disk.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/contact_id.h"
#include "station/contact_version.h"

namespace olm {

struct StationBook {
  PositionName position;
  FixedText<12> operatorCall;
  std::uint32_t lastOwnNumber = 0;
  std::unordered_map<ContactId, ContactVersion, ContactIdHash> holding;
  std::vector<ContactVersion> unsent;  // in the order they were made
  std::uint64_t keptUpTo = 0;          // the stream's records up to here are on disk
  // Each position the stream gave a version of, with the operator it named last.
  std::map<std::string, std::string, std::less<>> positions;
  std::set<std::string, std::less<>> operators;  // every one a version named
};

// The operators of the station, for the log's OPERATORS line: "DL2XYZ DL9OP".
std::string OperatorsLine(const StationBook& book);

// A version of the journal or the stream: `sequence` is its place in the
// stream, 0 for one made here that the stream has not yet given back.
struct JournalEntry {
  std::uint64_t sequence = 0;
  ContactVersion version;
  std::optional<PositionHello> hello = std::nullopt;  // in place of the version: a position joined
};

// Takes an entry into the book; true when its version now holds for its
// contact (a new contact, or one changed). A position's hello counts it.
bool TakeEntry(StationBook& book, const JournalEntry& entry);

// A new version of a contact made here: the next revision of the one that
// holds, by this position.
ContactVersion NextVersion(const StationBook& book, const ContactVersion& holding,
                           std::string_view text, bool deleted);
// A contact logged here, with the next number of this position.
ContactVersion NewOwnContact(StationBook& book, std::string_view text);

}  // namespace olm
