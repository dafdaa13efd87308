// The stations database OLM.DTA: known calls, with the province of Italian
// stations, read at start-up into the dupe table as entries marked '*'.
#pragma once

#include <cstddef>
#include <vector>

#include "base/dupe_table.h"
#include "platform/platform.h"

namespace olm {

// The database's share of the dupe table; logged calls are added beyond it.
inline constexpr std::size_t kStationsDatabaseCapacity = 6000;

// Silent when the file is missing; lines past 6000 entries, or past the
// memory, are dropped.
void LoadStationsDatabase(Platform& platform, DupeTable& dupes);
// Sorts entries first..last (1-based) by their whole text, in character-code order.
void SortStations(std::vector<DupeEntry>& entries, std::size_t first, std::size_t last);

}  // namespace olm
