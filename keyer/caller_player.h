// A simulated station keying its reply: on the speaker alone, at the
// station's pitch and speed, on the keyer's schedule of units, with the keys
// that the mode around it hands in handled between the units.
#pragma once

#include <vector>

#include "base/entry_cycle.h"
#include "base/reaction.h"
#include "base/session.h"
#include "keyer/keyer.h"
#include "keyer/morse_sender.h"
#include "platform/band_signal.h"

namespace olm {

class CallerPlayer {
 public:
  // The time origin of the reply is now; the station is the cycle's caller.
  CallerPlayer(Session& session, EntryCycle& cycle, KeysBetweenUnits keys);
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
  Session& session_;
  const SimulatedCaller& caller_;
  KeysBetweenUnits keys_;
  Reaction keyed_ = Reaction::NONE;  // by the keys handled since the last character
  MorseSender sender_;
};

}  // namespace olm
