// From launch to the first cycle of the main loop.
#pragma once

#include "base/logger.h"

namespace olm {

// The program entry: builds the state and runs the main loop until the
// program ends (by a ProgramEnd exception).
[[noreturn]] void RunLogger(Platform& platform);

void StartUp(Logger& lg);
// Shows the free memory and sets qsoCapacity; ends the program when there is
// too little or the operator leaves with Alt+X.
void CheckFreeMemory(Logger& lg);
// Zeroes the score and operating time and keeps only the stations-database
// entries of the dupe table.
void ResetScoreCounters(Logger& lg);
// CW_PLAY: makes sure the mistakes list exists with its header.
void OpenMistakesList(Logger& lg);
// The mistakes list of the own call ("/" written as "-").
std::string MistakesListName(const Logger& lg);

}  // namespace olm
