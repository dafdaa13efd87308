/*
 * Turns a call into an index of ProvincesByCallArea by its last digit and the character before it.
 */
#include "simulator/call_areas.h"

#include <cstddef>

namespace olm {

int CallArea(std::string_view call) {
  int area = 2;
  for (std::size_t i = 0; i < call.size(); ++i) {
    char digit = call[i];
    if (digit < '0' || digit > '9') continue;
    char before = i > 0 ? call[i - 1] : ' ';
    // IK2ABC/3 ends as area 3, since '/' stands before the 3.
    if (digit == '3')
      area = before == 'N' ? 11 : before == 'V' ? 12 : 3;
    else if (digit == '0')
      area = before == 'S' ? 13 : 10;
    else
      area = digit - '0';
  }
  return area;
}

}  // namespace olm
