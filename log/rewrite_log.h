// The whole rewrite of the working log after a correction.
#pragma once

#include <functional>

#include "base/counters.h"
#include "console/crt.h"
#include "entry/log_qso.h"
#include "panes/display.h"
#include "platform/files.h"

namespace olm {

// What a correction of the log works on: the station's log, whose contacts
// are scored anew and written again to the working log's file, the screen
// the correction is shown on, and the counters and clock display that start
// again with it.
struct LogCorrection {
  StationLog station;
  Files& files;
  Crt& crt;
  Display& display;
  Counters& counters;
  // What must be on the disk before the log is written again, so that a crash
  // between the two loses nothing: the station's journal of the correction.
  // None for a logger that works alone.
  std::function<void()> keepFirst = {};
};

// The working log written again from the contact store, every contact scored
// anew in logging order; the log as it stood becomes the backup.
void RewriteLog(const LogCorrection& log);

}  // namespace olm
