// The contacts of the run in logging order, one 52-character text each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/contact_id.h"
#include "base/fixed_text.h"
#include "base/qso_fields.h"
#include "platform/memory.h"

namespace olm {

inline constexpr std::size_t kCompactQsoBlock = 48;  // memory taken per contact
inline constexpr std::size_t kCompactQsoWidth = 52;

// One stored contact, column by column: 1-10 date, 11-13 band label, 14-15
// mode, 16-17 hour, 18-19 minute, 20-31 call, 32-35 sent, 36-39 received,
// 40-41 points, 42-45 DXCC multiplier, 46-47 province multiplier, 48-52 the
// radio's frequency in kHz (blank when it was not read). The labels are kept
// as texts: a label edited in the log editor may name no band. The memory
// taken per contact stays the budget's block: the frequency is not counted.
struct StoredContact {
  std::string date, bandLabel, modeText, hour, minute;
  std::string call, sent, received;
  std::string points, dxccMult, provinceMult;
  std::string frequency;
};

// A stored contact's text, held in place rather than on the heap: a full log
// is a hundred thousand of them.
using StoredText = FixedText<kCompactQsoWidth>;

// The columns of a stored text; a short text reads as blanks.
StoredContact ReadStoredContact(std::string_view text);
// The text of a contact: each field padded to its width, in column order.
StoredText StoredContactText(const StoredContact& c);
// The text of a contact as logged, with its band and mode labels.
StoredText StoredContactText(const QsoFields& q);
// And back: the fields of a stored contact, to be scored and written again. A
// band label that names no band (edited so) reads as 160 m.
QsoFields ContactFields(const StoredContact& c);

struct QsoStore {
  std::vector<StoredText> entries;  // qsoCount is entries.size()
  // Beside each entry, which contact of the station it is; none until the
  // station has named it, and always none for a logger that works alone.
  std::vector<ContactId> ids;
  PositionName ownPosition;  // this computer's, in a station; the others' contacts are marked

  int QsoCount() const { return static_cast<int>(entries.size()); }
  std::string_view Contact(int i) const { return entries[static_cast<std::size_t>(i - 1)]; }
};

// Adds a contact: the store holds every contact of the log, so a rewrite from
// it loses none.
void StoreCompactQso(QsoStore& store, Memory& memory, const QsoFields& q);
// Band, mode, time, sent and received of a stored contact, as the lists of
// earlier contacts show it: "14  CW 12:00  001  015 ".
std::string ContactSummary(const StoredContact& c);

}  // namespace olm
