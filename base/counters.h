// The serial number, the operating time and the rate: the entry cycle's
// counters, declared here because the sent-exchange screen, the date rule and
// the panes read them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/band.h"
#include "base/contact_id.h"
#include "base/fixed_text.h"

namespace olm {

inline constexpr int kRateSlotCount = 10;

// The serial number, the operating time and the rate, and the contact put
// aside by a delete.
struct Counters {
  std::uint16_t sentNumber = 1;
  FixedText<4> sentExchange;
  std::uint16_t qsoCapacity = 0;
  std::array<std::uint16_t, kBandCount + 1> bandMinutes{};  // [1..6]
  std::uint16_t totalMinutes = 0;
  // Minutes since midnight of the first day plus dayOffsetHours; 32 bits because
  // the offset keeps growing with every rewrite of a log that spans two dates.
  std::int32_t lastContactMinute = 0;
  std::optional<Band> lastContactBand;                       // none before the first contact
  std::array<std::uint8_t, kRateSlotCount + 1> rateSlots{};  // [1..10]
  std::uint8_t rateSlot = 1;
  std::uint16_t hourlyRate = 0;
  std::int32_t dayOffsetHours = 0;
  FixedText<10> previousContactDate{"0"};
  FixedText<52> undoLine;  // a deleted contact as stored, unscored
  ContactId undoId;        // and which contact of the station it was
};

}  // namespace olm
