// One contact as the working log and the contact store hold it.
#pragma once

#include "base/band.h"
#include "base/fixed_text.h"

namespace olm {

// Texts are held at most as wide as their columns, and padded to them where
// they are written: exchanges 4, call 12, points 2, DXCC multiplier 4,
// province multiplier 2.
struct QsoFields {
  Band band = Band::M20;
  int mode = 1;
  FixedText<10> date;  // yyyy-mm-dd
  FixedText<2> hour, minute;
  FixedText<4> sent;
  FixedText<12> call;
  FixedText<4> received;
  FixedText<2> points;
  FixedText<4> dxccMult;
  FixedText<2> provinceMult;
  int kilohertz = 0;  // the radio's frequency, 0 when it was not read
};

}  // namespace olm
