// The contacts of the run in logging order, one 47-character text each.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/qso_fields.h"
#include "platform/memory.h"

namespace olm {

inline constexpr std::size_t kCompactQsoBlock = 48;  // memory taken per contact

// Columns: 1-10 date, 11-13 band label, 14-15 mode, 16-17 hour, 18-19
// minute, 20-31 call, 32-35 sent, 36-39 received, 40-41 points, 42-45 DXCC
// multiplier, 46-47 province multiplier.
struct QsoStore {
  std::vector<std::string> entries;  // qsoCount is entries.size()

  int QsoCount() const { return static_cast<int>(entries.size()); }
  const std::string& Contact(int i) const { return entries[static_cast<std::size_t>(i - 1)]; }
};

// Adds a contact: the store holds every contact of the log, so a rewrite from
// it loses none.
void StoreCompactQso(QsoStore& store, Memory& memory, const QsoFields& q);
// Band, mode, time, sent and received of a stored contact, as the lists of
// earlier contacts show it: "14  CW 12:00  001  015 ".
std::string ContactSummary(const std::string& compactQso);
// The 47 columns of a contact.
std::string CompactQsoText(const QsoFields& q);

}  // namespace olm
