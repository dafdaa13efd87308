// Which entry fields hold text, and whether the station runs CQ: the keys
// that may log an entry decide by it.
#pragma once

#include <cstdint>

#include "base/entry_line.h"
#include "base/keyer_state.h"

namespace olm {

enum class Typed : std::uint8_t { NOTHING, CALL_ONLY, EXCHANGE_ONLY, CALL_AND_EXCHANGE };

struct EntryFill {
  Typed typed = Typed::NOTHING;
  RunMode runMode = RunMode::SEARCH;

  bool CallOnly() const { return typed == Typed::CALL_ONLY; }
  bool ExchangeOnly() const { return typed == Typed::EXCHANGE_ONLY; }
  bool CallAndExchange() const { return typed == Typed::CALL_AND_EXCHANGE; }
};

inline EntryFill EntryCompleteness(const EntryLine& entry, RunMode runMode) {
  const bool call = !entry.callText.Empty(), exchange = !entry.exchangeText.Empty();
  const Typed typed = call && exchange ? Typed::CALL_AND_EXCHANGE
                      : call           ? Typed::CALL_ONLY
                      : exchange       ? Typed::EXCHANGE_ONLY
                                       : Typed::NOTHING;
  return {.typed = typed, .runMode = runMode};
}

}  // namespace olm
