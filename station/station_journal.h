// The station's journal on the local disk: one line per version, each made
// here ("- " before it) or given by the stream (its sequence before it), in
// the order they came. Appended to and flushed before anything is sent or
// acknowledged, and read back whole at the start.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "station/station_book.h"

namespace olm {

std::string JournalLine(const JournalEntry& entry);
std::optional<JournalEntry> ReadJournalLine(std::string_view line);

// Every entry of the journal taken into the book; the lines that are no
// entry (a line cut by a crash) are counted and passed over. Every version
// read is handed back too, for the log to be matched against.
struct JournalReplay {
  int unreadable = 0;
  std::vector<ContactVersion> versions;
};
JournalReplay ReplayJournal(Files& files, std::string_view name, StationBook& book);
void AppendToJournal(Files& files, std::string_view name, const std::vector<JournalEntry>& entries);

}  // namespace olm
