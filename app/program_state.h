// ProgramState: the records of one run put together. Each record has its own
// header; the tables (dupe table, score counters, contact store, reference
// tables) live beside it in the Session.
#pragma once

#include "base/contest_settings.h"
#include "base/counters.h"
#include "base/entry_line.h"
#include "base/keyer_state.h"
#include "panes/display.h"
#include "simulator/practice_state.h"

namespace olm {

// The run's state, each record owned by the part that defines its rules; a
// function is handed the records it needs.
struct ProgramState {
  ContestSettings contest;
  EntryLine entry;
  Counters counters;
  Display display;
  KeyerState keyer;
  PracticeState practice;
};

}  // namespace olm
