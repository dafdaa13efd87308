// What the terminal shows while it is smaller than the screen: the message in
// lines that fit it, broken at blanks and cut to its rows.
#pragma once

#include <string>
#include <vector>

namespace olm {

std::vector<std::string> TooSmallMessage(int columns, int rows);

}  // namespace olm
