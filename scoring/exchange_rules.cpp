/*
 * Sorts exchanges by their first character alone: an upper-case letter means a province, a digit a
 * serial number.
 */
#include "scoring/exchange_rules.h"

#include "base/text.h"

namespace olm {

std::string ProvinceKey(std::string_view exchange) {
  if (exchange.empty() || exchange[0] < 'A' || exchange[0] > 'Z') return "  ";
  std::string key = PadRight(exchange.substr(0, 2), 2);
  if (key == "FC") return "FO";
  if (key == "PS") return "PU";
  return key;
}

std::string ZeroFilledSerial(std::string_view exchange) {
  // Only the length decides: "7" becomes "007" and "42" becomes "042", and a trailing blank would
  // count as a digit.
  if (exchange.empty() || exchange[0] < '0' || exchange[0] > '9') return std::string(exchange);
  if (exchange.size() == 1) return "00" + std::string(exchange);
  if (exchange.size() == 2) return "0" + std::string(exchange);
  return std::string(exchange);
}

}  // namespace olm
