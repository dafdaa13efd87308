// How fast a keyer of its own hears of a message and of Esc, on the real
// clock and the program's keying thread: a message sent through SendMessage,
// as F2 sends it, to the WinKeyer stand-in on a pseudo-terminal, to a
// cwdaemon and to the radio's keyer behind rigctld's dummy radio (each where
// it is installed), with Esc arriving 300 ms in. `first_p99_us`: from the key
// (the call of SendMessage) to the first write to the device coming back;
// `abort_p99_us`: from the moment Esc is there to be read to the abort's
// write coming back. Both the 99th percentile of the runs, and the largest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/messages.h"
#include "app/session.h"
#include "base/entry_cycle.h"
#include "bench/real_time_platform.h"
#include "bench/smoke.h"
#include "console/pc_keys.h"
#include "keyer/morse.h"
#include "keyer/speed_calibration.h"
#include "platform/linux/cwdaemon_port.h"
#include "platform/linux/disk_files.h"
#include "platform/linux/polled_rig.h"
#include "platform/linux/rigctld_rig.h"
#include "platform/linux/winkeyer_port.h"
#include "platform/rig_keyer_port.h"
#include "tests/support/cwdaemon.h"
#include "tests/support/fake_platform.h"
#include "tests/support/rigctld.h"
#include "tests/support/winkeyer_double.h"

namespace olm {
namespace {

// A keyboard whose one key, Esc, is there from a moment on; a wait for a key
// ends at that moment, or when woken.
class EscAt : public Keyboard {
 public:
  explicit EscAt(Clock& clock) : clock_(clock) {}
  void Arm(std::int64_t atUs) {
    std::lock_guard lock(mutex_);
    atUs_ = atUs;
    read_ = false;
  }
  std::int64_t AtUs() const { return atUs_; }
  bool KeyPressed() override { return !read_ && clock_.MonotonicUs() >= atUs_; }
  bool WaitForKey(std::int64_t deadlineMs) override {
    std::unique_lock lock(mutex_);
    const std::int64_t untilUs = std::min(deadlineMs * 1000, read_ ? deadlineMs * 1000 : atUs_);
    woken_.wait_until(lock,
                      std::chrono::steady_clock::time_point(std::chrono::microseconds(untilUs)),
                      [this] { return std::exchange(wake_, false); });
    return KeyPressed();
  }
  void Wake() override {
    {
      std::lock_guard lock(mutex_);
      wake_ = true;
    }
    woken_.notify_all();
  }
  std::uint8_t ReadKey() override {
    read_ = true;
    return key::kEsc;
  }

 private:
  Clock& clock_;
  std::mutex mutex_;
  std::condition_variable woken_;
  std::int64_t atUs_ = INT64_MAX;
  bool read_ = true, wake_ = false;
};

// The device's port, with the moments its first write and its abort came
// back.
class TimedPort : public KeyerPort {
 public:
  TimedPort(KeyerPort& port, Clock& clock) : port_(port), clock_(clock) {}
  void Begin() { firstUs = abortUs = 0; }
  KeyerPortStatus Open(const KeyerDevice& d, const KeyerSetup& s) override {
    return port_.Open(d, s);
  }
  void Set(LineState state) override {
    port_.Set(state);
    Note(firstUs);
  }
  void Close() override { port_.Close(); }
  KeyerPortStatus Status() const override { return port_.Status(); }
  bool TakesText() const override { return port_.TakesText(); }
  void Text(char c, int wpm) override {
    port_.Text(c, wpm);
    Note(firstUs);
  }
  void Abort() override {
    port_.Abort();
    Note(abortUs);
  }
  bool Out() const override { return port_.Out(); }
  void Unanswered() override { port_.Unanswered(); }
  bool BrokenIn() const override { return port_.BrokenIn(); }
  std::string TakePaddleText() override { return port_.TakePaddleText(); }
  std::string TakeNotice() override { return port_.TakeNotice(); }
  void WakeOnChange(std::function<void()> wake) override { port_.WakeOnChange(std::move(wake)); }

  std::atomic<std::int64_t> firstUs{0}, abortUs{0};

 private:
  void Note(std::atomic<std::int64_t>& at) {
    std::int64_t none = 0;
    at.compare_exchange_strong(none, clock_.MonotonicUs());
  }
  KeyerPort& port_;
  Clock& clock_;
};

// The device of a kind, ready, and the keyer's port on it; empty with why
// not when it cannot run here.
struct Device {
  std::unique_ptr<test::WinKeyerDouble> winKeyer;
  std::unique_ptr<test::Cwdaemon> daemon;
  std::unique_ptr<test::Rigctld> rigctld;
  std::unique_ptr<KeyerPort> port;
  KeyerDevice named;
  std::string missing;
};

Device DeviceOf(KeyerKind kind, RigControl& rig) {
  Device d;
  if (kind == KeyerKind::kWinKeyer) {
    d.winKeyer = std::make_unique<test::WinKeyerDouble>();
    d.port = std::make_unique<WinKeyerPort>();
    d.named = {kind, KeyerLines::kSerial, d.winKeyer->Path()};
  } else if (kind == KeyerKind::kCwdaemon) {
    if ((d.missing = test::Cwdaemon::Missing()).empty()) {
      d.daemon = std::make_unique<test::Cwdaemon>();
      d.port = std::make_unique<CwdaemonPort>();
      d.named = {kind, KeyerLines::kSerial, d.daemon->Address()};
    }
  } else if (!test::Rigctld::Installed()) {
    d.missing = "Hamlib's rigctld is not installed";
  } else {
    d.rigctld = std::make_unique<test::Rigctld>();
    const std::string line = "rigctld " + d.rigctld->Address();
    rig.Connect(*ParseRigDescription(line));
    d.port = std::make_unique<RigKeyerPort>(rig);
    d.named = {kind, KeyerLines::kSerial, line};
  }
  return d;
}

double Percentile99(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() * 99 / 100];
}

void BM_TextKeyerLatency(benchmark::State& state) {
  const auto kind = static_cast<KeyerKind>(state.range(0));
  SystemClock clock;
  KeyingThread keying;
  SystemDelay delay(clock, &keying);
  BenchPlatform parts;
  EscAt keys(clock);
  PolledRig rig(MakeRig);
  rig.WakeOnChange([&keys] { keys.Wake(); });
  Device device = DeviceOf(kind, rig);
  if (!device.missing.empty()) {
    for (auto _ : state) {
    }
    state.SetLabel("not run: " + device.missing);
    return;
  }
  TimedPort port(*device.port, clock);
  port.WakeOnChange([&keys] { keys.Wake(); });
  const KeyerPortStatus opened = port.Open(device.named, {.wordsPerMinute = 30, .pttLeadMs = 40});
  if (!opened.open) {
    state.SkipWithError(("the keyer does not open: " + opened.text).c_str());
    return;
  }
  Platform platform = parts.With(clock, keys, delay, port, &rig);
  Session session(platform);
  BuildMorseTable(session.morse);
  session.speeds = KeyerDeviceSpeeds();
  session.state.keyer.settings.speedStep = 10;  // 30 WPM
  session.state.keyer.pttDelayUnits = 40;
  std::vector<double> first, abort;
  for (auto _ : state) {
    EntryCycle cycle;
    port.Begin();
    session.state.keyer.stopRequested = false;
    const std::int64_t pressedUs = clock.MonotonicUs();
    keys.Arm(pressedUs + 300'000);
    SendMessage(session, cycle, "TEST TEST TEST");
    delay.AwaitWrites();
    first.push_back(static_cast<double>(port.firstUs - pressedUs));
    abort.push_back(static_cast<double>(port.abortUs - keys.AtUs()));
    // The device quiet again before the next run.
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
         !port.Out() && std::chrono::steady_clock::now() < until;)
      keys.WaitForKey(clock.MonotonicMs() + 10);
  }
  port.Close();
  state.counters["first_p99_us"] = Percentile99(first);
  state.counters["first_max_us"] = *std::max_element(first.begin(), first.end());
  state.counters["abort_p99_us"] = Percentile99(abort);
  state.counters["abort_max_us"] = *std::max_element(abort.begin(), abort.end());
  state.SetLabel(opened.text);
}
BENCHMARK(BM_TextKeyerLatency)
    ->Arg(static_cast<int>(KeyerKind::kWinKeyer))
    ->Arg(static_cast<int>(KeyerKind::kCwdaemon))
    ->Arg(static_cast<int>(KeyerKind::kRig))
    ->Iterations(SmokeRun() ? 1 : 100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olm
