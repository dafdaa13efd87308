#include "refdata/provinces.h"

namespace olm {

// Not built yet: these do nothing.
void BuildProvinceTable(Logger&) {}
void ShowProvincesWindow(Logger&) {}
int FindProvince(const Logger&, std::string_view) {
  return 0;
}

}  // namespace olm
