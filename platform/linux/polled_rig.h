// The radio read in a thread of its own a few times a second; the main loop
// takes the latest state from a mailbox and never waits on the radio. A radio
// that does not answer is closed and opened again every retry period.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "platform/rig.h"
#include "platform/rig_control.h"
#include "platform/rig_mailbox.h"

namespace olm {

using RigFactory = std::function<std::unique_ptr<Rig>(const RigDescription&)>;

struct RigTiming {
  // Read this often while the dial turns, and for `busyFor` after a change.
  std::chrono::milliseconds readEvery{100};
  std::chrono::milliseconds retryEvery{1000};
  // How long the end waits for a radio busy in a call before leaving it.
  std::chrono::milliseconds endWait{300};
  // A call out this long means two readings have not come back: the radio is
  // shown as not answering while the call goes on.
  std::chrono::milliseconds silentAfter{600};
  // Read this often while nothing changes: often enough still that a turn of
  // the dial shows within 300 ms.
  std::chrono::milliseconds idleReadEvery{250};
  std::chrono::milliseconds busyFor{2000};
  // Once the radio has not changed and no key has been typed for `restAfter`,
  // read it this seldom: each reading wakes the program twice, which on a
  // virtual machine costs more than the screen's clock. A key typed reads it
  // at once, so a contact is never logged on a band read long ago; only a
  // turn of the dial after the rest shows later, within `restReadEvery`.
  std::chrono::milliseconds restAfter{20000};
  std::chrono::milliseconds restReadEvery{2000};
};

class PolledRig : public RigControl {
 public:
  explicit PolledRig(RigFactory factory, RigTiming timing = {});
  ~PolledRig() override;
  PolledRig(const PolledRig&) = delete;
  PolledRig& operator=(const PolledRig&) = delete;

  void Connect(const RigDescription& rig) override;
  bool Connected() const override { return thread_.joinable(); }
  std::optional<RigStatus> TakeStatus() override {
    return shared_->mailbox.Take(std::chrono::steady_clock::now(), shared_->timing.silentAfter);
  }
  void Tune(const RigTuning& tuning) override;
  void WakeOnChange(std::function<void()> wake) override {
    shared_->mailbox.WakeOnChange(std::move(wake));
  }
  std::optional<std::int64_t> NextChangeMs() override;
  void OperatorActive() override {
    if (thread_.joinable()) shared_->mailbox.OperatorActive();
  }
  // Taken before the radio is connected too, and done once it is.
  void Key(RigKeying request) override { shared_->mailbox.RequestKeying(std::move(request)); }
  RigKeyingNews TakeKeyingNews() override { return shared_->mailbox.TakeKeyingNews(); }

 private:
  // Shared with the thread, which may outlive this object when the radio
  // hangs in a call at the end.
  struct Shared {
    Shared(RigFactory f, RigTiming t) : factory(std::move(f)), timing(t) {}
    RigFactory factory;
    RigTiming timing;
    RigMailbox mailbox;
  };
  static void Run(std::shared_ptr<Shared> shared, std::unique_ptr<Rig> rig,
                  std::promise<void> done);
  // The keying requests waiting, each answered: on a radio not open, that it
  // does not answer.
  static void DoKeying(RigMailbox& mailbox, Rig& rig, bool open);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
  std::future<void> done_;
};

}  // namespace olm
