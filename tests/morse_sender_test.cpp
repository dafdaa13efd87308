#include "keyer/morse_sender.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "keyer/morse_character.h"
#include "keyer/morse_table.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_keyer_port.h"

namespace olm {
namespace {

constexpr std::uint8_t kIdle = 0, kPtt = 2, kDown = 3;

// The engine on virtual time with a recording port; `poll` is what happens
// between units.
struct Keying {
  Keying() {
    port.Open(KeyerLines::kSerial, "/dev/ttyS0");
    time.Advance(1000);
    sender.BeginMessage();
    originUs = time.MonotonicUs();
  }

  // (microseconds since the origin, pattern) of every write after opening.
  std::vector<std::pair<std::int64_t, std::uint8_t>> Edges() const {
    std::vector<std::pair<std::int64_t, std::uint8_t>> edges;
    for (std::size_t i = 1; i < port.Writes().size(); ++i)
      edges.emplace_back(port.Writes()[i].atUs - originUs, port.Writes()[i].pattern);
    return edges;
  }
  std::int64_t NowUs() { return time.MonotonicUs() - originUs; }
  void Send(char c, bool pollKeys = true) { KeyCharacter(sender, table, c, control, pollKeys); }

  test::FakeTime time;
  test::FakeSpeaker speaker{time};
  test::RecordingKeyerPort port{time};
  std::function<void()> poll;
  int polls = 0;
  MorseSender sender{time, time, speaker, &port, [this] {
                       ++polls;
                       if (poll) poll();
                     }};
  MorseTable table = StandardMorseTable();
  std::uint16_t unit = 48;
  bool stop = false;
  bool sidetone = true;
  std::vector<std::int64_t> ticksUs;
  CharacterControl control{[this] { return unit; }, [this] { return stop; },
                           [this] { return sidetone; }, [this] { ticksUs.push_back(NowUs()); }};
  std::int64_t originUs = 0;
};

constexpr std::int64_t Ms(std::int64_t ms) {
  return ms * 1000;
}

TEST(MorseCharacter, EAtFortyEightMillisecondUnits) {
  Keying k;
  k.Send('E');
  using E = std::vector<std::pair<std::int64_t, std::uint8_t>>;
  EXPECT_EQ(k.Edges(), (E{{0, kDown}, {Ms(48), kPtt}}));
  EXPECT_EQ(k.ticksUs, std::vector<std::int64_t>{Ms(96)});  // the clock refresh after the gap
  EXPECT_EQ(k.NowUs(), Ms(192));
  EXPECT_EQ(k.speaker.Tones(), (std::vector<std::pair<int, std::int64_t>>{{588, 48}}));
  EXPECT_EQ(k.polls, 4);  // after each unit
}

TEST(MorseCharacter, ElementsGapsAndTheCharacterEnd) {
  // Edges and the end, in units of 48 ms; a key-down edge at every even entry.
  struct Case {
    char code;
    std::vector<int> edges;
    int endUnits;
    bool tick;
  } cases[] = {
      {'T', {0, 3}, 6, true},
      {'A', {0, 1, 2, 5}, 8, true},
      {'5', {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 12, true},
      {':', {}, 2, true},  // no pattern: the 2-unit gap only
      {'@', {}, 2, true},
      {'a', {}, 0, false},  // outside the table: nothing at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Keying k;
    k.Send(c.code);
    auto edges = k.Edges();
    ASSERT_EQ(edges.size(), c.edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
      EXPECT_EQ(edges[i].first, Ms(48) * c.edges[i]);
      EXPECT_EQ(edges[i].second, i % 2 == 0 ? kDown : kPtt);
    }
    EXPECT_EQ(k.NowUs(), Ms(48) * c.endUnits);
    EXPECT_EQ(k.ticksUs.size(), c.tick ? 1u : 0u);
  }
}

TEST(MorseCharacter, EscDuringTheDahOfT) {
  Keying k;
  k.poll = [&k] {
    if (k.NowUs() < Ms(144)) k.stop = true;
  };
  k.Send('T');
  using E = std::vector<std::pair<std::int64_t, std::uint8_t>>;
  // The dah is finished and its gap waited; no clock refresh, no closing gap.
  EXPECT_EQ(k.Edges(), (E{{0, kDown}, {Ms(144), kPtt}}));
  EXPECT_EQ(k.NowUs(), Ms(192));
  EXPECT_TRUE(k.ticksUs.empty());
}

TEST(MorseCharacter, AStopRequestBeforehandStillSendsTheFirstElement) {
  Keying k;
  k.stop = true;
  k.Send('N');
  EXPECT_EQ(k.Edges().size(), 2u);  // the dah, then its gap
  EXPECT_EQ(k.NowUs(), Ms(192));
}

TEST(MorseCharacter, ASpeedChangeTakesEffectAtTheNextUnit) {
  Keying k;
  k.poll = [&k] { k.unit = 22; };  // Up during the first unit of the dah
  k.Send('T');
  EXPECT_EQ(k.Edges()[1].first, Ms(48 + 22 + 22));
  EXPECT_EQ(k.NowUs(), Ms(48 + 22 + 22 + 22 + 44));
}

// A long stretch of code, polled, with `work` milliseconds of work in each poll.
std::vector<std::pair<std::int64_t, std::uint8_t>> KeyedWithWork(int work) {
  Keying k;
  k.poll = [&k, work] { k.time.Advance(work); };
  for (char c : std::string("CQ TEST DE DL1ABC")) k.Send(c);
  return k.Edges();
}

TEST(MorseSender, WorkBetweenUnitsDoesNotMoveTheEdges) {
  auto idle = KeyedWithWork(0);
  EXPECT_GT(idle.size(), 60u);
  EXPECT_EQ(KeyedWithWork(1), idle);
  EXPECT_EQ(KeyedWithWork(3), idle);
}

TEST(MorseSender, AnOverrunMovesTheScheduleWithoutCuttingElementsShort) {
  Keying k;
  bool once = true;
  k.poll = [&k, &once] {
    if (once) k.time.Advance(10);  // the first poll, 3 ms before the dit ends, overruns
    once = false;
  };
  k.Send('E');
  k.Send('E');
  using E = std::vector<std::pair<std::int64_t, std::uint8_t>>;
  std::int64_t up = Ms(45 + 10);  // late: the rest follows from here
  EXPECT_EQ(k.Edges(), (E{{0, kDown}, {up, kPtt}, {up + Ms(144), kDown}, {up + Ms(192), kPtt}}));
  EXPECT_EQ(k.NowUs(), up + Ms(144 + 48 + 144));
}

// Virtual time whose nth sleep wakes 2 ms late, as a loaded system may.
struct LateWakeUp : Delay {
  LateWakeUp(test::FakeTime& t, int n) : time(t), lateSleep(n) {}
  void Sleep(int ms) override { time.Sleep(ms); }
  void SleepUntil(std::int64_t ms) override { time.SleepUntil(ms); }
  void SleepUntilUs(std::int64_t us) override {
    time.SleepUntilUs(us);
    if (++sleeps == lateSleep) time.Advance(2);
  }
  test::FakeTime& time;
  int lateSleep;
  int sleeps = 0;
};

TEST(MorseSender, ALateWakeUpKeepsTheSchedule) {
  Keying k;
  LateWakeUp late(k.time, 2);  // the wake-up at the end of the first dit
  MorseSender sender{k.time, late, k.speaker, &k.port, [] {}};
  sender.BeginMessage();
  KeyCharacter(sender, k.table, 'E', k.control, true);
  KeyCharacter(sender, k.table, 'E', k.control, true);
  using E = std::vector<std::pair<std::int64_t, std::uint8_t>>;
  EXPECT_EQ(k.Edges(), (E{{0, kDown}, {Ms(50), kPtt}, {Ms(192), kDown}, {Ms(240), kPtt}}));
}

// The keying thread on virtual time: edges handed over ahead are written at
// their moments as the clock passes them, one already due at once.
struct HandedAhead : Delay {
  explicit HandedAhead(test::FakeTime& t) : time(t) {}
  void Sleep(int ms) override { SleepUntilUs(time.MonotonicUs() + std::int64_t{ms} * 1000); }
  void SleepUntil(std::int64_t ms) override { SleepUntilUs(ms * 1000); }
  void SleepUntilUs(std::int64_t us) override {
    WriteUntil(us);
    time.SleepUntilUs(us);
  }
  void WriteAt(std::int64_t us, std::function<void()> write) override {
    pending.emplace_back(us, std::move(write));
  }
  std::int64_t WriteLeadUs() const override { return 6000; }
  void DropWrites() override { pending.clear(); }
  void AwaitWrites() override { WriteUntil(INT64_MAX); }
  void WriteUntil(std::int64_t us) {
    while (!pending.empty() && pending.front().first <= us) {
      auto [at, write] = std::move(pending.front());
      pending.pop_front();
      if (at > time.MonotonicUs()) time.SleepUntilUs(at);
      write();
    }
  }
  test::FakeTime& time;
  std::deque<std::pair<std::int64_t, std::function<void()>>> pending;
};

// Handed over ahead, as the keying thread takes them, the edges and tones fall
// where they fall written on the spot; keys between units still change the
// speed and stop the message at the next element.
TEST(MorseSender, EdgesHandedOverAheadFallWhereTheyFallWrittenOnTheSpot) {
  using Keyed = std::vector<std::pair<std::int64_t, int>>;
  auto keyed = [](bool ahead) {
    test::FakeTime time;
    test::FakeSpeaker speaker{time};
    test::RecordingKeyerPort port{time};
    port.Open(KeyerLines::kSerial, "/dev/ttyS0");
    time.Advance(1000);
    HandedAhead handed(time);
    Delay& delay = ahead ? static_cast<Delay&>(handed) : time;
    std::uint16_t unit = 48;
    bool stop = false;
    int polls = 0;
    MorseSender sender{time, delay, speaker, &port, [&] {
                         if (++polls == 5) unit = 22;   // a speed key
                         if (polls == 40) stop = true;  // Esc
                       }};
    MorseTable table = StandardMorseTable();
    CharacterControl control{[&] { return unit; }, [&] { return stop; }, [] { return true; },
                             nullptr};
    sender.BeginMessage();
    sender.Ptt(true);
    sender.Wait(40, false);
    for (char c : std::string("CQTEST")) {
      if (stop) break;
      KeyCharacter(sender, table, c, control, true);
    }
    sender.Ptt(false);
    delay.AwaitWrites();
    Keyed out;
    for (const auto& w : port.Writes()) out.emplace_back(w.atUs, w.pattern);
    for (const auto& e : speaker.Events()) out.emplace_back(e.atMs * 1000, -e.hertz);
    return out;
  };
  Keyed onTheSpot = keyed(false);
  EXPECT_GT(onTheSpot.size(), 20u);
  EXPECT_EQ(keyed(true), onTheSpot);
}

TEST(MorseSender, AFirstElementAfterAPauseGetsItsFullLength) {
  Keying k;
  k.time.Advance(5000);  // the keyboard sender waits for the next key
  std::int64_t start = k.NowUs();
  KeyCharacterUnpolled(k.sender, k.table, 'E', k.control);
  using E = std::vector<std::pair<std::int64_t, std::uint8_t>>;
  EXPECT_EQ(k.Edges(), (E{{start, kDown}, {start + Ms(48), kPtt}}));
}

TEST(MorseSender, AMessageFixesItsOriginAfterAnIdlePause) {
  Keying k;
  k.sender.Ptt(true);
  k.sender.Wait(40, false);  // the PTT delay
  k.Send('E');
  k.sender.Ptt(false);
  k.time.Advance(5000);  // the operator pauses
  std::int64_t second = k.NowUs();
  k.sender.BeginMessage();
  k.sender.Ptt(true);
  k.sender.Wait(40, false);
  k.Send('E');
  using E = std::vector<std::pair<std::int64_t, std::uint8_t>>;
  EXPECT_EQ(k.Edges(), (E{{0, kPtt},
                          {Ms(40), kDown},
                          {Ms(88), kPtt},
                          {Ms(232), kIdle},
                          {second, kPtt},
                          {second + Ms(40), kDown},
                          {second + Ms(88), kPtt}}));
}

TEST(MorseSender, SidetoneFollowsTheKeyAndCanBeOff) {
  Keying k;
  k.Send('A');
  EXPECT_EQ(k.speaker.Tones(), (std::vector<std::pair<int, std::int64_t>>{{588, 48}, {588, 144}}));
  k.sidetone = false;
  k.speaker.NoSound();
  std::size_t before = k.speaker.Events().size();
  k.Send('A');
  EXPECT_EQ(k.speaker.Events().size(), before);
  EXPECT_EQ(k.Edges().size(), 8u);  // the lines are still keyed
}

TEST(MorseSender, AWayOutDuringAnElementLeavesTheLinesIdle) {
  struct Stopped {};
  Keying k;
  k.sender.Ptt(true);
  k.poll = [] { throw Stopped{}; };  // a termination signal seen while the dah is down
  EXPECT_THROW(k.Send('T'), Stopped);
  ASSERT_FALSE(k.port.Writes().empty());
  EXPECT_EQ(k.port.Writes().back().pattern, kIdle);
  EXPECT_EQ(k.speaker.Events().back().hertz, 0);
}

TEST(MorseSender, WithoutAPortTheTimingStays) {
  test::FakeTime time;
  test::FakeSpeaker speaker{time};
  MorseSender sender{time, time, speaker, nullptr, nullptr};
  MorseTable table = StandardMorseTable();
  CharacterControl control{[] { return std::uint16_t{48}; }, [] { return false; },
                           [] { return true; }, nullptr};
  sender.BeginMessage();
  KeyCharacter(sender, table, 'T', control, true);
  EXPECT_EQ(time.MonotonicMs(), 6 * 48);
  EXPECT_EQ(speaker.Tones(), (std::vector<std::pair<int, std::int64_t>>{{588, 144}}));
}

TEST(MorseCharacterUnpolled, KeysWithoutPollingOrRefresh) {
  Keying k;
  KeyCharacterUnpolled(k.sender, k.table, 'A', k.control);
  using E = std::vector<std::pair<std::int64_t, std::uint8_t>>;
  EXPECT_EQ(k.Edges(), (E{{0, kDown}, {Ms(48), kPtt}, {Ms(96), kDown}, {Ms(240), kPtt}}));
  EXPECT_EQ(k.NowUs(), Ms(384));
  EXPECT_EQ(k.polls, 0);
  EXPECT_TRUE(k.ticksUs.empty());
}

TEST(MorseCharacterUnpolled, AStopEndsTheCharacterAtAKeyUp) {
  Keying k;
  k.stop = true;
  KeyCharacterUnpolled(k.sender, k.table, 'A', k.control);
  EXPECT_EQ(k.Edges().size(), 2u);
  EXPECT_EQ(k.NowUs(), Ms(48));
}

}  // namespace
}  // namespace olm
