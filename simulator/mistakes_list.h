// The mistakes list of CW practice: one line for each exchange or call that
// was copied wrong.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/contest_settings.h"
#include "base/entry_line.h"
#include "base/simulated_caller.h"
#include "platform/files.h"
#include "simulator/practice_score.h"

namespace olm {

// The mistakes list of the own call ("/" written as "-").
std::string MistakesListName(const ContestSettings& contest);
// CW_PLAY: makes sure the mistakes list exists with its header.
void OpenMistakesList(Files& files, const ContestSettings& contest);
// What a practice contact was copied wrong.
struct CopyingMistakes {
  bool call = false;
  bool exchange = false;
};
// Compares the entry, as it is logged, with what the simulated station really
// sent; lists each difference, with the exchange sent, and returns them. A
// contact with no simulated station is none.
CopyingMistakes WriteMistakes(Files& files, const ContestSettings& contest, const EntryLine& entry,
                              std::string_view sentExchange, SimulatedCaller& caller);
// The run's score counts the contact logged.
void CountPracticeContact(PracticeScore& score, CopyingMistakes mistakes);
// Contacts an hour since the run began; none in its first minute.
int PracticeRatePerHour(const PracticeScore& score, std::int64_t nowMs);

}  // namespace olm
