// What the station has worked, and a contact added to it: the dupe table's
// calls with their bands and modes, and the counts, points and multipliers.
#pragma once

#include <optional>
#include <string_view>

#include "base/dupe_table.h"
#include "base/qso_fields.h"
#include "base/qso_store.h"
#include "base/score_counters.h"
#include "platform/memory.h"
#include "scoring/contact_worth.h"

namespace olm {

struct WorkedTable {
  DupeTable& calls;
  ScoreCounters& score;
};

// Counts the contact on its band and mode, dupe or not.
void CountContact(ScoreCounters& score, Band band, int mode);

// Marks the call (its first 10 characters) worked on the slot (DupeSlot) and
// keeps a province where one is given. True when it was worked there already.
// The table grows with every new call, so no dupe is missed.
bool UpdateDupeTable(DupeTable& calls, Memory& memory, std::string_view call, int slot,
                     std::optional<std::string_view> province);

// The contact and what WorthOf found it worth, added: every contact counts,
// its call is marked worked, and what it scores is added up.
void AddToWorked(WorkedTable worked, Memory& memory, const Contact& contact,
                 const ContactWorth& worth);

// How a dupe shows in the points column: not scored, as logged, or marked " D"
// when the log is scored again.
enum class DupePoints { kNotScored, kMarked };

// The log line's scoring texts: the points, the new multipliers, and the '?'
// an unknown province leaves in the received exchange.
void WriteScoreTexts(const ContactWorth& worth, const DxccTable& dxcc, DupePoints dupe,
                     QsoFields& q);

// Where a contact goes, however it came: the rules it is scored by, the
// worked table it is added to, and the store that keeps every contact.
struct StationLog {
  ScoringRules rules;
  WorkedTable worked;
  QsoStore& contacts;
  Memory& memory;
};

// What every contact goes through, logged live, replayed from a log or scored
// again in a rewrite: scored, added to the worked table, and its texts
// written. The call and the received exchange of `q` are padded already.
ContactWorth ScoreAndAdd(const StationLog& station, QsoFields& q, DupePoints dupe);

}  // namespace olm
