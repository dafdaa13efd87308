// Working logs written as a file, for the tests that read logs back.
#pragma once

#include <string>
#include <vector>

#include "app/session.h"
#include "tests/support/scenario.h"

namespace olm::test {

// A QSO line of the working log, exactly as the logger writes it.
std::string QsoLine(const std::string& frequency, const std::string& mode, const std::string& date,
                    const std::string& time, const std::string& sent, const std::string& call,
                    const std::string& received);

// The header of DL1ABC's log, then the lines, then a trailer.
std::string LogFile(const std::vector<std::string>& qsoLines, bool withTrailer = true);

// Prepares a logger of `call` on a scenario's folder as the set-up leaves it
// before the end of set-up: the DXCC list, the provinces, the own call.
void PrepareOwnStation(Scenario& s, Session& session, const std::string& call);

// The end of set-up on a folder that holds a log: header read, log loaded.
void LoadLogOf(Scenario& s, Session& session, const std::string& call);

// The next start of the program on (a copy of) the scenario's folder: how many
// contacts it loads from the log of `call`, started in `mode`.
int ContactsAfterRestart(const Scenario& s, const std::string& call = "DL1ABC",
                         LoggingMode mode = LoggingMode::OPERATING);

// The QSO lines of a file's text, without their line ends.
std::vector<std::string> QsoLinesOf(const std::string& fileText);
// The calls of the QSO lines of a file's text.
std::vector<std::string> CallsIn(const std::string& fileText);

}  // namespace olm::test
