// The keyer's record: the operator's choices, the exchange under way, the
// commands queued while sending. Declared here, below its owner keyer/,
// because the band and mode panes and the entry line's keys read it.
#pragma once

#include <cstdint>
#include <string>

#include "base/exchange_state.h"
#include "base/keyer_settings.h"
#include "base/pending_command.h"

namespace olm {

// Which way BLUE's Enter runs a contact: calling CQ, or search and pounce.
enum class RunMode : std::uint8_t { SEARCH = 0, CQ = 1 };

// The keyer: what the operator chose, the exchange under way, the commands
// queued while sending, and the timings in units.
struct KeyerState {
  KeyerSettings settings;
  ExchangeState exchangeState = ExchangeState::IDLE;
  PendingCommand pendingCommand = PendingCommand::NONE;
  bool stopRequested = true;
  bool soundOn = true;
  bool halfBaud = false;
  RunMode runMode = RunMode::SEARCH;
  // The port opened and has taken every pattern since: a loss is told once.
  bool keyerLinesDriven = false;
  bool autoCqActive = false;
  // What the paddle of a keyer of its own sent last, shown on the top row
  // until the monotonic millisecond it goes (0: nothing shown).
  std::string paddleText;
  std::int64_t paddleShownUntilMs = 0;
  // The PTT delay and the AUTO-CQ pause scaled by the timing factor.
  std::uint16_t pttDelayUnits = 40;
  std::uint16_t autoCqPauseUnits = 30;
};

}  // namespace olm
