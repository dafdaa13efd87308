#include "keyer/morse_sender.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "keyer/morse_character.h"
#include "keyer/morse_table.h"
#include "keyer/speed_calibration.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_keyer_port.h"

namespace olm {
namespace {

constexpr std::uint8_t kIdle = 0, kPtt = 2, kDown = 3;
constexpr std::uint8_t k22Wpm = 14, k48Wpm = 1;  // units of 48 and 22 ms

using Edges = std::vector<std::pair<std::int64_t, std::uint8_t>>;

constexpr std::int64_t Ms(std::int64_t ms) {
  return ms * 1000;
}

// Virtual time that asks for a change of the edges 6 ms ahead, as the
// keying thread does.
struct HandedAhead : Delay {
  explicit HandedAhead(test::FakeTime& t) : time(t) {}
  void Sleep(int ms) override { time.Sleep(ms); }
  void SleepUntil(std::int64_t ms) override { time.SleepUntil(ms); }
  void SleepUntilUs(std::int64_t us) override { time.SleepUntilUs(us); }
  int StopsSoFar() const override { return time.StopsSoFar(); }
  bool HandWrites(int stops, std::optional<std::int64_t> fromUs,
                  std::vector<TimedWrite> writes) override {
    return time.HandWrites(stops, fromUs, std::move(writes));
  }
  std::int64_t WriteLeadUs() const override { return 6000; }
  void DropWrites() override { time.DropWrites(); }
  void AwaitWrites() override { time.AwaitWrites(); }
  test::FakeTime& time;
};

// The engine on virtual time with a recording port, keying at 22 WPM; `poll`
// is what happens between units, and `in` what the keys have left.
struct Keying {
  // lead: changes of the edges handed over 6 ms ahead, as on the terminal.
  explicit Keying(bool lead = false) : delay(lead ? static_cast<Delay&>(ahead) : time) {
    port.Open(LinesOn(KeyerLines::kSerial, "/dev/ttyS0"), {});
    time.Advance(1000);
    sender.BeginMessage();
    originUs = time.MonotonicUs();
    in.speedStep = k22Wpm;
    in.sidetone = true;
  }

  // (microseconds since the origin, pattern) of every write after opening.
  Edges Written() const {
    Edges edges;
    for (std::size_t i = 1; i < port.Writes().size(); ++i)
      edges.emplace_back(port.Writes()[i].atUs - originUs, port.Writes()[i].pattern);
    return edges;
  }
  std::int64_t NowUs() { return time.MonotonicUs() - originUs; }
  void Key(const KeyingRules& rules) {
    sender.Key(rules, [this] { return in; });
  }
  CharacterControl Control(KeyingPlan& plan) {
    return {[this, &plan] { return timing.speeds.unitDelay[plan.Current()]; },
            [&plan] { return plan.In().sidetone; },
            [this, &plan] { plan.Then([this] { ticksUs.push_back(NowUs()); }); },
            {}};
  }
  void Send(char c, bool pollKeys = true) {
    Key([this, c, pollKeys](KeyingPlan& plan) {
      KeyCharacter(plan, table, c, Control(plan), pollKeys);
    });
  }
  void SendUnpolled(char c) {
    Key([this, c](KeyingPlan& plan) { KeyCharacterUnpolled(plan, table, c, Control(plan)); });
  }
  // A speed key: the speed in force is the operator's new one.
  void SpeedKey(std::uint8_t step) {
    in.speedStep = step;
    ++in.speedChanges;
  }

  test::FakeTime time;
  HandedAhead ahead{time};
  Delay& delay;
  test::FakeSpeaker speaker{time};
  test::RecordingKeyerPort port{time};
  std::function<void()> poll;
  int polls = 0;
  MorseSender sender{time, delay, speaker, &port, [this] {
                       ++polls;
                       if (poll) poll();
                     }};
  MorseTable table = StandardMorseTable();
  KeyerTiming timing = CalibrateKeyerTiming(300, 100, 40, 2);
  KeyingInputs in;
  std::vector<std::int64_t> ticksUs;
  std::int64_t originUs = 0;
};

TEST(MorseCharacter, EAtFortyEightMillisecondUnits) {
  Keying k;
  k.Send('E');
  EXPECT_EQ(k.Written(), (Edges{{0, kDown}, {Ms(48), kPtt}}));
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
    auto edges = k.Written();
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
    if (k.NowUs() < Ms(144)) k.in.stop = true;
  };
  k.Send('T');
  // The dah is finished and its gap waited; no clock refresh, no closing gap.
  EXPECT_EQ(k.Written(), (Edges{{0, kDown}, {Ms(144), kPtt}}));
  EXPECT_EQ(k.NowUs(), Ms(192));
  EXPECT_TRUE(k.ticksUs.empty());
}

TEST(MorseCharacter, AStopRequestBeforehandStillSendsTheFirstElement) {
  Keying k;
  k.in.stop = true;
  k.Send('N');
  EXPECT_EQ(k.Written().size(), 2u);  // the dah, then its gap
  EXPECT_EQ(k.NowUs(), Ms(192));
}

TEST(MorseCharacter, ASpeedChangeTakesEffectAtTheNextUnit) {
  Keying k;
  k.poll = [&k] {
    if (k.polls == 1) k.SpeedKey(k48Wpm);  // Up during the first unit of the dah
  };
  k.Send('T');
  EXPECT_EQ(k.Written(), (Edges{{0, kDown}, {Ms(48 + 22 + 22), kPtt}}));
  EXPECT_EQ(k.NowUs(), Ms(48 + 22 + 22 + 22 + 44));
}

// The main thread held up in its polls, by `work` milliseconds each time:
// the edges were handed over whole, and are written at their moments.
Edges KeyedWithWork(int work) {
  Keying k;
  k.poll = [&k, work] { k.time.Advance(work); };
  k.Key([&k](KeyingPlan& plan) {
    for (char c : std::string("CQ TEST DE DL1ABC"))
      KeyCharacter(plan, k.table, c, k.Control(plan), true);
  });
  return k.Written();
}

TEST(MorseSender, AMainThreadHeldUpDoesNotMoveTheEdges) {
  auto idle = KeyedWithWork(0);
  EXPECT_GT(idle.size(), 60u);
  EXPECT_EQ(KeyedWithWork(1), idle);
  EXPECT_EQ(KeyedWithWork(10), idle);  // past the next edge
  EXPECT_EQ(KeyedWithWork(60), idle);  // past a whole unit, every time
}

TEST(MorseSender, AChangeTooLateForItsEdgeIsTakenAtTheNextUnit) {
  Keying k;
  k.poll = [&k] {
    // The last poll of the first E: Up, handled past the moment the next E's
    // dit would end at the new speed.
    if (k.polls != 4) return;
    k.SpeedKey(k48Wpm);
    k.time.Advance(30);
  };
  k.Key([&k](KeyingPlan& plan) {
    KeyCharacter(plan, k.table, 'E', k.Control(plan), true);
    KeyCharacter(plan, k.table, 'E', k.Control(plan), true);
  });
  // The second dit keeps its old length; its gap and closing units are fast.
  EXPECT_EQ(k.Written(), (Edges{{0, kDown}, {Ms(48), kPtt}, {Ms(192), kDown}, {Ms(240), kPtt}}));
  EXPECT_EQ(k.NowUs(), Ms(240 + 22 + 44));
}

// Begun and polled 6 ms earlier, as the keying thread asks, the edges and
// tones fall where they fall on the test platform; keys between units still
// change the speed and stop the message at the next element.
TEST(MorseSender, ALeadForChangesKeysTheSameEdges) {
  using Keyed = std::vector<std::pair<std::int64_t, int>>;
  auto keyed = [](bool ahead) {
    Keying k(ahead);
    k.poll = [&k] {
      if (k.polls == 5) k.SpeedKey(k48Wpm);
      if (k.polls == 40) k.in.stop = true;  // Esc
    };
    k.Key([&k](KeyingPlan& plan) {
      plan.Ptt(true);
      plan.Wait(40, false);
      for (char c : std::string("CQTEST")) {
        if (plan.In().stop) break;
        KeyCharacter(plan, k.table, c, k.Control(plan), true);
      }
      plan.Ptt(false);
    });
    k.delay.AwaitWrites();
    // From the PTT edge: with the lead the message begins that much later.
    const std::int64_t origin = k.port.Writes().at(1).atUs;
    Keyed out;
    for (const auto& w : k.Written()) out.emplace_back(w.first + k.originUs - origin, w.second);
    for (const auto& e : k.speaker.Events()) out.emplace_back(e.atMs * 1000 - origin, -e.hertz);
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
  k.SendUnpolled('E');
  EXPECT_EQ(k.Written(), (Edges{{start, kDown}, {start + Ms(48), kPtt}}));
}

TEST(MorseSender, AMessageFixesItsOriginAfterAnIdlePause) {
  Keying k;
  auto message = [&k] {
    k.Key([&k](KeyingPlan& plan) {
      plan.Ptt(true);
      plan.Wait(40, false);  // the PTT delay
      KeyCharacter(plan, k.table, 'E', k.Control(plan), true);
      plan.Ptt(false);
    });
  };
  message();
  k.time.Advance(5000);  // the operator pauses
  std::int64_t second = k.NowUs();
  k.sender.BeginMessage();
  message();
  EXPECT_EQ(k.Written(), (Edges{{0, kPtt},
                                {Ms(40), kDown},
                                {Ms(88), kPtt},
                                {Ms(232), kIdle},
                                {second, kPtt},
                                {second + Ms(40), kDown},
                                {second + Ms(88), kPtt},
                                {second + Ms(232), kIdle}}));
}

TEST(MorseSender, SidetoneFollowsTheKeyAndCanBeOff) {
  Keying k;
  k.Send('A');
  EXPECT_EQ(k.speaker.Tones(), (std::vector<std::pair<int, std::int64_t>>{{588, 48}, {588, 144}}));
  k.in.sidetone = false;
  k.speaker.NoSound();
  std::size_t before = k.speaker.Events().size();
  k.Send('A');
  EXPECT_EQ(k.speaker.Events().size(), before);
  EXPECT_EQ(k.Written().size(), 8u);  // the lines are still keyed
}

TEST(MorseSender, AWayOutDuringAnElementLeavesTheLinesIdle) {
  struct Stopped {};
  Keying k;
  k.poll = [] { throw Stopped{}; };  // a termination signal seen while the dah is down
  EXPECT_THROW(k.Key([&k](KeyingPlan& plan) {
    plan.Ptt(true);
    KeyCharacter(plan, k.table, 'T', k.Control(plan), true);
  }),
               Stopped);
  ASSERT_FALSE(k.port.Writes().empty());
  EXPECT_EQ(k.port.Writes().back().pattern, kIdle);
  EXPECT_EQ(k.speaker.Events().back().hertz, 0);
  // Nothing handed over is written later.
  std::size_t written = k.port.Writes().size();
  k.time.Advance(1000);
  EXPECT_EQ(k.port.Writes().size(), written);
}

TEST(MorseSender, AStopOfTheProgramLetsTheMessageGo) {
  Keying k;
  k.poll = [&k] {
    if (k.polls == 2) k.time.StopAndContinue();  // during the dah of N
  };
  k.Key([&k](KeyingPlan& plan) {
    plan.Ptt(true);
    for (char c : std::string("NNN")) {
      if (plan.In().stop) break;
      KeyCharacter(plan, k.table, c, k.Control(plan), true);
    }
    plan.Ptt(false);
  });
  // The lines go idle where the program went on, and nothing more is keyed.
  EXPECT_EQ(k.Written(), (Edges{{0, kPtt}, {0, kDown}, {Ms(93), kIdle}}));
  EXPECT_TRUE(k.sender.Interrupted());
  EXPECT_EQ(k.speaker.Events().back().hertz, 0);
  EXPECT_LE(k.NowUs(), Ms(192));  // the dah and its gap, no more
}

TEST(MorseSender, WithoutAPortTheTimingStays) {
  test::FakeTime time;
  test::FakeSpeaker speaker{time};
  MorseSender sender{time, time, speaker, nullptr, nullptr};
  MorseTable table = StandardMorseTable();
  CharacterControl control{[] { return std::uint16_t{48}; }, [] { return true; }, nullptr, {}};
  sender.BeginMessage();
  sender.Key([&](KeyingPlan& plan) { KeyCharacter(plan, table, 'T', control, true); },
             [] { return KeyingInputs{}; });
  EXPECT_EQ(time.MonotonicMs(), 6 * 48);
  EXPECT_EQ(speaker.Tones(), (std::vector<std::pair<int, std::int64_t>>{{588, 144}}));
}

TEST(MorseCharacterUnpolled, KeysWithoutPollingOrRefresh) {
  Keying k;
  k.SendUnpolled('A');
  EXPECT_EQ(k.Written(), (Edges{{0, kDown}, {Ms(48), kPtt}, {Ms(96), kDown}, {Ms(240), kPtt}}));
  EXPECT_EQ(k.NowUs(), Ms(384));
  EXPECT_EQ(k.polls, 0);
  EXPECT_TRUE(k.ticksUs.empty());
}

TEST(MorseCharacterUnpolled, AStopEndsTheCharacterAtAKeyUp) {
  Keying k;
  k.in.stop = true;
  k.SendUnpolled('A');
  EXPECT_EQ(k.Written().size(), 2u);
  EXPECT_EQ(k.NowUs(), Ms(48));
}

}  // namespace
}  // namespace olm
