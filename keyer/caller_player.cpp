#include "keyer/caller_player.h"

#include <algorithm>
#include <utility>

#include "entry/entry_clock.h"

namespace olm {

CallerPlayer::CallerPlayer(Session& session, EntryCycle& cycle, KeysBetweenUnits keys)
    : session_(session),
      caller_(cycle.caller),
      keys_(std::move(keys)),
      // No keyer port: the station is heard, never put on the air.
      sender_(
          session.platform.clock, session.platform.delay, session.platform.speaker, nullptr,
          [this, &session] {
            if (keys_.handleKey && session.platform.keyboard.KeyPressed())
              keyed_ |= keys_.handleKey();
          },
          cycle.caller.callerToneHz) {}

void CallerPlayer::Key(const KeyingRules& rules) {
  auto& k = session_.state.keyer;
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
      session_, plan, code, [this] { return session_.speeds.unitDelay[caller_.callerSpeedStep]; },
      [] { return true; }, true, keys_, keyed_);
}

namespace {

// How often the keys are looked at while the band plays: as often as
// between the units of a fast station.
constexpr int kKeyLookMs = 10;

}  // namespace

void CallerPlayer::PlayOnTheBand(const std::vector<KeyedSignal>& signals) {
  Speaker& speaker = session_.platform.speaker;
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
        ClockTick(session_);
      });
      if (plan.In().stop) {
        plan.Then([&speaker] { speaker.StopTransmissions(); });
        return;
      }
    }
  });
}

}  // namespace olm
