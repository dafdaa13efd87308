// Which side of the running exchange is expected to transmit next; the sending
// keys set it and the practice simulator reads and advances it.
#pragma once

#include <cstdint>

namespace olm {

enum class ExchangeState : std::uint8_t {
  IDLE = 0,
  CQ_SENT = 1,
  CALL_RECEIVED = 2,
  EXCHANGE_SENT = 3,
  EXCHANGE_RECEIVED = 4,
  OWN_CALL_SENT = 5,
  REPORT_RECEIVED = 6,
  REPORT_SENT = 7,
  CONTACT_CLOSED = 8,
};

}  // namespace olm
