#include "entry/dupe_update.h"

#include <algorithm>

#include "base/dupe_table.h"

#include "base/session.h"
#include "base/text.h"

namespace olm {

bool UpdateDupeTable(Session& session, std::string_view call, int slot,
                     std::string_view provinceKey) {
  auto& entries = session.dupes.entries;
  std::string key = DupeEntry::KeyOf(call);
  std::size_t count = entries.size();
  // Binary search as keys against whole entries, so the insertion point sits
  // after every entry with the same call key.
  std::size_t position = count + 1;  // 1-based
  DupeEntry* found = nullptr;
  if (count > 0 && !(std::string_view(key) > entries.back().View())) {
    long low = 1, high = static_cast<long>(count);
    while (low <= high) {
      long mid = (low + high) / 2;
      DupeEntry& entry = entries[static_cast<std::size_t>(mid - 1)];
      position = static_cast<std::size_t>(mid);
      if (entry.Key() == key) {
        found = &entry;
        break;
      }
      if (std::string_view(key) < entry.View()) {
        high = mid - 1;
      } else {
        low = mid + 1;
      }
    }
  }
  if (found != nullptr && found->Worked(slot)) {
    session.state.entry.dupeFlag = true;
    return true;
  }
  if (found == nullptr) {
    session.platform.memory.TakeAlways(kDupeEntryBlock);
    if (position <= count && std::string_view(key) > entries[position - 1].View()) ++position;
    found = &*entries.insert(entries.begin() + static_cast<long>(position - 1),
                             DupeEntry::ForCall(key));
  }
  found->MarkWorked(slot);
  if (session.state.entry.isItalian) found->SetProvince(provinceKey);
  return false;
}

}  // namespace olm
