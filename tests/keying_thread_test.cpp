#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/linux/keying_thread.h"
#include "platform/linux/system_clock.h"

namespace olm {
namespace {

// Edges handed over ahead run in their order, none before its moment; what is
// dropped never runs, and one already due runs at once.
TEST(KeyingThread, WritesEachEdgeAtItsMomentAndNothingDropped) {
  SystemClock clock;
  KeyingThread keying;
  std::mutex mutex;
  std::string written;
  std::vector<std::int64_t> early;
  auto edge = [&](char name, std::int64_t at) {
    keying.At(at, [&, name, at] {
      std::lock_guard lock(mutex);
      written += name;
      if (clock.MonotonicUs() < at - KeyingThread::kSpinUs) early.push_back(at);
    });
  };
  std::int64_t now = clock.MonotonicUs();
  edge('a', now + 3000);
  edge('b', now + 6000);
  edge('c', now + 9000);
  keying.Await();
  EXPECT_EQ(written, "abc");
  EXPECT_TRUE(early.empty());

  now = clock.MonotonicUs();
  edge('d', now - 1000);  // already due
  edge('x', now + 200000);
  edge('y', now + 300000);
  keying.Await();
  EXPECT_EQ(written, "abcdxy");

  now = clock.MonotonicUs();
  edge('e', now + 200000);
  keying.Drop();
  edge('f', now + 1000);
  keying.Await();
  EXPECT_EQ(written, "abcdxyf");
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
