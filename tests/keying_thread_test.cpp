#include <gtest/gtest.h>
#include <signal.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/linux/keying_thread.h"
#include "platform/linux/signals.h"
#include "platform/linux/system_clock.h"

namespace olm {
namespace {

// The thread with what it wrote, and when.
struct Written {
  SystemClock clock;
  KeyingThread keying;
  std::mutex mutex;
  std::string names;
  std::vector<std::int64_t> early;

  TimedWrite Edge(char name, std::int64_t at) {
    return {at, [this, name, at] {
              std::lock_guard lock(mutex);
              names += name;
              if (clock.MonotonicUs() < at - KeyingThread::kSpinUs) early.push_back(at);
            }};
  }
  std::string Names() {
    std::lock_guard lock(mutex);
    return names;
  }
};

// Edges handed over ahead run in their order, none before its moment; what is
// dropped never runs, and one already due runs at once.
TEST(KeyingThread, WritesEachEdgeAtItsMomentAndNothingDropped) {
  Written w;
  const int stops = SignalPipe::Continuations();
  std::int64_t now = w.clock.MonotonicUs();
  EXPECT_TRUE(
      w.keying.Hand(stops, std::nullopt,
                    {w.Edge('a', now + 3000), w.Edge('b', now + 6000), w.Edge('c', now + 9000)}));
  w.keying.Await();
  EXPECT_EQ(w.Names(), "abc");
  EXPECT_TRUE(w.early.empty());

  now = w.clock.MonotonicUs();
  w.keying.Hand(stops, std::nullopt,
                {w.Edge('d', now - 1000), w.Edge('x', now + 200000), w.Edge('y', now + 300000)});
  w.keying.Await();
  EXPECT_EQ(w.Names(), "abcdxy");

  now = w.clock.MonotonicUs();
  w.keying.Hand(stops, std::nullopt, {w.Edge('e', now + 5000000)});
  w.keying.Drop();
  w.keying.Hand(stops, std::nullopt, {w.Edge('f', now + 1000)});
  w.keying.Await();
  EXPECT_EQ(w.Names(), "abcdxyf");
}

// A change of the plan replaces the edges from its moment on, and only while
// that moment is still ahead: else nothing changes.
TEST(KeyingThread, AChangeReplacesTheEdgesFromItsMomentWhileThatIsAhead) {
  Written w;
  const int stops = SignalPipe::Continuations();
  std::int64_t now = w.clock.MonotonicUs();
  w.keying.Hand(stops, std::nullopt,
                {w.Edge('a', now + 20000), w.Edge('b', now + 300000), w.Edge('c', now + 400000)});
  // In time, unless this thread was kept from running for 0.3 s.
  const bool replaced = w.keying.Hand(stops, now + 300000, {w.Edge('B', now + 350000)});
  EXPECT_FALSE(w.keying.Hand(stops, now, {w.Edge('z', now + 360000)}));  // the moment has come
  w.keying.Await();
  EXPECT_EQ(w.Names(), replaced ? "aB" : "abc");
  EXPECT_TRUE(w.early.empty());
}

// The edges of a keying that began before a stop of the program are not
// written after it; those of one begun after are.
TEST(KeyingThread, WritesNothingOfAKeyingBegunBeforeAStop) {
  SignalPipe signals;
  Written w;
  const int before = SignalPipe::Continuations();
  raise(SIGCONT);  // as after a stop the program did not see coming
  std::int64_t now = w.clock.MonotonicUs();
  w.keying.Hand(before, std::nullopt, {w.Edge('a', now), w.Edge('b', now + 1000)});
  w.keying.Hand(SignalPipe::Continuations(), std::nullopt, {w.Edge('n', now + 2000)});
  w.keying.Await();
  EXPECT_EQ(w.Names(), "n");
}

TEST(KeyingThread, SaysWhetherItsTimingIsProtected) {
  KeyingThread keying;
  std::string why = keying.Unprotected();
  // Either real-time priority was given, or the reason names what is missing.
  if (!why.empty()) {
    EXPECT_NE(why.find("CW timing not protected"), std::string::npos) << why;
  }
  EXPECT_GE(keying.LatenessUs(), 0);
  EXPECT_LE(keying.LatenessUs(), 500);
}

}  // namespace
}  // namespace olm
