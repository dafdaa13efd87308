#include "keyer/morse_sender.h"

#include <utility>

namespace olm {

MorseSender::MorseSender(Clock& clock, Delay& delay, Speaker& speaker, KeyerPort* port,
                         std::function<void()> betweenUnits)
    : clock_(clock),
      delay_(delay),
      speaker_(speaker),
      port_(port),
      betweenUnits_(std::move(betweenUnits)),
      dueUs_(clock.MonotonicUs()) {}

void MorseSender::BeginMessage() {
  dueUs_ = clock_.MonotonicUs();
}

void MorseSender::Edge(std::uint8_t pattern) {
  std::int64_t now = clock_.MonotonicUs();
  if (now - dueUs_ > kLateToleranceUs) dueUs_ = now;
  if (port_ != nullptr) port_->Write(pattern);
}

void MorseSender::Ptt(bool on) {
  Edge(on ? patterns_.ptt : patterns_.idle);
}

void MorseSender::KeyDown(bool sidetone) {
  Edge(patterns_.keyDown);
  if (sidetone) speaker_.Sound(kSidetoneHz);
}

void MorseSender::KeyUp() {
  Edge(patterns_.ptt);
  speaker_.NoSound();
}

void MorseSender::Wait(int milliseconds, bool poll) {
  if (milliseconds > 0) dueUs_ += std::int64_t{milliseconds} * 1000;
  try {
    if (poll && betweenUnits_) {
      delay_.SleepUntilUs(dueUs_ - kPollLeadUs);
      betweenUnits_();
    }
    delay_.SleepUntilUs(dueUs_);
  } catch (...) {
    // The program is on its way out (a signal, a fatal error, the exit): the
    // transmitter is let go here, whoever catches it.
    if (port_ != nullptr) port_->Write(patterns_.idle);
    speaker_.NoSound();
    throw;
  }
}

}  // namespace olm
