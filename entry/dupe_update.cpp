/*
 * A single lookup finds or creates the call's entry, and its slot then tells a dupe from a new
 * contact.
 */
#include "entry/dupe_update.h"

#include "base/dupe_table.h"

#include "base/session.h"

namespace olm {

bool UpdateDupeTable(Session& session, std::string_view call, int slot,
                     std::string_view provinceKey) {
  auto [entry, added] = session.dupes.FindOrAdd(call);
  if (added) {
    // ResetScoreCounters releases this same block for each entry it drops.
    session.platform.memory.TakeAlways(kDupeEntryBlock);
  } else if (entry.Worked(slot)) {
    session.state.entry.dupeFlag = true;
    return true;
  }
  entry.MarkWorked(slot);
  if (session.state.entry.isItalian) entry.SetProvince(provinceKey);
  return false;
}

}  // namespace olm
