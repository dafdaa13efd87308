// The main loop while a slow radio is read: Hamlib's dummy radio behind a
// rigctld whose every answer a proxy holds back 150 ms, its knob turned to
// another band every 250 ms. The main loop's side runs as between keys: take
// the radio's state (FollowRadio, with the redraws of a band or mode change)
// every millisecond, and a band key's tuning every 3 s. Counters: the
// longest and the 99th-percentile time the main loop spent in the radio's
// calls (`seam_max_us`, `seam_p99_us`: what the radio could stall), the
// longest FollowRadio with its redraws (`follow_max_us`), and how many states
// it took and band changes it made.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "app/radio.h"
#include "platform/linux/hamlib_rig.h"
#include "platform/linux/polled_rig.h"
#include "platform/linux/system_clock.h"
#include "tests/support/rigctld.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using Clock = std::chrono::steady_clock;

// A TCP relay in front of rigctld that holds back everything rigctld says.
class SlowProxy {
 public:
  SlowProxy(int targetPort, std::chrono::milliseconds delay) : target_(targetPort), delay_(delay) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener_, 4);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
  }
  ~SlowProxy() {
    stop_ = true;
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    {
      std::lock_guard lock(mutex_);
      for (int s : sockets_) shutdown(s, SHUT_RDWR);
    }
    for (auto& t : pipes_) t.join();
    for (int s : sockets_) close(s);
    close(listener_);
  }
  int Port() const { return port_; }

 private:
  static sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
  }
  void Accept() {
    while (!stop_) {
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      int server = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address = Loopback(target_);
      connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
      std::lock_guard lock(mutex_);
      sockets_.push_back(client);
      sockets_.push_back(server);
      pipes_.emplace_back(Pipe, client, server, std::chrono::milliseconds(0));
      pipes_.emplace_back(Pipe, server, client, delay_);
    }
  }
  static void Pipe(int from, int to, std::chrono::milliseconds delay) {
    char buffer[4096];
    for (;;) {
      ssize_t n = read(from, buffer, sizeof buffer);
      if (n <= 0) break;
      std::this_thread::sleep_for(delay);
      if (write(to, buffer, static_cast<std::size_t>(n)) != n) break;
    }
    shutdown(to, SHUT_RDWR);
  }

  int target_;
  std::chrono::milliseconds delay_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<int> sockets_;
  std::vector<std::thread> pipes_;
};

// The radio's calls, timed.
class TimedRig : public RigControl {
 public:
  explicit TimedRig(RigControl& rig) : rig_(rig) {}
  void Connect(const RigDescription& rig) override {
    Time([&] { rig_.Connect(rig); });
  }
  bool Connected() const override { return rig_.Connected(); }
  std::optional<RigStatus> TakeStatus() override {
    std::optional<RigStatus> status;
    Time([&] { status = rig_.TakeStatus(); });
    return status;
  }
  void Tune(long long hertz) override {
    Time([&] { rig_.Tune(hertz); });
  }
  std::vector<double> callsUs;

 private:
  template <typename Call>
  void Time(Call call) {
    auto start = Clock::now();
    call();
    callsUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  RigControl& rig_;
};

void BM_MainLoopWhileASlowRadioIsRead(benchmark::State& state) {
  if (!test::Rigctld::Installed()) {
    state.SkipWithError("rigctld is not installed");
    return;
  }
  test::Rigctld daemon;
  daemon.Command("F 14025000 M CW 0");
  SlowProxy proxy(daemon.Port(), std::chrono::milliseconds(150));
  PolledRig polled(MakeHamlibRig);
  TimedRig rig(polled);

  test::Scenario s;
  SystemClock clock;  // the tuning's two seconds pass in real time
  Platform platform{s.crt,   s.keyboard, clock,    s.time,      s.speaker,
                    s.files, s.memory,   s.random, s.keyerPort, rig};
  Logger lg(platform);
  lg.state.loggingMode = LoggingMode::OPERATING;
  lg.radio.named = true;
  rig.Connect({kRigctldModel, "127.0.0.1:" + std::to_string(proxy.Port()), 0});

  // The knob, turned on rigctld itself, past the slow proxy.
  std::atomic<bool> turning{true};
  std::thread knob([&] {
    const char* moves[] = {"F 7012000 M CW 0", "F 21030000 M USB 0", "F 3525000 M RTTY 0",
                           "F 14025000 M CW 0"};
    for (int i = 0; turning; ++i) {
      daemon.Command(moves[i % 4]);
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
  });

  double followMaxUs = 0;
  int taken = 0, bandChanges = 0;
  for (auto _ : state) {
    auto end = Clock::now() + std::chrono::seconds(4);
    for (int tick = 0; Clock::now() < end; ++tick) {
      int band = lg.state.band;
      auto start = Clock::now();
      if (FollowRadio(lg)) lg.state.result = MainLoopResult::STAY;
      followMaxUs = std::max(
          followMaxUs, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      if (lg.state.band != band) ++bandChanges;
      if (lg.radio.status.answering) ++taken;
      if (tick % 3000 == 2999) TuneRadioToBand(lg);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  turning = false;
  knob.join();

  std::vector<double> calls = rig.callsUs;
  std::sort(calls.begin(), calls.end());
  state.counters["seam_max_us"] = calls.empty() ? 0 : calls.back();
  state.counters["seam_p99_us"] = calls.empty() ? 0 : calls[calls.size() * 99 / 100];
  state.counters["follow_max_us"] = followMaxUs;
  state.counters["band_changes"] = bandChanges;
  state.counters["answering_ticks"] = taken;
}
BENCHMARK(BM_MainLoopWhileASlowRadioIsRead)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace olm
