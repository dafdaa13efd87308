// OLM.DTA as an operator may leave it: any bytes, any lines. Loading keeps
// the limits and leaves a sorted table of marked entries.
#include <memory>
#include <utility>
#include <vector>

#include "app/session.h"
#include "fuzz/fuzz_platform.h"
#include "refdata/stations_database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace olm;
  static fuzz::FuzzPlatform f;
  f.WriteFile("OLM.DTA", data, size);
  Memory memory(size % 3 == 0 ? 200 : 512000);  // now and then short of memory
  Platform shortOfMemory = f.PlatformWith(f.disk, memory);
  auto session = std::make_unique<Session>(shortOfMemory);
  LoadStationsDatabase(session->platform, session->dupes);
  auto table = std::as_const(session->dupes).Entries();
  const std::vector<DupeEntry> entries(table.begin(), table.end());
  fuzz::Check(entries.size() <= kStationsDatabaseCapacity);
  fuzz::Check(memory.LargestFreeBlock() + entries.size() * kDupeEntryBlock ==
              (size % 3 == 0 ? 200u : 512000u));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    fuzz::Check(entries[i].FromDatabase() && entries[i].Key()[0] != ' ');
    if (i > 0) fuzz::Check(!(entries[i].View() < entries[i - 1].View()));
  }
  return 0;
}
