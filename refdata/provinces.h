// The Italian provinces: the table, its search and the provinces pane.
#pragma once

#include "core/logger.h"

namespace olm {

void BuildProvinceTable(Logger& lg);
void ShowProvincesWindow(Logger& lg);

}  // namespace olm
