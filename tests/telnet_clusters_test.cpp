// The clusters' thread against a node of the tests (fake_cluster.py): it
// logs in at the prompt, hands on every line at any width and in every form,
// cuts what never ends, survives garbage, connects again after a drop with a
// growing delay, answers a password prompt and sends a spot.
#include "platform/linux/telnet_clusters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/fake_cluster.h"

namespace olm {
namespace {

using namespace std::chrono_literals;

// Short delays, so a test waits for the events themselves.
constexpr ClusterTiming kQuick{.connectWithin = 5000ms,
                               .firstRetry = 100ms,
                               .longestRetry = 400ms,
                               .heldFor = 60000ms,
                               .settle = 200ms,
                               .endWait = 300ms};
// A connection that ended is made again only a minute later: its state, and
// why, stay to be read however busy the machine.
constexpr ClusterTiming kPatient{.connectWithin = 5000ms,
                                 .firstRetry = 60000ms,
                                 .longestRetry = 60000ms,
                                 .heldFor = 60000ms,
                                 .settle = 200ms,
                                 .endWait = 300ms};

// Everything the link handed on so far, gathered as it wakes. Only the latest
// state is handed on: one that passed between two looks is not seen.
struct Gathered {
  std::vector<ClusterText> lines;
  std::vector<ClusterState> states;  // of cluster 0, as each look found it
  std::size_t cut = 0;

  bool Has(std::string_view line) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const ClusterText& t) { return t.line == line; });
  }
  int Phases(ClusterPhase phase) const {
    return static_cast<int>(std::count_if(states.begin(), states.end(),
                                          [&](const ClusterState& s) { return s.phase == phase; }));
  }
  bool Now(ClusterPhase phase) const { return !states.empty() && states.back().phase == phase; }
};

class Listening {
 public:
  explicit Listening(ClusterLink& link) : link_(link) {
    link.WakeOnChange([this] {
      std::lock_guard lock(mutex_);
      woken_ = true;
      changed_.notify_one();
    });
  }
  ~Listening() { link_.WakeOnChange({}); }
  // Gathers news until `done` holds, or a generous while has passed.
  bool Until(const std::function<bool(const Gathered&)>& done) {
    auto until = std::chrono::steady_clock::now() + 20s;
    for (;;) {
      ClusterNews news = link_.TakeNews();
      for (ClusterText& t : news.lines) gathered.lines.push_back(std::move(t));
      if (!news.states.empty()) gathered.states.push_back(news.states[0]);
      gathered.cut += news.cut;
      if (done(gathered)) return true;
      std::unique_lock lock(mutex_);
      if (!changed_.wait_until(lock, until, [this] { return woken_; })) return false;
      woken_ = false;
    }
  }
  Gathered gathered;

 private:
  ClusterLink& link_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool woken_ = false;
};

#define SKIP_WITHOUT_PYTHON() \
  if (!test::FakeCluster::Installed()) GTEST_SKIP() << "python3 is not installed"

const std::string kWidth80 =
    "DX de IK2XYZ:     14025.0  DL1ABC       up 2                           1352Z";
const std::string kWidth100 =
    "DX de IK2XYZ:     14025.0  DL1ABC       TNX QSO, strong signal into northern Italy today "
    "CW   1352Z JN45";
const std::string kCaret = "CC11^21025.0^F5ABC^ 4-May-2020^1353Z^cq test^IK2XYZ^291^^^^^^^^^^";
const std::string kSkimmer =
    "DX de EA5WU-#:    7021.4  DL2IAD         CW    12 dB  23 WPM  CQ      1352Z";

TEST(TelnetClusters, LogsInReadsEveryFormCutsTheEndlessAndLogsInAgainAfterADrop) {
  SKIP_WITHOUT_PYTHON();
  test::FakeCluster node(
      "line Welcome to IK2DXC-7\n"
      "prompt login: \n"
      "line " +
      kWidth80 + "\n" + "line " + kWidth100 + "\n" + "line " + kCaret + "\n" +
      "bytes fffd01\n"  // telnet: DO ECHO
      "line " +
      kSkimmer + "\n" +
      "line To ALL de IK2XYZ: OLM this weekend\n"
      "bytes 0001027f80fe0d0a\n"  // garbage, then a line end
      "endless 5000\n"
      "line \n"
      "line after the endless line\n"
      "drop\n"
      "prompt Please enter your call: \n"
      "line back again\n"
      "hold\n");
  TelnetClusters link(kQuick);
  Listening listening(link);
  link.Connect({node.Address()}, "DL1ABC");
  ASSERT_TRUE(listening.Until([](const Gathered& g) { return g.Has("back again"); }))
      << testing::PrintToString(node.Said());
  EXPECT_TRUE(node.AwaitSaid("got DL1ABC", 2));
  const Gathered& g = listening.gathered;
  for (const std::string& line :
       {kWidth80, kWidth100, kCaret, kSkimmer, std::string("To ALL de IK2XYZ: OLM this weekend"),
        std::string("after the endless line"), std::string("Welcome to IK2DXC-7")})
    EXPECT_TRUE(g.Has(line)) << line;
  EXPECT_EQ(g.cut, 1u);
  EXPECT_TRUE(std::all_of(g.lines.begin(), g.lines.end(), [](const ClusterText& t) {
    return t.from == 0 && t.line.size() <= 512 &&
           std::all_of(t.line.begin(), t.line.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  }));
  EXPECT_TRUE(node.AwaitSaid("connected", 2));
  EXPECT_TRUE(
      listening.Until([](const Gathered& now) { return now.Now(ClusterPhase::kConnected); }));
}

TEST(TelnetClusters, AConnectionThatEndsIsSaidAndMadeAgainLater) {
  SKIP_WITHOUT_PYTHON();
  test::FakeCluster node("prompt login: \nline hello\ndrop\nhold\n");
  TelnetClusters link(kPatient);
  Listening listening(link);
  link.Connect({node.Address()}, "DL1ABC");
  ASSERT_TRUE(listening.Until([](const Gathered& g) { return g.Now(ClusterPhase::kWaiting); }));
  const ClusterState& closed = listening.gathered.states.back();
  EXPECT_EQ(closed.problem, kClusterClosed);
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  EXPECT_GT(closed.retryAtMs - now.count(), 30000);  // the first delay: a minute
}

TEST(TelnetClusters, APasswordPromptIsAnsweredOrItsLackSaid) {
  SKIP_WITHOUT_PYTHON();
  test::FakeCluster node("prompt login: \nprompt password: \nline welcome\nhold\n");
  TelnetClusters link(kQuick);
  Listening listening(link);
  link.Connect({node.Address("IK2XYZ-2", "s3cret")}, "DL1ABC");
  EXPECT_TRUE(node.AwaitSaid("got IK2XYZ-2"));
  EXPECT_TRUE(node.AwaitSaid("got s3cret"));
  EXPECT_TRUE(listening.Until([](const Gathered& g) { return g.Now(ClusterPhase::kConnected); }));

  test::FakeCluster asking("prompt login: \nline password: \nhold\n");
  TelnetClusters without(kPatient);
  Listening told(without);
  without.Connect({asking.Address()}, "DL1ABC");
  ASSERT_TRUE(told.Until([](const Gathered& g) { return g.Now(ClusterPhase::kWaiting); }));
  EXPECT_EQ(told.gathered.states.back().problem, kClusterNoPassword);
  EXPECT_EQ(told.gathered.Phases(ClusterPhase::kConnected), 0);
}

TEST(TelnetClusters, ASpotIsSentToTheNodeLoggedIn) {
  SKIP_WITHOUT_PYTHON();
  test::FakeCluster node("prompt login: \nline DL1ABC de IK2DXC-7 >\nexpect\nhold\n");
  TelnetClusters link(kQuick);
  Listening listening(link);
  link.Send(0, "DX 14025.0 F5ABC dropped: nothing is connected yet");
  link.Connect({node.Address()}, "DL1ABC");
  ASSERT_TRUE(listening.Until([](const Gathered& g) { return g.Now(ClusterPhase::kConnected); }));
  link.Send(0, "DX 14025.0 IK2ABC OLM CW");
  EXPECT_TRUE(node.AwaitSaid("got DX 14025.0 IK2ABC OLM CW"));
}

TEST(TelnetClusters, ANodeThatDoesNotAnswerIsTriedAgainEverLater) {
  TelnetClusters link(kQuick);
  Listening listening(link);
  // A port of the loopback that nobody listens on: refused at once.
  link.Connect({{"127.0.0.1", "9", "", ""}}, "DL1ABC");
  ASSERT_TRUE(
      listening.Until([](const Gathered& g) { return g.Phases(ClusterPhase::kWaiting) >= 4; }));
  std::vector<std::int64_t> retries;
  for (const ClusterState& s : listening.gathered.states)
    if (s.phase == ClusterPhase::kWaiting) {
      EXPECT_EQ(s.problem, kClusterNoAnswer);
      retries.push_back(s.retryAtMs);
    }
  // Each wait at least the one before doubled, up to the longest (100, 200,
  // 400, 400 ms); a wait missed between two looks only makes a gap longer.
  EXPECT_GE(retries[1] - retries[0], 200);
  EXPECT_GE(retries[2] - retries[1], 400);
  EXPECT_GE(retries[3] - retries[2], 400);
}

}  // namespace
}  // namespace olm
