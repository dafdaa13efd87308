// Runs the converter on a scenario's platform and tells how the run ended.
#pragma once

#include "adifconv/run_converter.h"
#include "tests/support/scenario.h"

namespace olm::test {

inline Outcome RunConverterOn(Scenario& s) {
  return s.Run([](Scenario& sc) { RunConverter(sc.platform); });
}

}  // namespace olm::test
