#include "platform/linux/polled_rig.h"

#include "platform/linux/signals.h"

#include <utility>

namespace olm {

PolledRig::PolledRig(RigFactory factory, RigTiming timing)
    : shared_(std::make_shared<Shared>(std::move(factory), timing)) {}

PolledRig::~PolledRig() {
  // A thread left behind in a call must not wake what is gone.
  shared_->mailbox.WakeOnChange({});
  if (!thread_.joinable()) return;
  shared_->mailbox.Stop();
  // Becomes ready only after Run has closed and released the radio, so the join has almost nothing
  // left to wait for.
  if (done_.wait_for(shared_->timing.endWait) == std::future_status::ready) {
    thread_.join();
  } else {
    thread_.detach();  // the program ends without waiting for the radio
  }
}

// A second call is ignored. The factory runs on the caller's thread; opening the radio is left to
// Run.
void PolledRig::Connect(const RigDescription& rig) {
  if (thread_.joinable()) return;
  std::promise<void> done;
  done_ = done.get_future();
  std::unique_ptr<Rig> radio = shared_->factory(rig);
  thread_ = ThreadWithoutSignals(Run, shared_, std::move(radio), std::move(done));
}

void PolledRig::Tune(const RigTuning& tuning) {
  if (thread_.joinable()) shared_->mailbox.RequestTune(tuning);
}

std::optional<std::int64_t> PolledRig::NextChangeMs() {
  auto silent = shared_->mailbox.SilentAt(shared_->timing.silentAfter);
  if (!silent) return std::nullopt;
  // The steady clock is the monotonic one; the mailbox counts "longer than".
  using std::chrono::milliseconds;
  // The cast drops the fraction, so a limit at 5000.4 ms gives 5001, just past it.
  return std::chrono::duration_cast<milliseconds>(silent->time_since_epoch()).count() + 1;
}

void PolledRig::DoKeying(RigMailbox& mailbox, Rig& rig, bool open) {
  for (const RigKeying& request : mailbox.TakeKeying()) {
    std::string problem = kNoAnswer;
    if (open) {
      switch (request.kind) {
        case RigKeying::Kind::kText:
          problem = rig.SendMorse(request.text);
          break;
        case RigKeying::Kind::kSpeed:
          problem = rig.SetKeySpeed(request.wordsPerMinute);
          break;
        case RigKeying::Kind::kStop:
          problem = rig.StopMorse();
          break;
      }
    }
    mailbox.Keyed(request, problem);
  }
}

void PolledRig::Run(std::shared_ptr<Shared> shared, std::unique_ptr<Rig> rig,
                    std::promise<void> done) {
  RigMailbox& mailbox = shared->mailbox;
  const RigTiming& timing = shared->timing;
  bool open = false;
  auto next = std::chrono::steady_clock::now();
  std::optional<RigReading> last;
  auto changedAt = next, activeAt = next;
  bool resting = false;
  while (mailbox.WaitUntil(next, resting)) {
    const bool rested = std::exchange(resting, false);
    // A tuning asked for while the radio does not answer is dropped.
    std::optional<RigTuning> tune = mailbox.TakeTune();
    // A keying request between two readings (or two tries to open the
    // radio): the next stays when it was due. A key typed during a rest
    // reads the radio at once, as ever.
    if (!tune && !rested && std::chrono::steady_clock::now() < next && mailbox.KeyingWaits()) {
      DoKeying(mailbox, *rig, open);
      continue;
    }
    mailbox.CallBegins(std::chrono::steady_clock::now());
    if (!open) {
      if (std::string why = rig->Open(); !why.empty()) {
        DoKeying(mailbox, *rig, false);
        mailbox.Post({false, {}, why});
        next = std::chrono::steady_clock::now() + timing.retryEvery;
        continue;
      }
      open = true;
    }
    if (tune) {
      // The mode first: a radio may move its frequency as its mode changes.
      if (tune->mode) rig->SetMode(*tune->mode, tune->hertz);
      rig->Tune(tune->hertz);
    }
    // The keyer's requests before the reading: a character is due now.
    DoKeying(mailbox, *rig, true);
    std::optional<RigReading> reading = rig->Read();
    if (!reading) {
      rig->Close();
      open = false;
      mailbox.Post({false, {}, kNoAnswer});
      next = std::chrono::steady_clock::now() + timing.retryEvery;
      continue;
    }
    mailbox.Post({true, *reading, ""});
    auto now = std::chrono::steady_clock::now();
    if (reading != last || tune) changedAt = now;
    if (mailbox.TakeOperatorActive()) activeAt = now;
    last = reading;
    resting = now - std::max(changedAt, activeAt) >= timing.restAfter;
    next = now + (now - changedAt < timing.busyFor ? timing.readEvery
                  : resting                        ? timing.restReadEvery
                                                   : timing.idleReadEvery);
  }
  // The last stop of the keyer, on the way out.
  DoKeying(mailbox, *rig, open);
  if (open) rig->Close();
  rig.reset();
  done.set_value();
}

}  // namespace olm
