// The mistakes list of CW practice: one line for each exchange or call that
// was copied wrong.
#pragma once

#include <string>

#include "base/entry_cycle.h"
#include "base/session.h"

namespace olm {

// The mistakes list of the own call ("/" written as "-").
std::string MistakesListName(const ContestSettings& contest);
// CW_PLAY: makes sure the mistakes list exists with its header.
void OpenMistakesList(Session& session);
// What a practice contact was copied wrong.
struct CopyingMistakes {
  bool call = false;
  bool exchange = false;
};
// Compares the entry, as it is logged, with what the simulated station really
// sent; lists each difference and returns them. A contact with no simulated
// station is none.
CopyingMistakes WriteMistakes(Session& session, EntryCycle& cycle);
// The run's score counts the contact logged.
void CountPracticeContact(PracticeScore& score, CopyingMistakes mistakes);
// Contacts an hour since the run began; none in its first minute.
int PracticeRatePerHour(const PracticeScore& score, std::int64_t nowMs);

}  // namespace olm
