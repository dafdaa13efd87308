// The main loop's record that lives from one entry cycle to the next.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/exchange_state.h"
#include "base/message_set.h"
#include "base/reaction.h"
#include "base/simulated_caller.h"
#include "console/pc_keys.h"

namespace olm {

struct Session;
struct EntryCycle;

// The main loop's answer to one of its command keys pressed while a message
// is on the air; the keyer answers its own keys and hands it the rest.
using CommandKeyOnAir = Reaction (*)(Session&, EntryCycle&, key::PcKey);

// The message of a key that closed a contact. The contact is logged and the
// fresh entry started first; the message follows, still about the contact it
// closes, and then leaves the exchange as the key would have left it.
struct ClosingMessage {
  std::optional<MessageSlot> message;  // none: nothing to key
  bool queued = false;                 // from the queue: a word gap goes first
  std::optional<ExchangeState> stateAfter;
  bool toSearch = false;  // the run mode becomes Search after it
};

// How an entry cycle ends: it stays while keys are taken; REFRESH redraws
// around the entry, CLEAR also empties it, LOG logs it first.
enum class MainLoopResult : std::uint8_t { STAY = 0, REFRESH = 1, CLEAR = 2, LOG = 3 };

struct EntryCycle {
  // The first cycle starts as after a contact logged.
  MainLoopResult result = MainLoopResult::LOG;
  std::uint8_t sentCount = 0;  // exchange messages sent to the current station
  SimulatedCaller caller;
  std::vector<SimulatedCaller> pile;  // the practice pile-up's callers not yet worked
  ClosingMessage closing;
  // A command key that waits for the message on the air to end; the keys
  // typed after it wait in the keyboard, so that none goes before it.
  std::optional<key::PcKey> keyAfterMessage;
  CommandKeyOnAir commandKeyOnAir = nullptr;
};

}  // namespace olm
