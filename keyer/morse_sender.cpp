#include "keyer/morse_sender.h"

#include <utility>

namespace olm {

MorseSender::MorseSender(Clock& clock, Delay& delay, Speaker& speaker, KeyerPort* port,
                         std::function<void()> betweenUnits, int toneHz)
    : clock_(clock),
      delay_(delay),
      speaker_(speaker),
      port_(port),
      betweenUnits_(std::move(betweenUnits)),
      toneHz_(toneHz),
      dueUs_(clock.MonotonicUs()),
      wokeUs_(dueUs_),
      stops_(delay.StopsSoFar()) {}

void MorseSender::BeginMessage() {
  dueUs_ = wokeUs_ = clock_.MonotonicUs();
  stops_ = delay_.StopsSoFar();
  interrupted_ = false;
}

void MorseSender::MoveIfOverrun() {
  std::int64_t now = clock_.MonotonicUs();
  // Late because of work done since the last wake-up: the schedule moves. A
  // wake-up that was itself late keeps it, so jitter never adds up.
  if (now - dueUs_ > kLateToleranceUs && now - wokeUs_ > kLateToleranceUs) dueUs_ = now;
}

void MorseSender::SleepUntil(std::int64_t us) {
  if (clock_.MonotonicUs() >= us) return;
  delay_.SleepUntilUs(us);
  wokeUs_ = clock_.MonotonicUs();
}

void MorseSender::LetGo() {
  delay_.DropWrites();
  if (port_ != nullptr) port_->Set(LineState::kIdle);
  speaker_.NoSound();
}

void MorseSender::Edge(LineState state, std::optional<int> toneHz) {
  if (!interrupted_ && delay_.StopsSoFar() != stops_) {
    interrupted_ = true;
    LetGo();
  }
  if (interrupted_) return;
  MoveIfOverrun();
  KeyerPort* port = port_;
  Speaker& speaker = speaker_;
  delay_.WriteAt(dueUs_, [port, state, &speaker, toneHz] {
    if (port != nullptr) port->Set(state);
    if (!toneHz) return;
    if (*toneHz > 0) {
      speaker.Sound(*toneHz);
    } else {
      speaker.NoSound();
    }
  });
}

void MorseSender::Ptt(bool on) {
  Edge(on ? LineState::kPtt : LineState::kIdle, std::nullopt);
}

void MorseSender::KeyDown(bool sidetone) {
  Edge(LineState::kKeyDown, sidetone ? std::optional<int>(toneHz_) : std::nullopt);
}

void MorseSender::KeyUp() {
  Edge(LineState::kPtt, 0);
}

void MorseSender::Wait(int milliseconds, bool poll) {
  if (milliseconds > 0) dueUs_ += std::int64_t{milliseconds} * 1000;
  try {
    if (poll && betweenUnits_) {
      // Before the edge is handed over, so that both are done in time.
      SleepUntil(dueUs_ - kPollLeadUs - delay_.WriteLeadUs());
      betweenUnits_();
    }
    MoveIfOverrun();
    // The edge that follows is handed over this far ahead of its moment.
    SleepUntil(dueUs_ - delay_.WriteLeadUs());
  } catch (...) {
    // The program is on its way out (a signal, a fatal error, the exit): the
    // transmitter is let go here, whoever catches it.
    LetGo();
    throw;
  }
}

}  // namespace olm
