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
// Compares the entry, as it is logged, with what the simulated station really
// sent.
void WriteMistakes(Session& session, EntryCycle& cycle);

}  // namespace olm
