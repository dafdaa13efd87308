// Reading back an earlier working log: its header during set-up, and all its
// contacts at the end of set-up, replayed as if logged live.
#pragma once

#include <string_view>

#include "base/contest_settings.h"
#include "base/counters.h"
#include "base/entry_line.h"
#include "entry/log_qso.h"
#include "logfile/qso_line_reader.h"
#include "platform/platform.h"

namespace olm {

// Reads the header of the own call's log that the last run kept (the
// practice log after practice, else the contest log; either when the other
// is missing): takes back the header values, adding to restoredItemCount.
// Sets logFound when the contest log is there. Without either log it says so
// and waits for a key (Alt+X ends the program).
void ReadLogHeader(Platform& platform, ContestSettings& contest);

// The end of set-up: the working log written anew with its header and, when
// an earlier log was found, every contact of it replayed; the earlier log
// becomes the backup. Nothing is lost if the program stops half way. Lines
// that look like contacts but cannot be read are kept in <base>.bad; when no
// contact at all can be read, both files stay as they are and the program
// ends.
struct LogLoad {
  Platform& platform;  // the files, and the screen and keys of the reading
  StationLog station;  // where every contact read goes
  // The band, mode and date, the time and the sent exchange of the last
  // contact read, for the operator to go on from.
  ContestSettings& contest;
  EntryLine& entry;
  Counters& counters;
};
void LoadWorkingLog(const LogLoad& load);

}  // namespace olm
