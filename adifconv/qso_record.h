// One contact as the converter carries it from its Cabrillo line to its ADIF
// record.
#pragma once

#include <array>
#include <string_view>

#include "base/fixed_text.h"

namespace olm {

// The ten fields of a contact in their order, as texts.
using ContactFields = std::array<std::string_view, 10>;

struct QsoRecord {
  FixedText<15> call;
  FixedText<8> date;  // only A-Z and 0-9
  FixedText<4> time;  // four digits
  // Megahertz, empty when the log gives no frequency in kilohertz (a band
  // designator such as 144, or no number at all).
  FixedText<10> freq;
  FixedText<4> band;  // ADIF band, or empty
  FixedText<8> mode;  // CW, SSB, RTTY or UNKNOWN
  FixedText<7> rst;
  FixedText<7> sent;
  FixedText<7> rcvd;
  FixedText<7> qth;

  // Calls `each` with every field, in the order of ContactFields.
  template <typename Each>
  constexpr void ForEachField(Each&& each) const {
    each(call);
    each(date);
    each(time);
    each(freq);
    each(band);
    each(mode);
    each(rst);
    each(sent);
    each(rcvd);
    each(qth);
  }
  ContactFields Fields() const {
    ContactFields fields;
    std::size_t i = 0;
    ForEachField([&](std::string_view field) { fields[i++] = field; });
    return fields;
  }
};

}  // namespace olm
