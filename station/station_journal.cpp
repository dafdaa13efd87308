/*
 * Turns journal entries into lines and back, and replays them into the book in file order. The
 * order matters: a version made here first stands behind "-" and enters the unsent list, and its
 * later line with a sequence takes it out again.
 */
#include "station/station_journal.h"

#include <charconv>

#include "console/ascii.h"

namespace olm {

namespace {

// A journal line is one version and its sequence: far shorter than this.
constexpr std::size_t kLongestLine = 256;

}  // namespace

std::string JournalLine(const JournalEntry& entry) {
  return (entry.sequence == 0 ? std::string("-") : std::to_string(entry.sequence)) + " " +
         (entry.hello ? HelloLine(*entry.hello) : VersionLine(entry.version));
}

std::optional<JournalEntry> ReadJournalLine(std::string_view line) {
  const std::size_t blank = line.find(' ');
  // At most 19 digits, so the largest, 9999999999999999999, still fits 64 bits and from_chars
  // cannot overflow.
  if (blank == std::string_view::npos || blank == 0 || blank > 19) return std::nullopt;
  JournalEntry entry;
  const std::string_view place = line.substr(0, blank);
  if (place != "-") {
    for (char c : place)
      if (!IsAsciiDigit(c)) return std::nullopt;
    std::from_chars(place.data(), place.data() + place.size(), entry.sequence);
    // A written 0 is refused, because 0 stands for "not yet given back" and is written as "-".
    if (entry.sequence == 0) return std::nullopt;
  }
  const std::string_view record = line.substr(blank + 1);
  if (std::optional<ContactVersion> version = ReadVersionLine(record)) {
    entry.version = *version;
    return entry;
  }
  entry.hello = ReadHelloLine(record);
  if (!entry.hello) return std::nullopt;
  return entry;
}

JournalReplay ReplayJournal(Files& files, std::string_view name, StationBook& book) {
  JournalReplay replay;
  std::unique_ptr<TextReader> in = files.OpenRead(name);
  if (!in) return replay;
  std::string line;
  // One character over the limit is asked for, so a line that is too long shows by its size and is
  // counted as unreadable.
  while (in->ReadLine(line, kLongestLine + 1)) {
    std::optional<JournalEntry> entry =
        line.size() <= kLongestLine ? ReadJournalLine(line) : std::nullopt;
    // A last line without its end is not taken even when it parses, since a cut text could still
    // look whole.
    if (entry && in->LineEnded()) {
      TakeEntry(book, *entry);
      if (!entry->hello) replay.versions.push_back(entry->version);
    } else if (!line.empty()) {
      ++replay.unreadable;
    }
  }
  return replay;
}

void AppendToJournal(Files& files, std::string_view name,
                     const std::vector<JournalEntry>& entries) {
  if (entries.empty()) return;
  std::unique_ptr<TextWriter> out =
      files.Exists(name) ? AppendOrFail(files, name, LinkUse::kFollow) : CreateOrFail(files, name);
  for (const JournalEntry& entry : entries) out->WriteLine(JournalLine(entry));
  out->Close();
}

}  // namespace olm
