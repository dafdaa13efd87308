// One contact as the working log and the contact store hold it.
#pragma once

#include <string>

#include "base/band.h"

namespace olm {

// Texts are padded to their widths where they are written: exchanges 4, call
// 12, points 2, DXCC multiplier 4, province multiplier 2.
struct QsoFields {
  Band band = Band::M20;
  int mode = 1;
  std::string date;  // yyyy-mm-dd
  std::string hour, minute;
  std::string sent, call, received;
  std::string points, dxccMult, provinceMult;
  int kilohertz = 0;  // the radio's frequency, 0 when it was not read
};

}  // namespace olm
