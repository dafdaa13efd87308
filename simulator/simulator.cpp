#include "simulator/simulator.h"

namespace olm {

// Not built yet: these do nothing.
void PlaySimulatorTurn(Logger&, EntryCycle&) {}

}  // namespace olm
