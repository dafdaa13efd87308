/*
 * Tests how a call sent by the operator is matched against a caller's, and how a pile of simulated
 * stations reacts turn by turn. The Pileup fixture keeps the exchange state, the station being
 * worked and the waiting callers between turns; Turn hands them to DecidePileupTurn, which updates
 * them in place and returns the replies. A turn can change the state, so the tests set it by hand
 * before the next one: CQ_SENT to call again, EXCHANGE_SENT after sending a call. The last test
 * asks the same caller source for interference from other stations.
 */
#include "simulator/pileup.h"
#include "simulator/qrm.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/dupe_table.h"
#include "simulator/mistakes_list.h"
#include "tests/support/contest.h"
#include "tests/support/fake_platform.h"

namespace olm {
namespace {

// The grades run from 3 for the whole call, trailing blanks ignored, over 2 for a part or a "?"
// pattern and 1 for a near miss, down to 0. A near miss is one character changed (DL1XYY), dropped
// (DL1XZ) or added (DL1XYZA). A single letter such as "D" is too little to count as a part, and
// DL1ABC scores 0 although its first three characters agree.
TEST(CallMatch, TellsTheCallFromAPartOfItAndFromACallSentWrong) {
  struct Case {
    const char* sent;
    const char* call;
    int match;
  } cases[] = {
      {"DL1XYZ", "DL1XYZ", 3}, {"DL1XYZ      ", "DL1XYZ", 3}, {"DL1X", "DL1XYZ", 2},
      {"1XY", "DL1XYZ", 2},    {"DL?XYZ", "DL1XYZ", 2},       {"DL1XYY", "DL1XYZ", 1},
      {"DL1XZ", "DL1XYZ", 1},  {"DL1ABC", "DL1XYZ", 0},       {"D", "DL1XYZ", 0},
      {"", "DL1XYZ", 0},       {"OK1ABC", "DL1XYZ", 0},       {"DL1XYZA", "DL1XYZ", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(CallMatch(c.sent, c.call), c.match) << c.sent;
}

// A pile-up of activity 5 on a table of twenty stations.
struct Pileup {
  Pileup() {
    // Gives DL1AAZ to DL1ATZ, calls that differ from one another in a single letter.
    for (char a = 'A'; a < 'A' + 20; ++a) {
      DupeEntry entry = DupeEntry::ForCall(std::string("DL1A") + a + "Z");
      entry.MarkFromDatabase();
      stations.Add(entry);
    }
  }
  PileTurn Turn(std::string_view sent = "") {
    return DecidePileupTurn(state, worked, pile, sent, source, "DL1ABC", random);
  }
  DupeTable stations;
  BandConditions band{.activity = 5, .bandwidthHz = 500};
  // Must stay below stations and band, because members are initialised in the order they are
  // declared and source takes both. The constructor body fills stations only after this, so source
  // has to see the table itself and not an early copy. Tests that change band assign it to
  // source.band again before their first turn.
  CallerSource source{"", stations, 14, band};
  ExchangeState state = ExchangeState::CQ_SENT;
  SimulatedCaller worked;
  std::vector<SimulatedCaller> pile;
  test::FakeRandom random{7};
};

TEST(Pileup, AfterACqSeveralStationsCallEachAtItsOwnPitchAndMoment) {
  Pileup p;
  PileTurn turn = p.Turn();
  ASSERT_GE(turn.replies.size(), 3u);
  ASSERT_LE(turn.replies.size(), 5u);
  EXPECT_EQ(p.state, ExchangeState::CALL_RECEIVED);
  EXPECT_EQ(p.pile.size(), turn.replies.size());
  std::set<std::string> calls;
  // Sets keep distinct values only. The checks below ask for more than one pitch and start, not
  // for one per caller, so two callers may coincide by chance.
  std::set<int> pitches, starts;
  for (const PileReply& reply : turn.replies) {
    calls.insert(reply.station.callerCall.Str());
    // A caller may send its call alone, twice or after "DE", so the call is searched for within
    // the text.
    EXPECT_NE(reply.text.find(reply.station.callerCall.Str()), std::string::npos) << reply.text;
    pitches.insert(reply.station.bandPitchHz);
    starts.insert(reply.startUs);
    EXPECT_GE(reply.station.bandPitchHz, 600 - 200);
    EXPECT_LE(reply.station.bandPitchHz, 600 + 200);
  }
  EXPECT_EQ(calls.size(), turn.replies.size());  // nobody twice
  EXPECT_GT(pitches.size(), 1u);
  EXPECT_GT(starts.size(), 1u);
  EXPECT_TRUE(p.worked.callerCall.Empty());  // nobody is worked before a call is sent
}

TEST(Pileup, TheStationWhoseCallIsSentAnswersAndTheOthersWait) {
  Pileup p;
  p.Turn();
  // A copy, not a reference: the turn below takes this station out of the pile, and the element
  // would then be gone or hold another caller.
  const SimulatedCaller chosen = p.pile[1];
  // Stands for the operator having sent a call and the exchange; the turn before left
  // CALL_RECEIVED.
  p.state = ExchangeState::EXCHANGE_SENT;
  PileTurn turn = p.Turn(chosen.callerCall.View());
  ASSERT_EQ(turn.replies.size(), 1u);
  EXPECT_EQ(turn.replies[0].station.callerCall, chosen.callerCall.View());
  EXPECT_NE(turn.replies[0].text.find("5NN"), std::string::npos) << turn.replies[0].text;
  EXPECT_EQ(p.worked.callerCall, chosen.callerCall.View());
  EXPECT_FALSE(std::any_of(p.pile.begin(), p.pile.end(), [&](const SimulatedCaller& c) {
    return c.callerCall == chosen.callerCall.View();
  }));
}

TEST(Pileup, ACallSentWrongGetsACorrectionAndNotTheExchange) {
  Pileup p;
  p.Turn();
  const std::string call = p.pile[0].callerCall.Str();
  // For example DL1ACZ becomes DL1ACQ, one character off, which is a near miss. No station in the
  // table ends in Q, so the wrong call cannot be another caller's right one.
  const std::string wrong = call.substr(0, call.size() - 1) + "Q";
  p.state = ExchangeState::EXCHANGE_SENT;
  PileTurn turn = p.Turn(wrong);
  ASSERT_EQ(turn.replies.size(), 1u);
  EXPECT_TRUE(turn.replies[0].text == "DE " + call || turn.replies[0].text == call + " " + call)
      << turn.replies[0].text;
  // The state falls back, so the contact has not advanced and the exchange must be sent again
  // before the station gives its own.
  EXPECT_EQ(p.state, ExchangeState::CALL_RECEIVED);
  // Sent right the next time, it gets the exchange.
  p.state = ExchangeState::EXCHANGE_SENT;
  turn = p.Turn(call);
  ASSERT_FALSE(turn.replies.empty());
  EXPECT_NE(turn.replies[0].text.find("5NN"), std::string::npos) << turn.replies[0].text;
}

TEST(Pileup, CallersNobodyAnswersCallAgainAndInTheEndGoAway) {
  Pileup p;
  p.Turn();
  p.state = ExchangeState::EXCHANGE_SENT;
  PileTurn turn = p.Turn("K9ZZZ");  // nobody's call
  EXPECT_TRUE(p.worked.callerCall.Empty());
  EXPECT_EQ(p.state, ExchangeState::CALL_RECEIVED);
  EXPECT_FALSE(turn.replies.empty());
  int gaveUp = 0;
  // Callers do not lose patience on a fixed turn, so the departures are summed over twelve CQs.
  // Others may join meanwhile, which is why the size of the pile is checked as well.
  for (int cq = 0; cq < 12; ++cq) {
    p.state = ExchangeState::CQ_SENT;
    gaveUp += p.Turn().gaveUp;
  }
  EXPECT_GT(gaveUp, 0);
  EXPECT_LE(p.pile.size(), 5u);  // the pile does not grow past the activity
}

TEST(Pileup, ALidsExchangeSentWrongIsListedAsTheMistakeItCauses) {
  Pileup p;
  p.worked.callerCall = "DL1XYZ";
  p.worked.callerCheckCall = "DL1XYZ";
  // The number the station holds and the number it keys start out equal. The slip may alter only
  // what is keyed: 124 goes out while callerNumber stays 123.
  p.worked.callerNumber = "123";
  p.worked.callerSentNumber = "123";
  p.worked.lid = true;
  p.state = ExchangeState::EXCHANGE_SENT;
  // Queued values are used up in the order the turn draws them. An extra or reordered draw in the
  // turn would give these four another meaning.
  p.random.Queue(1);  // the LID keys its number wrong: the last digit, one more
  p.random.Queue(2);
  p.random.Queue(0);
  p.random.Queue(5);  // its report, plain
  PileTurn turn = p.Turn("DL1XYZ");
  ASSERT_EQ(turn.replies.size(), 1u);
  EXPECT_NE(turn.replies[0].text.find("5NN 124"), std::string::npos) << turn.replies[0].text;
  EXPECT_EQ(p.worked.callerNumber, "123");

  // Copied as it was keyed, the contact's number is listed as a mistake.
  test::Contest c({.loggingMode = LoggingMode::CW_PLAY});
  OpenMistakesList(c.session().platform.files, c.session().state.contest);
  // Puts the same station into the main loop, so that logging compares the typed 124 with the 123
  // it holds and lists a mistake, although the operator copied what was keyed.
  c.cycle.caller = p.worked;
  c.Run("DL1XYZ{Tab}124+");
  EXPECT_NE(c.ReadFile("DL1ABC.ubn").find("DL1XYZ sent 123"), std::string::npos)
      << c.ReadFile("DL1ABC.ubn");
}

TEST(Pileup, ALidCallsOverTheContactWithAnotherStation) {
  Pileup p;
  p.band.lids = true;
  p.source.band = p.band;
  p.Turn();
  for (SimulatedCaller& c : p.pile) c.lid = true;
  const SimulatedCaller chosen = p.pile[0];
  p.state = ExchangeState::EXCHANGE_SENT;
  p.pile[0].lid = false;  // the station worked keys cleanly
  bool calledOver = false;
  // Calling over is left to chance, so up to five turns are tried and the first such call ends the
  // loop.
  for (int turn = 0; turn < 5 && !calledOver; ++turn) {
    PileTurn t = p.Turn(chosen.callerCall.View());
    for (const PileReply& reply : t.replies)
      calledOver |= reply.station.callerCall != chosen.callerCall.View();
    p.state = ExchangeState::EXCHANGE_SENT;
  }
  EXPECT_TRUE(calledOver);
}

// A caller flutters when the stations drawn before it, plus its index in the pile, divide by
// three. With none before, these are callers 0, 3 and 6; with two before, 1, 4 and 7. Five callers
// are required so that the pattern shows at least twice in both cases.
TEST(Pileup, CallersJoiningFlutterByTheirPlaceAmongTheStationsDrawn) {
  for (std::uint32_t before : {0u, 2u}) {
    Pileup p;
    p.band.activity = 9;
    p.band.flutter = true;
    p.source.band = p.band;
    p.source.stationsBefore = before;
    PileTurn turn = p.Turn();
    ASSERT_GE(p.pile.size(), 5u);
    // The pile was empty before this turn, so whoever is in it has just joined.
    EXPECT_EQ(turn.joined, static_cast<int>(p.pile.size()));
    for (std::size_t i = 0; i < p.pile.size(); ++i)
      EXPECT_EQ(p.pile[i].flutters, (before + i) % 3 == 0) << before << ", caller " << i;
  }
  Pileup still;  // flutter off: nobody
  still.Turn();
  for (const SimulatedCaller& caller : still.pile) EXPECT_FALSE(caller.flutters);
}

TEST(Qrm, AnotherStationWorksNearTheFrequencyNowAndThenAndOnlyWithQrmOn) {
  Pileup p;
  for (int turn = 0; turn < 30; ++turn) EXPECT_FALSE(QrmNowAndThen(p.source, p.random));
  p.source.band.qrm = true;
  int heard = 0;
  for (int turn = 0; turn < 30; ++turn) {
    std::optional<PileReply> qrm = QrmNowAndThen(p.source, p.random);
    if (!qrm) continue;
    ++heard;
    EXPECT_GE(std::abs(qrm->station.bandPitchHz - 600), 120) << qrm->text;
    EXPECT_FALSE(qrm->text.empty());
  }
  // The bounds are wide, 4 to 26 of 30 turns, so that they test for an occasional signal and not
  // for an exact rate.
  EXPECT_GT(heard, 3);
  EXPECT_LT(heard, 27);  // now and then, not always
}

}  // namespace
}  // namespace olm
