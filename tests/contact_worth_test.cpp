/*
 * Checks that a contact given as plain values is judged like one typed at the keyboard. WorthOf
 * reads the worked table and the score and returns points, dupe and new-country or new-province
 * flags; AddToWorked then enters the contact, which changes the answer for the next one. The first
 * test compares the session's records and the screen before and after asking. The last one plays
 * the same list through the keys and through ScoreAndAdd, then compares log columns and scores.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/session_parts.h"
#include "base/text.h"
#include "entry/log_qso.h"
#include "scoring/contact_worth.h"
#include "scoring/exchange_rules.h"
#include "scoring/worked_table.h"
#include "tests/support/contest.h"

namespace olm {
namespace {

using test::Contest;

// The bytes of a record, to show that scoring wrote nothing into it.
template <class Record>
std::vector<unsigned char> BytesOf(const Record& record) {
  // The vector gets its full size first, since memcpy writes through data() and can't make it
  // grow.
  std::vector<unsigned char> bytes(sizeof record);
  std::memcpy(bytes.data(), &record, sizeof record);
  return bytes;
}

// Joins rows 1 to 25, each read from column 1 and 80 wide, so one string comparison covers the
// screen.
std::string WholeScreen(const Contest& c) {
  std::string text;
  for (int y = 1; y <= 25; ++y) text += c.Text(1, y, 80);
  return text;
}

// Asks for the worth against the session's own worked table and score, with the band fixed at 20
// m. Contacts entered earlier in the same Contest therefore count as worked.
ContactWorth Worth(Contest& c, std::string_view call, Mode mode, std::string_view received = "") {
  Session& session = c.session();
  return WorthOf(StationLogOf(session).rules, session.dupes, session.score,
                 {.call = call, .band = Band::M20, .mode = mode, .received = received});
}

TEST(ContactWorth, AContactNobodyTypedIsScoredAndTheEntryLineAndSettingsStayAsTheyWere) {
  Contest c;  // DL1ABC, on 20 m CW
  // Each + logs a contact, so two are in the log while JA1 stays in the entry line. Scoring thus
  // has a half-typed call that it could disturb.
  c.Run("F5ABC{Tab}1+IK2ABC{Tab}MI+JA1");
  Session& session = c.session();
  const auto entry = BytesOf(session.state.entry);
  const auto contest = BytesOf(session.state.contest);
  const auto counters = BytesOf(session.state.counters);
  const std::string screen = WholeScreen(c);

  // Same call, band and mode as the first logged contact. With SSB, below, the call may be worked
  // again for its point, though the country is no longer new.
  ContactWorth dupe = Worth(c, "F5ABC", Mode::CW);
  EXPECT_TRUE(dupe.dupe);
  EXPECT_FALSE(dupe.points);

  ContactWorth otherMode = Worth(c, "F5ABC", Mode::SSB);
  EXPECT_FALSE(otherMode.dupe);
  EXPECT_EQ(otherMode.points, 1);
  EXPECT_FALSE(otherMode.newDxcc);  // France is worked on 20 m already

  ContactWorth japan = Worth(c, "JA1XYZ", Mode::CW, "015");
  EXPECT_EQ(japan.points, 3);
  EXPECT_TRUE(japan.newDxcc);
  EXPECT_EQ(EntityLabel(session.dxcc, japan.entity.entityIndex), "JA");

  // MI came with IK2ABC, so another MI station brings the 10 points but no new province. RM has
  // not been worked yet, and ZZ is known as no province.
  ContactWorth milan = Worth(c, "I2XYZ", Mode::CW, "MI");
  EXPECT_TRUE(milan.entity.isItalian);
  EXPECT_EQ(milan.points, 10);
  EXPECT_FALSE(milan.newProvince);
  ContactWorth rome = Worth(c, "I0XYZ", Mode::CW, "RM");
  EXPECT_TRUE(rome.newProvince);
  EXPECT_EQ(rome.province.Str(), "RM");
  EXPECT_TRUE(Worth(c, "I0XYZ", Mode::CW, "ZZ").unknownProvince);

  EXPECT_EQ(Worth(c, "DL2XYZ", Mode::CW).points, 0);  // the own country
  EXPECT_FALSE(Worth(c, "ZS6ABC", Mode::CW).points);  // no entity known

  EXPECT_EQ(BytesOf(session.state.entry), entry);
  EXPECT_EQ(BytesOf(session.state.contest), contest);
  EXPECT_EQ(BytesOf(session.state.counters), counters);
  EXPECT_EQ(WholeScreen(c), screen);
  // 1 point for F5ABC and 10 for IK2ABC, both typed. The 3 for JA1XYZ and the 10 for I2XYZ were
  // asked about and not added.
  EXPECT_EQ(session.score.totals[4], 11);  // nothing counted either
}

TEST(ContactWorth, AddedToTheWorkedTableTheNextOneIsADupeAndNoLongerNew) {
  Contest c;
  Session& session = c.session();
  const Contact japan{.call = "JA1XYZ", .band = Band::M20, .mode = Mode::CW, .received = "015"};
  ContactWorth first = Worth(c, japan.call, japan.mode, japan.received);
  // Worth alone enters nothing. After this step JA1XYZ is a dupe, and JA2AAA, another call from
  // the same country, still earns 3 points but no new country.
  AddToWorked({session.dupes, session.score}, session.platform.memory, japan, first);
  EXPECT_EQ(session.score.totals[4], 3);
  EXPECT_EQ(session.score.totals[5], 1);
  EXPECT_TRUE(Worth(c, "JA1XYZ", Mode::CW).dupe);
  ContactWorth second = Worth(c, "JA2AAA", Mode::CW);
  EXPECT_EQ(second.points, 3);
  EXPECT_FALSE(second.newDxcc);
}

struct Typed {
  const char* call;
  const char* received;
  Mode mode;
};

// The same contacts, typed in one contest and scored as values in another,
// leave the same log columns and the same score.
void ExpectTypedAndValuesAgree(const std::string& ownCall, const std::vector<Typed>& contacts) {
  Contest typed({.ownCall = ownCall});
  std::string keys;
  // Both contests start on CW, so Alt+M is sent just where the mode changes. In the list below
  // that is once, before the tenth contact, the first on SSB.
  Mode mode = Mode::CW;
  for (const Typed& t : contacts) {
    if (t.mode != mode) keys += "{Alt+M}";
    mode = t.mode;
    keys += std::string(t.call) + "{Tab}" + t.received + "+";
  }
  typed.Run(keys);
  const std::vector<std::string> lines = typed.QsoLines();
  // Stops here on a wrong count, since lines[i] below is indexed by contact.
  ASSERT_EQ(lines.size(), contacts.size());

  Contest values({.ownCall = ownCall});
  Session& session = values.session();
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    QsoFields q;
    q.band = Band::M20;
    q.mode = Number(contacts[i].mode);
    q.call = PadRight(contacts[i].call, 12);
    // Fields are filled to the widths they have in the log line, so that the texts can be compared
    // character by character.
    q.received = PadRight(ZeroFilledSerial(contacts[i].received), 4);
    const StationLog station = StationLogOf(session);
    // Enters the contact as well as scoring it, so the order of the list matters: the second F5ABC
    // is a dupe because the first went in one pass earlier.
    ScoreAndAdd(station, q, DupePoints::kNotScored);
    const std::string scored = q.received.Str() + "  " + q.points.Str() + "  " + q.dxccMult.Str() +
                               " " + q.provinceMult.Str();
    EXPECT_EQ(lines[i].substr(73, 17), scored) << ownCall << " " << contacts[i].call;
  }
  EXPECT_EQ(session.score.perBand, typed.session().score.perBand) << ownCall;
  EXPECT_EQ(session.score.totals, typed.session().score.totals) << ownCall;
}

// The list mixes a dupe, the same call in another mode, a call of no known entity, a repeated
// province and an unknown one. Running it for a German and an Italian own call changes which
// contacts are with the own country.
TEST(ContactWorth, TypedOrGivenAsValuesTheSameContactsScoreTheSame) {
  const std::vector<Typed> contacts = {
      {"F5ABC", "1", Mode::CW},  {"F5ABC", "2", Mode::CW},    {"JA1XYZ", "15", Mode::CW},
      {"DL2XYZ", "3", Mode::CW}, {"ZS6ABC", "4", Mode::CW},   {"IK2ABC", "MI", Mode::CW},
      {"I2XYZ", "MI", Mode::CW}, {"IK3ZZZ", "ZZ", Mode::CW},  {"IK0AAA", "PS", Mode::CW},
      {"F5ABC", "5", Mode::SSB}, {"IK4BBB", "BO", Mode::SSB}, {"K1AB", "123", Mode::SSB},
  };
  ExpectTypedAndValuesAgree("DL1ABC", contacts);
  ExpectTypedAndValuesAgree("IK2AAA", contacts);
}

}  // namespace
}  // namespace olm
