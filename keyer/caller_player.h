// A simulated station keying its reply: on the speaker alone, at the
// station's pitch and speed, on the keyer's schedule of units, with the keys
// that the mode around it hands in handled between the units.
#pragma once

#include <functional>
#include <vector>

#include "base/reaction.h"
#include "base/simulated_caller.h"
#include "keyer/keyer.h"
#include "keyer/morse_sender.h"
#include "platform/band_signal.h"

namespace olm {

class CallerPlayer {
 public:
  // The time origin of the reply is now; the keyer port is left alone.
  // `clockTick` is the mode's clock, refreshed as the keyer refreshes it.
  CallerPlayer(KeyingParts parts, const SimulatedCaller& caller, KeysBetweenUnits keys,
               std::function<void()> clockTick);
  CallerPlayer(const CallerPlayer&) = delete;
  CallerPlayer& operator=(const CallerPlayer&) = delete;

  // Plays what `rules` write (see KeyingRules), the whole of it handed to the
  // platform at once; the plan's only input is the stop request. A reply cut
  // by a stop of the program ends with the stop requested.
  void Key(const KeyingRules& rules);
  // Waits on the reply's schedule without looking at the keys.
  void Wait(int milliseconds);
  // On the plan of Key: one character at the station's speed step, heard
  // whatever the sidetone switch says; a waiting key is handled after every
  // unit.
  void PlayCallerCharacter(KeyingPlan& plan, int code);
  // The signals handed to the practice band at once, each playing by itself;
  // waits until the last is over, handling a waiting key every few
  // milliseconds. Esc fades them all out.
  void PlayOnTheBand(const std::vector<KeyedSignal>& signals);

 private:
  KeyingParts parts_;
  const SimulatedCaller& caller_;
  KeysBetweenUnits keys_;
  std::function<void()> clockTick_;
  Reaction keyed_ = Reaction::NONE;  // by the keys handled since the last character
  MorseSender sender_;
};

}  // namespace olm
