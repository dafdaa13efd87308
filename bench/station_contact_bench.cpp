// A contact logged at one position of a station, shown at another: two whole
// loggers in one process, each with its own folder and its own link to a
// local nats-server. From the contact's logging at A (its working log and
// journal written, then sent) to B's main loop having it in its log, scored,
// after the wake its link gives (`p50_ms`, `p99_ms`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/session_parts.h"
#include "app/station.h"
#include "base/text.h"
#include "bench/smoke.h"
#include "entry/log_qso.h"
#include "platform/linux/nats_station_link.h"
#include "tests/support/contest.h"
#include "tests/support/nats_server.h"

namespace olm {
namespace {

using Clock = std::chrono::steady_clock;

// A logger of the station: a contest's folder and tables, with a real link.
struct Position {
  Position(const test::NatsServer& server, const std::string& name) : link(contest.disk) {
    contest.WriteFile("Network.txt",
                      "SERVER = " + server.Url() + "\r\nPOSITION = " + name + "\r\n");
    PlatformParts parts = contest.PartsWith(contest.files, contest.memory);
    parts.station = &link;
    platform = std::make_unique<Platform>(BuildPlatform(parts));
    session = std::make_unique<Session>(*platform);
    session->dxcc = contest.session().dxcc;
    session->provinces = contest.session().provinces;
    session->state = contest.session().state;
    link.WakeOnChange([this] {
      std::lock_guard lock(mutex);
      woken = true;
      wake.notify_one();
    });
    JoinStation(*session);
  }
  // Follows the station until the store holds `count` contacts.
  bool AwaitContacts(int count) {
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (session->qsos.QsoCount() < count) {
      std::unique_lock lock(mutex);
      if (!wake.wait_until(lock, until, [this] { return woken; })) return false;
      woken = false;
      lock.unlock();
      (void)FollowStation(*session);
    }
    return true;
  }
  void Log(int n) {
    EntryLine& entry = session->state.entry;
    entry.callText = "K" + std::to_string(n % 10) + static_cast<char>('A' + n / 26 % 26) +
                     static_cast<char>('A' + n % 26) + "B";
    entry.exchangeText = "15";
    entry.hourText = "12";
    entry.minuteText = ZeroPadded(n / 60 % 60, 2);
    LogQso(EntryLoggingOf(*session), NormaliseEntry(entry, session->state.counters));
    ShareNewContacts(*session);
  }

  test::Contest contest;
  NatsStationLink link;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<Session> session;
  std::mutex mutex;
  std::condition_variable wake;
  bool woken = false;
};

void BM_ContactToAnotherPosition(benchmark::State& state) {
  if (!test::NatsServer::Installed()) {
    state.SkipWithError("nats-server is not installed");
    return;
  }
  test::NatsServer server;
  Position a(server, "A"), b(server, "B");
  std::vector<double> ms;
  int logged = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    a.Log(logged++);
    if (!b.AwaitContacts(logged)) {
      state.SkipWithError("the contact does not arrive");
      return;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  auto at = [&](double share) {
    return ms[static_cast<std::size_t>(share * static_cast<double>(ms.size() - 1))];
  };
  state.counters["p50_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
}
BENCHMARK(BM_ContactToAnotherPosition)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(SmokeRun() ? 3 : 300);

}  // namespace
}  // namespace olm
