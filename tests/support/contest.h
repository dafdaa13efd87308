// A contest ready on the main screen: a scenario with a small DXCC list, the
// own call resolved, the working log begun and the main screen drawn, at a
// chosen UTC time. The main loop then runs on its key script.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scenario.h"

namespace olm::test {

struct ContestOptions {
  std::string ownCall = "DL1ABC";
  LoggingMode loggingMode = LoggingMode::OPERATING;
  DateTime start{2004, 5, 1, 12, 0, 0, 0};
  int firstSerial = 1;
};

class Contest : public Scenario {
 public:
  explicit Contest(ContestOptions options = {});

  ProgramState& state() { return session().state; }
  Outcome Run(std::string_view keys);

  // The QSO lines of the working log, in order.
  std::vector<std::string> QsoLines() const;
  std::vector<std::string> LogLines() const;
  const std::string& LogName() const { return logName_; }

 private:
  std::string logName_;
};

}  // namespace olm::test
