#include "platform/linux/polled_rig.h"

#include "platform/linux/signals.h"

namespace olm {

PolledRig::PolledRig(RigFactory factory, RigTiming timing)
    : shared_(std::make_shared<Shared>(std::move(factory), timing)) {}

PolledRig::~PolledRig() {
  // A thread left behind in a call must not wake what is gone.
  shared_->mailbox.WakeOnChange({});
  if (!thread_.joinable()) return;
  shared_->mailbox.Stop();
  if (done_.wait_for(shared_->timing.endWait) == std::future_status::ready) {
    thread_.join();
  } else {
    thread_.detach();  // the program ends without waiting for the radio
  }
}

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
  return std::chrono::duration_cast<milliseconds>(silent->time_since_epoch()).count() + 1;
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
    resting = false;
    // A tuning asked for while the radio does not answer is dropped.
    std::optional<RigTuning> tune = mailbox.TakeTune();
    mailbox.CallBegins(std::chrono::steady_clock::now());
    if (!open) {
      if (std::string why = rig->Open(); !why.empty()) {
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
  if (open) rig->Close();
  rig.reset();
  done.set_value();
}

}  // namespace olm
