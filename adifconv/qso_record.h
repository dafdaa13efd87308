// One contact as the converter carries it from the Cabrillo log to the ADIF
// file, and the table that holds every contact of a log between the two.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The contacts of one log in file order, numbered from 1. Their fields are
// kept back to back in one text, with where each contact begins and how long
// each of its fields is, so the table costs about the size of the contacts
// themselves and a contact is read back without a search.
class QsoTable {
 public:
  // Room is taken for this many at the first; a longer log grows the table.
  static constexpr int kFirstRoom = 14000;

  int Count() const { return static_cast<int>(entries_.size()); }
  void Add(const QsoRecord& record);
  // The fields of contact `number`, read in place: valid while the table is
  // not changed.
  ContactFields Fields(int number) const;
  // The memory the contacts take.
  std::size_t Bytes() const;

 private:
  struct Entry {
    std::uint32_t begin;
    std::array<std::uint8_t, 10> lengths;
  };
  std::string texts_;
  std::vector<Entry> entries_;
};

}  // namespace olm
