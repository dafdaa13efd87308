/*
 * Brings a scenario to the point where the main loop can run, by doing the program's start-up
 * steps directly. The constructor's order matters: clock, list file and contest settings come
 * first, then the tables and the own call looked up in them, then the log and the screen. Run()
 * feeds keys to that state, and the line readers look at the log file as it stands when they are
 * called.
 */
#include "tests/support/contest.h"

#include <sstream>

#include "base/text.h"
#include "logfile/working_log.h"
#include "panes/main_screen.h"
#include "refdata/dxcc.h"
#include "refdata/provinces.h"
#include "tests/support/log_fixture.h"

namespace olm::test {

namespace {

constexpr std::string_view kDxccList =
    "1 DL,DA, Germany\r\n"
    "1 F,TM, France\r\n"
    "1 G,M, England\r\n"
    "2 JA,JH, Japan\r\n"
    "4 K,W,N, United States\r\n";

}  // namespace

Contest::Contest(ContestOptions options) {
  time.Set(options.start);
  WriteFile("DXCC.lst", kDxccList);
  Session& session = this->session();
  auto& s = session.state;
  s.contest.loggingMode = options.loggingMode;
  s.contest.ownCall = options.ownCall;
  s.contest.paddedOwnCall = PadRight(options.ownCall, 12);
  // The list has to be on disk by now, and the own call is resolved only after it is loaded, since
  // the lookup uses this table.
  LoadDxccList(session.platform, session.dxcc);
  BuildProvinceTable(session.provinces);
  ResolveOwnCall(session.dxcc, session.state.contest);
  s.counters.sentNumber = static_cast<std::uint16_t>(options.firstSerial);
  // One QSO for every 80 bytes of the largest free block, so 512000 bytes would give 6400.
  s.counters.qsoCapacity = static_cast<std::uint16_t>(memory.LargestFreeBlock() / 80);
  StartWorkingLog(session);
  logName_ = WorkingLogName(session.state.contest);
  DrawMainScreen({session.crt, session.state.display, session.state.contest, session.state.keyer,
                  session.score, session.provinces},
                 session.state.counters);
}

Outcome Contest::Run(std::string_view keys) {
  Keys(keys);
  return RunMainLoop();
}

std::vector<std::string> Contest::LogLines() const {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(logName_));
  for (std::string line; std::getline(in, line);) {
    // getline removes only the LF, so the CR of a CR LF line end is taken off here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Contest::QsoLines() const {
  return QsoLinesOf(ReadFile(logName_));
}

}  // namespace olm::test
