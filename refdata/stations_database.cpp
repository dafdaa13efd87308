#include "refdata/stations_database.h"

namespace olm {

// Not built yet: these do nothing.
void LoadStationsDatabase(Logger&) {}

}  // namespace olm
