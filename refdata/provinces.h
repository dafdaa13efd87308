// The Italian provinces: the table, its search and the provinces pane.
#pragma once

#include <string_view>

#include "core/logger.h"

namespace olm {

void BuildProvinceTable(Logger& lg);
void ShowProvincesWindow(Logger& lg);
// The index 1..104 of a province code, or 0.
int FindProvince(const Logger& lg, std::string_view code);

}  // namespace olm
