#include "refdata/provinces.h"

namespace olm {

// Not built yet: these do nothing.
void BuildProvinceTable(Logger&) {}
void ShowProvincesWindow(Logger&) {}

}  // namespace olm
