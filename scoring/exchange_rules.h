// What a received exchange names: a province or a serial number.
#pragma once

#include <string>
#include <string_view>

namespace olm {

// The province a received exchange names, for the dupe table and the
// multiplier: its first two characters when it starts with a letter, FC
// counted as FO and PS as PU; otherwise two blanks.
std::string ProvinceKey(std::string_view exchange);
// A received serial number of one or two digits gets leading zeros.
std::string ZeroFilledSerial(std::string_view exchange);

}  // namespace olm
