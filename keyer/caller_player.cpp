#include "keyer/caller_player.h"

#include <algorithm>
#include <utility>

namespace olm {

CallerPlayer::CallerPlayer(KeyingParts parts, const SimulatedCaller& caller, KeysBetweenUnits keys,
                           std::function<void()> clockTick)
    : parts_(parts),
      caller_(caller),
      keys_(std::move(keys)),
      clockTick_(std::move(clockTick)),
      // No keyer port: the station is heard, never put on the air.
      sender_(
          parts.clock, parts.delay, parts.speaker, nullptr,
          [this] {
            if (keys_.handleKey && parts_.keyboard.KeyPressed()) keyed_ |= keys_.handleKey();
          },
          caller.callerToneHz) {}

void CallerPlayer::Key(const KeyingRules& rules) {
  KeyerState& k = parts_.keyer;
  sender_.Key(rules, [&k] {
    KeyingInputs in;
    in.stop = k.stopRequested;
    return in;
  });
  if (sender_.Interrupted()) k.stopRequested = true;
}

void CallerPlayer::Wait(int milliseconds) {
  Key([milliseconds](KeyingPlan& plan) { plan.Wait(milliseconds, false); });
}

void CallerPlayer::PlayCallerCharacter(KeyingPlan& plan, int code) {
  // The station's speed does not change while it replies.
  KeyEntryCharacter(
      plan, parts_.morse, code, [this] { return parts_.speeds.unitDelay[caller_.callerSpeedStep]; },
      [] { return true; }, clockTick_, true, keys_, keyed_);
}

namespace {

// How often the keys are looked at while the band plays: as often as
// between the units of a fast station.
constexpr int kKeyLookMs = 10;

}  // namespace

void CallerPlayer::PlayOnTheBand(const std::vector<KeyedSignal>& signals) {
  Speaker& speaker = parts_.speaker;
  std::int64_t lengthUs = 0;
  for (const KeyedSignal& signal : signals) {
    speaker.Transmit(signal);
    lengthUs = std::max(lengthUs, signal.LengthUs());
  }
  const auto lengthMs = static_cast<int>((lengthUs + 999) / 1000);
  Key([this, lengthMs, &speaker](KeyingPlan& plan) {
    for (int waited = 0; waited < lengthMs;) {
      const int step = std::min(kKeyLookMs, lengthMs - waited);
      plan.Wait(step, true);
      waited += step;
      plan.Then([this] {
        if (keyed_ != Reaction::NONE && keys_.showChanges) keys_.showChanges(keyed_);
        keyed_ = Reaction::NONE;
        if (clockTick_) clockTick_();
      });
      if (plan.In().stop) {
        plan.Then([&speaker] { speaker.StopTransmissions(); });
        return;
      }
    }
  });
}

}  // namespace olm
