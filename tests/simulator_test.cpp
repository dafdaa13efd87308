/*
 * Checks the simulated stations of the practice mode from the smallest part outwards: the reply to
 * one message, the making of a caller, one turn of a contact, and the speed keys in the main loop.
 * Chance is scripted through FakeRandom: queued draws are used up in the order the code asks for
 * them, so a queue has to follow that order exactly. A turn takes the exchange state and the
 * caller by reference and changes both, and the tests set the state again between turns to play
 * the operator. Where draws are left to the seed, the tests check what must hold for whatever is
 * drawn.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "logfile/working_log.h"
#include "refdata/provinces.h"
#include "scoring/exchange_rules.h"
#include "simulator/call_areas.h"
#include "simulator/caller_reply.h"
#include "simulator/new_caller.h"
#include "simulator/turn_decision.h"
#include "tests/support/fake_platform.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::FakeRandom;

// A dupe-table entry as the stations database leaves it.
DupeEntry Station(std::string_view call, std::string_view province = "") {
  // The text is laid out by column: the call in 10 characters, the province in the next 2, then
  // two spaces and a star at offset 14. The array is filled with spaces first because copy writes
  // just these 15 characters, and the rest would otherwise stay zero.
  DupeEntry entry{};
  std::string text = PadRight(call, 10) + PadRight(province, 2) + "  *";
  entry.text.fill(' ');
  text.copy(entry.text.data(), text.size());
  return entry;
}

DupeTable Stations(std::initializer_list<DupeEntry> entries) {
  return DupeTable(entries);
}

// The area is used as the index as it stands, so it must lie within the table.
bool InArea(std::string_view province, int area) {
  std::string_view codes = ProvincesByCallArea[static_cast<std::size_t>(area)];
  // The codes stand in one string without separators, two letters each, so the search goes in
  // steps of two: in MIRM a plain find would also report IR. Writing i + 1 < size, not i < size -
  // 1, keeps an empty string from wrapping around to a huge bound.
  for (std::size_t i = 0; i + 1 < codes.size(); i += 2)
    if (codes.substr(i, 2) == province) return true;
  return false;
}

// After the report, draws 0 and 1 ask for a repeat and keep the caller, while 2 to 15 close the
// contact: he leaves and the state becomes IDLE. In the states that are no message of the operator
// the reply is empty and the state comes back unchanged.
TEST(ReplyOfCaller, FollowsTheReplyTableRowByRow) {
  // One row stands for the draws from firstDraw to lastDraw, both included. The rows of a state
  // together cover 0 to 15 without a gap, so a new reply has to take its draw from a neighbouring
  // range.
  struct Row {
    ExchangeState state;
    int firstDraw, lastDraw;
    std::string_view text;
    ExchangeState next;
    bool leaves;
  };
  const Row rows[] = {
      {ExchangeState::CQ_SENT, 0, 2, "DE DL1XYZ", ExchangeState::CALL_RECEIVED, false},
      {ExchangeState::CQ_SENT, 3, 15, "DL1XYZ", ExchangeState::CALL_RECEIVED, false},
      {ExchangeState::EXCHANGE_SENT, 0, 0, "NR 5NN 1T5", ExchangeState::EXCHANGE_RECEIVED, false},
      {ExchangeState::EXCHANGE_SENT, 1, 1, "UR 5NN 1T5", ExchangeState::EXCHANGE_RECEIVED, false},
      {ExchangeState::EXCHANGE_SENT, 2, 2, "TU 5NN 1T5", ExchangeState::EXCHANGE_RECEIVED, false},
      {ExchangeState::EXCHANGE_SENT, 3, 3, "CFM 5NN 1T5", ExchangeState::EXCHANGE_RECEIVED, false},
      {ExchangeState::EXCHANGE_SENT, 4, 13, "5NN 1T5", ExchangeState::EXCHANGE_RECEIVED, false},
      {ExchangeState::EXCHANGE_SENT, 14, 14, "?", ExchangeState::CALL_RECEIVED, false},
      {ExchangeState::EXCHANGE_SENT, 15, 15, "NR ?", ExchangeState::CALL_RECEIVED, false},
      {ExchangeState::OWN_CALL_SENT, 0, 0, "QRZ? DL1XYZ", ExchangeState::EXCHANGE_RECEIVED, false},
      {ExchangeState::OWN_CALL_SENT, 1, 15, "IK2ABC 5NN 1T5", ExchangeState::REPORT_RECEIVED,
       false},
      {ExchangeState::REPORT_SENT, 0, 0, "?", ExchangeState::REPORT_RECEIVED, false},
      {ExchangeState::REPORT_SENT, 1, 1, "NR ?", ExchangeState::REPORT_RECEIVED, false},
      {ExchangeState::REPORT_SENT, 2, 2, "TU", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 3, 3, "CFM", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 4, 4, "QSL", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 5, 5, "CFM TU", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 6, 6, "QSL TU", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 7, 7, "TU TEST DL1XYZ", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 8, 8, "CFM DL1XYZ TEST", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 9, 9, "QSL TEST DL1XYZ", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 10, 10, "CFM TU DL1XYZ TEST", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 11, 11, "QSL TU DL1XYZ TEST", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 12, 12, "TU 73 TEST DL1XYZ", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 13, 13, "CFM 73 DL1XYZ TEST", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 14, 14, "73 TEST DL1XYZ", ExchangeState::IDLE, true},
      {ExchangeState::REPORT_SENT, 15, 15, "CFM GL DL1XYZ TEST", ExchangeState::IDLE, true},
      {ExchangeState::IDLE, 0, 15, "", ExchangeState::IDLE, false},
      {ExchangeState::CALL_RECEIVED, 0, 15, "", ExchangeState::CALL_RECEIVED, false},
      {ExchangeState::EXCHANGE_RECEIVED, 0, 15, "", ExchangeState::EXCHANGE_RECEIVED, false},
      {ExchangeState::REPORT_RECEIVED, 0, 15, "", ExchangeState::REPORT_RECEIVED, false},
      {ExchangeState::CONTACT_CLOSED, 0, 15, "", ExchangeState::CONTACT_CLOSED, false},
  };
  for (const Row& row : rows) {
    for (int draw = row.firstDraw; draw <= row.lastDraw; ++draw) {
      CallerReply reply = ReplyOfCaller(row.state, draw, "DL1XYZ", "1T5", "IK2ABC");
      // The trace is set inside the draw loop because a row can cover sixteen draws, and the row
      // alone would not tell which one failed.
      SCOPED_TRACE("state " + std::to_string(Number(row.state)) + ", draw " + std::to_string(draw));
      EXPECT_EQ(reply.text.View(), row.text);
      EXPECT_EQ(reply.state, row.next);
      EXPECT_EQ(reply.callerLeaves, row.leaves);
    }
  }
}

// The cut falls wherever the 18th character is, even inside the number or the call. DL/IK2ABC/MM
// has 12 characters and " 5NN " 5 more, so one digit of 123 is left; with a call of 11 characters
// two digits are.
TEST(ReplyOfCaller, CutsALongReplyTo18Characters) {
  struct Case {
    ExchangeState state;
    int draw;
    std::string_view callerCall, ownCall, text;
  };
  const Case cases[] = {
      {ExchangeState::OWN_CALL_SENT, 5, "DL1XYZ", "DL/IK2ABC/MM", "DL/IK2ABC/MM 5NN 1"},
      {ExchangeState::OWN_CALL_SENT, 5, "DL1XYZ", "DL/IK2AB/MM", "DL/IK2AB/MM 5NN 12"},
      {ExchangeState::REPORT_SENT, 13, "DL/IK2ABC/MM", "IK2ABC", "CFM 73 DL/IK2ABC/M"},
  };
  for (const Case& c : cases) {
    CallerReply reply = ReplyOfCaller(c.state, c.draw, c.callerCall, "123", c.ownCall);
    EXPECT_EQ(reply.text.View(), c.text);
  }
}

// The area follows the digit, 0 meaning area 10, but IN3, IV3 and IS0 have the areas 11, 12 and
// 13. What stands after a slash overrides the call: IS0ABC/8 is in area 8 and IK8ABC/N3 in area
// 11. Without a digit, as in IABC, the area is 2.
TEST(NewCaller, TakesTheTypedCallAndItsAreaNotTheDatabaseProvince) {
  struct Case {
    std::string_view call;
    int area;
  };
  const Case cases[] = {
      {"IK2ABC", 2},   {"I2ABC", 2},    {"IABC", 2},      {"IK1ABC", 1},     {"IW3ABC", 3},
      {"IN3ABC", 11},  {"IV3ABC", 12},  {"IS0ABC", 13},   {"IK0ABC", 10},    {"IZ8ABC", 8},
      {"IK2ABC/3", 3}, {"IS0ABC/8", 8}, {"IK3ABC/0", 10}, {"IK8ABC/N3", 11}, {"IK9ABC", 9},
  };
  // The table knows these stations with another province: a typed call does
  // not look it up.
  DupeTable stations = Stations({Station("IK2ABC", "RM"), Station("IS0ABC", "RM")});
  for (const Case& c : cases) {
    // The province is drawn within the area, so many seeds are tried: a single one could hit a
    // right province by luck.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      FakeRandom random(seed);
      auto caller = NewCaller({c.call, stations, 14}, random);
      ASSERT_TRUE(caller) << c.call;
      EXPECT_EQ(caller->callerCall, c.call);
      EXPECT_EQ(caller->callerCheckCall, c.call);
      EXPECT_TRUE(InArea(caller->callerNumber, c.area))
          << c.call << " sent " << caller->callerNumber.Str();
      // A province is made of letters, so there is no zero to cut and the keyed number equals the
      // true one.
      EXPECT_EQ(caller->callerSentNumber, caller->callerNumber.View());
    }
  }
}

TEST(NewCaller, DrawsAStationOfTheTableWhenNoCallIsTyped) {
  DupeTable stations =
      Stations({Station("DL1XYZ"), Station("IK2ABC", "MI"), Station("IV3XYZ"), Station("OE3ABC")});
  struct Case {
    int entry;  // the draw of Random(stationCount)
    std::string_view typed, call;
  };
  // IK is too short to count as a typed call, so the station is drawn all the same. The stations
  // above are listed in ascending order of call, and the draw is the position among them: 0 is
  // DL1XYZ and 3 is OE3ABC.
  const Case cases[] = {
      {0, "", "DL1XYZ"}, {1, "", "IK2ABC"}, {2, "IK", "IV3XYZ"}, {3, "", "OE3ABC"}};
  for (const Case& c : cases) {
    FakeRandom random;
    random.Queue(c.entry);
    auto caller = NewCaller({c.typed, stations, 14}, random);
    ASSERT_TRUE(caller);
    EXPECT_EQ(caller->callerCall, c.call);
    EXPECT_EQ(random.Seeded(), 1);  // re-seeded for every caller
  }

  FakeRandom random;
  random.Queue(1);
  EXPECT_EQ(NewCaller({"", stations, 14}, random)->callerNumber, "MI");  // the known province
  // IV3XYZ has no province in the table, so one of area 12 is drawn for its prefix. The queued 2
  // fixes the station alone; the draws after it come from the seed.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    FakeRandom seeded(seed);
    seeded.Queue(2);
    EXPECT_TRUE(InArea(NewCaller({"", stations, 14}, seeded)->callerNumber, 12));
  }
}

TEST(NewCaller, NobodyWhenNothingIsTypedAndTheTableIsEmpty) {
  DupeTable empty;
  FakeRandom random;
  // Without a station to draw from the result is empty and must be tested before it is read. Two
  // typed characters do not help, but three are taken as a call, and then the empty table does not
  // matter.
  EXPECT_FALSE(NewCaller({"", empty, 14}, random));
  EXPECT_FALSE(NewCaller({"IK", empty, 14}, random));
  EXPECT_TRUE(NewCaller({"IK2", empty, 14}, random));
}

TEST(NewCaller, CutsTheZerosOfTheNumberItKeysButNotOfTheTrueOne) {
  struct Case {
    int cutDraw;
    std::string_view sent;
  };
  // Draws 0 to 2 key the zeros as T, 3 as the letter O, and 4 and 5 leave them as digits.
  const Case cases[] = {{0, "1TT"}, {1, "1TT"}, {2, "1TT"}, {3, "1OO"}, {4, "100"}, {5, "100"}};
  DupeTable empty;
  for (const Case& c : cases) {
    FakeRandom random;
    // A typed call needs no station draw, so the number is the first draw, one less than its
    // value, and the cut is the second.
    random.Queue(99);  // number 100
    random.Queue(c.cutDraw);
    auto caller = NewCaller({"DL1XYZ", empty, 14}, random);
    ASSERT_TRUE(caller);
    EXPECT_EQ(caller->callerNumber, "100");
    EXPECT_EQ(caller->callerSentNumber, c.sent);
  }
}

TEST(NewCaller, NumberToneAndSpeedStayInTheirRanges) {
  DupeTable stations = Stations({Station("DL1XYZ"), Station("W1AW"), Station("JA1ABC")});
  // A lower step is a faster speed, so a caller is at the base speed or up to nine steps faster.
  // The base of 10 reaches down to step 1.
  for (int simSpeed : {10, 14, 22}) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      FakeRandom random(seed);
      auto caller = NewCaller({"", stations, static_cast<std::uint8_t>(simSpeed)}, random);
      ASSERT_TRUE(caller);
      std::string number = caller->callerNumber.Str();
      ASSERT_EQ(number.size(), 3u);
      long long value = ReadNumber(number);
      EXPECT_GE(value, 1);
      EXPECT_LE(value, 999);
      // Reading the number and padding it again must give the same text, so 7 has to be held as
      // 007.
      EXPECT_EQ(ZeroPadded(value, 3), number);
      EXPECT_GE(caller->callerToneHz, 400);
      EXPECT_LE(caller->callerToneHz, 699);
      EXPECT_GE(caller->callerSpeedStep, simSpeed - 9);
      EXPECT_LE(caller->callerSpeedStep, simSpeed);
    }
  }
  // The upper ends of tone and speed, reached by sums: the draw 299 is added to 400 Hz, and the
  // draw 9 is taken from the base speed 10. The number is again the draw plus one.
  FakeRandom random;
  for (int draw : {6, 4, 299, 9}) random.Queue(draw);  // number 007, no cut, 699 Hz, 9 steps faster
  auto caller = NewCaller({"DL1XYZ", stations, 10}, random);
  EXPECT_EQ(caller->callerNumber, "007");
  EXPECT_EQ(caller->callerSentNumber, "007");
  EXPECT_EQ(caller->callerToneHz, 699);
  EXPECT_EQ(caller->callerSpeedStep, 1);  // 48 WPM
}

TEST(ProvincesByCallArea, EveryProvinceIsOneTheLoggerScores) {
  test::Scenario s;
  BuildProvinceTable(s.session().provinces);
  // Areas count from 1, so entry 0 of the table is not looked at.
  for (int area = 1; area <= 13; ++area) {
    std::string_view codes = ProvincesByCallArea[static_cast<std::size_t>(area)];
    // An empty string would pass the loop below without a single check, and an odd length would
    // leave half a code at its end.
    ASSERT_FALSE(codes.empty());
    ASSERT_EQ(codes.size() % 2, 0u);
    for (std::size_t i = 0; i < codes.size(); i += 2)
      EXPECT_NE(FindProvince(s.session().provinces, ProvinceKey(codes.substr(i, 2))), 0)
          << codes.substr(i, 2) << " of area " << area;
  }
}

TEST(DecideSimulatorTurn, ACqGoesUnansweredWhenTheDrawIs10) {
  DupeTable stations = Stations({Station("DL1XYZ")});
  FakeRandom random;
  // With no caller present, the first draw of the turn decides whether anybody answers: 10 means
  // silence, 9 an answer. Silence leaves state and caller untouched, so both can go into the next
  // turn as they are.
  random.Queue(10);
  ExchangeState state = ExchangeState::CQ_SENT;
  SimulatedCaller caller;
  EXPECT_TRUE(DecideSimulatorTurn(state, caller, {"", stations, 14}, "IK2ABC", random).Empty());
  EXPECT_EQ(state, ExchangeState::CQ_SENT);
  EXPECT_TRUE(caller.callerCall.Empty());
  EXPECT_EQ(random.Seeded(), 0);  // no caller was made

  random.Queue(9);  // at the next turn somebody answers
  FixedText<18> reply = DecideSimulatorTurn(state, caller, {"", stations, 14}, "IK2ABC", random);
  // The draw for the wording is not queued, so both replies to a CQ are accepted. The call is
  // certain because the table holds one station.
  EXPECT_TRUE(reply == "DL1XYZ" || reply == "DE DL1XYZ") << reply.Str();
  EXPECT_EQ(state, ExchangeState::CALL_RECEIVED);
  EXPECT_EQ(caller.callerCall, "DL1XYZ");
}

TEST(DecideSimulatorTurn, ASearchAndPounceContactEndsWithTheCallerLeaving) {
  DupeTable empty;
  FakeRandom random;
  // Somebody answers; province CR of area 2, cut T, 400 Hz, base speed; the
  // report; then the closing TU.
  for (int draw : {0, 3, 0, 0, 0, 1, 2}) random.Queue(draw);
  ExchangeState state = ExchangeState::OWN_CALL_SENT;
  SimulatedCaller caller;
  const CallerSource typed{"IK2XYZ", empty, 14};
  // This turn uses six of the seven draws, the last of them, 1, for the wording. The next turn
  // finds the caller present, asks for no answer draw, and so takes the remaining 2 for its
  // closing.
  EXPECT_EQ(DecideSimulatorTurn(state, caller, typed, "DL1ABC", random), "DL1ABC 5NN CR");
  EXPECT_EQ(state, ExchangeState::REPORT_RECEIVED);
  state = ExchangeState::REPORT_SENT;  // the operator sends his exchange
  EXPECT_EQ(DecideSimulatorTurn(state, caller, typed, "DL1ABC", random), "TU");
  EXPECT_EQ(state, ExchangeState::IDLE);
  EXPECT_TRUE(caller.callerCall.Empty());
  EXPECT_EQ(caller.callerCheckCall, "IK2XYZ");  // what the mistakes check compares with
  EXPECT_EQ(caller.callerNumber, "CR");

  // Logging with "-" sends a closing message again: nobody is left to answer
  // it, and the exchange to check the contact against stays.
  state = ExchangeState::REPORT_SENT;
  EXPECT_TRUE(DecideSimulatorTurn(state, caller, typed, "DL1ABC", random).Empty());
  EXPECT_EQ(state, ExchangeState::REPORT_SENT);
  EXPECT_EQ(caller.callerCheckCall, "IK2XYZ");
  EXPECT_EQ(caller.callerNumber, "CR");
  EXPECT_EQ(random.Seeded(), 1);
}

TEST(DecideSimulatorTurn, NoNewCallerWhereNoStationWouldAnswer) {
  DupeTable stations = Stations({Station("DL1XYZ")});
  // A typed call is at hand, yet these states bring nobody in. REPORT_SENT is among them although
  // it has replies: they need a caller who is already in the contact.
  for (ExchangeState quiet : {ExchangeState::CALL_RECEIVED, ExchangeState::EXCHANGE_RECEIVED,
                              ExchangeState::REPORT_RECEIVED, ExchangeState::REPORT_SENT,
                              ExchangeState::CONTACT_CLOSED}) {
    FakeRandom random;
    ExchangeState state = quiet;
    SimulatedCaller caller;
    EXPECT_TRUE(
        DecideSimulatorTurn(state, caller, {"IK2XYZ", stations, 14}, "DL1ABC", random).Empty());
    EXPECT_EQ(state, quiet);
    EXPECT_TRUE(caller.callerCheckCall.Empty()) << Number(quiet);
  }
  for (ExchangeState inviting :
       {ExchangeState::CQ_SENT, ExchangeState::EXCHANGE_SENT, ExchangeState::OWN_CALL_SENT}) {
    FakeRandom random;
    // The wording is left open: in these three states no reply is empty and none sends the caller
    // away, so the checks hold for whatever is drawn.
    random.Queue(0);  // somebody answers
    ExchangeState state = inviting;
    SimulatedCaller caller;
    EXPECT_FALSE(
        DecideSimulatorTurn(state, caller, {"IK2XYZ", stations, 14}, "DL1ABC", random).Empty());
    EXPECT_EQ(caller.callerCall, "IK2XYZ") << Number(inviting);
  }
}

// The replies of a CQ contact: the call, the exchange, the closing.
std::vector<std::string> CqContact(std::uint32_t seed) {
  DupeTable stations = Stations({Station("DL1XYZ"), Station("IK2ABC", "MI"), Station("OE3ABC")});
  FakeRandom random(seed);
  ExchangeState state = ExchangeState::CQ_SENT;
  SimulatedCaller caller;
  std::vector<std::string> replies;
  for (ExchangeState sent :
       {ExchangeState::CQ_SENT, ExchangeState::EXCHANGE_SENT, ExchangeState::REPORT_SENT}) {
    // The operator's next message is set whatever the caller replied, so a "?" does not lengthen
    // the contact and there are three replies for any seed.
    state = sent;
    replies.push_back(
        DecideSimulatorTurn(state, caller, {"", stations, 14}, "IK2ABC", random).Str());
  }
  // callerCheckCall is used because callerCall is empty once the caller has left. Tone and speed
  // do not show in the replies; adding them lets the comparison cover their draws too.
  replies.push_back(caller.callerCheckCall.Str() + " " + caller.callerNumber.Str() + " " +
                    std::to_string(caller.callerToneHz) + " " +
                    std::to_string(caller.callerSpeedStep));
  return replies;
}

TEST(DecideSimulatorTurn, OneSeedPlaysOneContact) {
  // Both runs build their table, random source and caller anew, so a difference would mean that
  // something besides the seed decides.
  for (std::uint32_t seed : {1u, 2u, 77u}) EXPECT_EQ(CqContact(seed), CqContact(seed)) << seed;
}

// The practice mode's main loop after start-up, with a working log begun.
struct Practice : test::Scenario {
  // Mode and own call are set before the working log is started, so the log begins under them.
  Practice() {
    session().state.contest.loggingMode = LoggingMode::CW_PLAY;
    session().state.contest.mode = Mode::CW;
    session().state.contest.ownCall = "DL1ABC";
    test::StartWorkingLog(session());
  }
};

TEST(CallerSpeed, TheFastestCallerIsSlowedDownToTheSlowestStep) {
  DupeTable empty;
  for (std::string_view key : {"{F6}", "{F7}", "\\"}) {
    FakeRandom random;
    for (int draw : {0, 0, 0, 9}) random.Queue(draw);  // 9 steps above base speed 10
    Practice s;
    // The caller is put straight into the cycle, so no turn has to be played before the keys are
    // tried.
    s.cycle.caller = *NewCaller({"DL1XYZ", empty, 10}, random);
    ASSERT_EQ(s.cycle.caller.callerSpeedStep, 1);  // 48 WPM
    std::string keys;
    // From step 1 to 22 is 21 steps, so thirty presses, at one step each, go past the end and show
    // that the speed stops there.
    for (int i = 0; i < 30; ++i) keys += key;
    s.Keys(keys);
    s.RunMainLoop();
    EXPECT_EQ(s.cycle.caller.callerSpeedStep, 22) << key;  // 6 WPM
  }
}

}  // namespace
}  // namespace olm
