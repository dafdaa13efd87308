#include "refdata/stations_database.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "screen/colours.h"
#include "screen/notice_window.h"
#include "screen/pane.h"

namespace olm {

namespace {

constexpr std::size_t kLineCounts = 12;  // the rest of a line is ignored

// The entry a line gives; false for a line without a call.
bool EntryFromLine(std::string_view line, DupeEntry& entry) {
  std::array<char, kLineCounts> counted;
  counted.fill(' ');
  line = line.substr(0, kLineCounts);
  std::copy(line.begin(), line.end(), counted.begin());
  std::size_t blank = std::find(counted.begin(), counted.end(), ' ') - counted.begin();
  std::size_t callLength = blank < 10 ? blank : 10;
  // An empty line, or one that starts with a blank, names no station: as an
  // entry it would only give the practice callers an empty call.
  if (callLength == 0) return false;
  entry = DupeEntry::ForCall({counted.data(), callLength});
  if (counted[0] == 'I') {
    std::array<char, 2> province{};
    std::size_t found = 0;
    for (std::size_t i = blank + 1; i < kLineCounts && found < 2; ++i) {
      if (counted[i] >= 'A' && counted[i] <= 'Z') province[found++] = counted[i];
    }
    if (found == 2) entry.SetProvince({province.data(), 2});
  }
  entry.MarkFromDatabase();
  return true;
}

}  // namespace

void LoadStationsDatabase(Platform& platform, DupeTable& dupes) {
  NoticeIfNotAFile(platform, "OLM.DTA", kShippedCopyRead);
  std::unique_ptr<TextReader> reader = platform.files.OpenReference("OLM.DTA");
  if (reader == nullptr) return;
  Crt& crt = platform.crt;
  OpenPane(crt, 28, 12, 54, 12, kBlue, kWhite);
  crt.Write("Reading stations data...");
  std::vector<DupeEntry> entries;
  Memory& memory = platform.memory;
  std::string line;
  DupeEntry entry{};
  while (reader->ReadLine(line)) {
    if (!EntryFromLine(line, entry)) continue;
    if (entries.size() >= kStationsDatabaseCapacity) continue;
    if (memory.LargestFreeBlock() <= kDupeEntryBlock || !memory.Take(kDupeEntryBlock)) continue;
    entries.push_back(entry);
  }
  reader.reset();
  if (entries.size() >= 2) SortStations(entries, 1, entries.size());
  for (const DupeEntry& e : entries) dupes.Add(e);
  crt.ClrScr();
}

void SortStations(std::vector<DupeEntry>& entries, std::size_t first, std::size_t last) {
  if (first < 1 || last > entries.size() || first >= last) return;
  auto begin = entries.begin();
  std::sort(begin + static_cast<std::ptrdiff_t>(first - 1),
            begin + static_cast<std::ptrdiff_t>(last),
            [](const DupeEntry& a, const DupeEntry& b) { return a.View() < b.View(); });
}

}  // namespace olm
