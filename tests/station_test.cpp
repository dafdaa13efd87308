// The station's shared log: a contact's versions as they travel, the rule
// every computer applies alike, and the whole logger with a scripted station
// network: what it logs is named, kept and sent; what the other positions log
// counts here; a restart keeps all it had seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/station.h"
#include "base/qso_store.h"
#include "station/contact_version.h"
#include "station/station_journal.h"
#include "station/station_serials.h"
#include "tests/support/contest.h"
#include "tests/support/log_fixture.h"

namespace olm {
namespace {

using test::Contest;

// A stored text as the logger keeps it: 14 MHz CW at 12:mm on 2004-05-01.
StoredText Text(const std::string& call, const std::string& minute, const std::string& sent = "001",
                const std::string& received = "005") {
  QsoFields q;
  q.band = Band::M20;
  q.mode = Number(Mode::CW);
  q.date = "2004-05-01";
  q.hour = "12";
  q.minute = minute;
  q.call = call;
  q.sent = sent;
  q.received = received;
  return StoredContactText(q);
}

ContactVersion Version(const std::string& position, std::uint32_t number, std::uint32_t revision,
                       const std::string& by, const StoredText& text, bool deleted = false) {
  ContactVersion v;
  v.id = {PositionName(position), number};
  v.revision = revision;
  v.by = by;
  v.deleted = deleted;
  v.operatorCall = "DL9OP";
  v.text = text;
  return v;
}

TEST(StationRecords, AVersionTravelsAsOneLineAndComesBackWhole) {
  const ContactVersion v = Version("MULT", 17, 3, "RUN-2", Text("F5ABC", "07"), true);
  const std::string line = VersionLine(v);
  EXPECT_EQ(line, "QSO MULT 17 3 RUN-2 D DL9OP |2004-05-0114 CW1207F5ABC       001 005" +
                      std::string(14, ' ') + "|");
  EXPECT_EQ(ReadVersionLine(line), v);
  EXPECT_EQ(VersionId(v), "MULT:17:3:RUN-2");
  // The scoring is each computer's own: it does not travel.
  StoredContact scored = ReadStoredContact(v.text);
  scored.points = "10";
  scored.dxccMult = "F";
  ContactVersion withScore = v;
  withScore.text = StoredContactText(scored);
  EXPECT_EQ(VersionLine(withScore), line);
}

TEST(StationRecords, ALineThatIsNoWholeVersionIsNone) {
  const std::string good = VersionLine(Version("RUN", 1, 1, "RUN", Text("F5ABC", "07")));
  ASSERT_TRUE(ReadVersionLine(good));
  auto with = [&](const std::string& from, const std::string& to) {
    std::string line = good;
    line.replace(line.find(from), from.size(), to);
    return line;
  };
  for (const std::string& bad : {
           with("QSO ", "QSX "),                   // another kind of line
           with("QSO RUN", "QSO run"),             // not a position's name
           with("QSO RUN", "QSO RUNNINGXX"),       // too long a name
           with(" 1 1 ", " 0 1 "),                 // no number
           with(" 1 1 ", " 1 x "),                 // no revision
           with(" L ", " X "),                     // neither logged nor deleted
           with("DL9OP", "dl9op"),                 // not a call
           with("F5ABC ", "F5AB\x01 "),            // a control character in the text
           good.substr(0, good.size() - 2) + "|",  // the text cut short
           good.substr(0, good.size() - 1),        // its end missing
           with(" |", "|"),                        // run together
           std::string(),
       })
    EXPECT_FALSE(ReadVersionLine(bad)) << bad;
}

TEST(StationRecords, OfTwoVersionsEveryComputerKeepsTheSame) {
  const StoredText text = Text("F5ABC", "07");
  struct Case {
    ContactVersion a, b;
    bool aHolds;
  } cases[] = {
      {Version("RUN", 1, 2, "RUN", text), Version("RUN", 1, 1, "RUN", text), true},
      {Version("RUN", 1, 2, "MULT", text), Version("RUN", 1, 3, "RUN", text), false},
      // Two positions edited one contact at once: the name that sorts last.
      {Version("RUN", 1, 2, "MULT", text), Version("RUN", 1, 2, "RUN", text), false},
      {Version("RUN", 1, 2, "RUN", text), Version("RUN", 1, 2, "MULT", text), true},
      {Version("RUN", 1, 2, "RUN", text), Version("RUN", 1, 2, "RUN", text), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Supersedes(c.a, c.b), c.aHolds) << VersionId(c.a) << " over " << VersionId(c.b);
    if (VersionId(c.a) != VersionId(c.b)) {
      EXPECT_NE(Supersedes(c.b, c.a), c.aHolds);
    }
  }
}

TEST(StationRecords, TheJournalSaysWhatWasMadeHereAndWhatTheStreamGave) {
  const ContactVersion v = Version("RUN", 4, 1, "RUN", Text("F5ABC", "07"));
  EXPECT_EQ(JournalLine({0, v}), "- " + VersionLine(v));
  EXPECT_EQ(JournalLine({812, v}), "812 " + VersionLine(v));
  EXPECT_EQ(ReadJournalLine("812 " + VersionLine(v))->sequence, 812u);
  EXPECT_EQ(ReadJournalLine("- " + VersionLine(v))->sequence, 0u);
  for (const std::string& bad :
       {"0 " + VersionLine(v), "x1 " + VersionLine(v), VersionLine(v), "-  " + VersionLine(v)})
    EXPECT_FALSE(ReadJournalLine(bad)) << bad;
}

// The versions published, a position's hello left out.
std::vector<StationRecord> Versions(const std::vector<StationRecord>& published) {
  std::vector<StationRecord> versions;
  for (const StationRecord& r : published)
    if (r.body.starts_with("QSO ")) versions.push_back(r);
  return versions;
}
std::vector<std::string> IdsOf(const std::vector<StationRecord>& published) {
  std::vector<std::string> ids;
  for (const StationRecord& r : Versions(published)) ids.push_back(r.id);
  return ids;
}

// A contest of a station network, its position RUN.
struct StationContest : Contest {
  StationContest() {
    WriteFile("Network.txt",
              "SERVER = nats://192.168.1.10:4222\r\nPOSITION = run\r\nOPERATOR = DL2XYZ\r\n");
    stationLink.State(0, {.connected = true, .problem = ""});
  }
  void Join() { JoinStation(session()); }
  std::vector<std::string> Journal() const {
    std::vector<std::string> lines;
    std::string text = ReadFile("DL1ABC.stn");
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find("\r\n", at);
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  std::vector<std::string> Calls() const { return test::CallsIn(ReadFile(LogName())); }
  std::vector<std::string> PublishedIds() const { return IdsOf(stationLink.published); }
  // A contact from another position arrives at `ms`.
  void FromElsewhere(std::int64_t ms, const ContactVersion& v) {
    stationLink.Arrives(ms, VersionLine(v));
  }
};

TEST(Station, ContactsLoggedHereAreNamedKeptOnDiskAndSent) {
  StationContest c;
  c.Join();
  ASSERT_TRUE(c.stationLink.connected);
  EXPECT_EQ(c.stationLink.connected->station, "DL1ABC");
  EXPECT_EQ(c.stationLink.connected->keptUpTo, 0u);
  EXPECT_EQ(c.stationLink.connected->settings.position, "RUN");
  auto outcome = c.Run("F5ABC{Tab}7+JA1XYZ{Tab}15+{Wait 1500}");
  EXPECT_EQ(outcome.kind, test::Outcome::kScriptUsedUp) << outcome.error << c.Dump();
  // The position says it joined, with its operator, then each contact.
  ASSERT_FALSE(c.stationLink.published.empty());
  EXPECT_EQ(c.stationLink.published[0].id, "RUN:hello:DL2XYZ");
  EXPECT_EQ(c.stationLink.published[0].body, "HELLO RUN DL2XYZ");
  EXPECT_EQ(c.PublishedIds(), (std::vector<std::string>{"RUN:1:1:RUN", "RUN:2:1:RUN"}));
  const std::vector<std::string> journal = c.Journal();
  ASSERT_EQ(journal.size(), 5u);
  // Made here first, then given back by the stream: nothing is left to send.
  EXPECT_EQ(journal[0], "1 HELLO RUN DL2XYZ");
  EXPECT_EQ(journal[1].substr(0, 30), "- QSO RUN 1 1 RUN L DL2XYZ |20");
  EXPECT_NE(journal[1].find("F5ABC"), std::string::npos);
  EXPECT_EQ(journal[2].substr(0, 20), "2 QSO RUN 1 1 RUN L ");
  EXPECT_EQ(journal[3].substr(0, 20), "- QSO RUN 2 1 RUN L ");
  EXPECT_EQ(journal[4].substr(0, 20), "3 QSO RUN 2 1 RUN L ");
  EXPECT_TRUE(c.session().station.unsent.empty());
  EXPECT_EQ(c.stationLink.kept.back(), 3u);
  EXPECT_EQ(c.Text(48, 1, 19), "NET 1 POS          ");
  EXPECT_EQ(c.Foreground(48, 1), 10);
}

TEST(Station, WhatIsNotYetTakenIsShownAndCountedOnTheTopRow) {
  StationContest c;
  c.stationLink.echo = false;
  c.stationLink.State(2000, {.connected = false, .problem = "no server"});
  c.Join();
  c.Run("F5ABC{Tab}7+JA1XYZ{Tab}15+{Wait 2500}");
  EXPECT_EQ(c.session().station.unsent.size(), 2u);
  EXPECT_EQ(c.Text(48, 1, 19), "NET LOST +2        ");
  EXPECT_EQ(c.Foreground(48, 1), 12);
}

TEST(Station, ALoginRefusedIsToldOnceAndLoggingGoesOn) {
  StationContest c;
  c.stationLink.State(1000, {.connected = false, .problem = std::string(kLoginRefused)});
  c.stationLink.State(3000, {.connected = false, .problem = std::string(kLoginRefused)});
  c.stationLink.echo = false;
  c.Join();
  c.Run("{Wait 1500}");
  EXPECT_NE(c.Dump().find("The station's server refuses the login of Network.txt."),
            std::string::npos)
      << c.Dump();
  c.Run("{Enter}F5ABC{Tab}7+{Wait 3000}");
  EXPECT_EQ(c.Calls(), (std::vector<std::string>{"F5ABC"}));
  EXPECT_EQ(c.Text(48, 1, 19), "NET LOGIN REFUSED +");
  EXPECT_EQ(c.Dump().find("refuses the login"), std::string::npos) << c.Dump();
}

TEST(Station, AContactOfAnotherPositionCountsForTheWholeStation) {
  StationContest c;
  c.FromElsewhere(3000, Version("MULT", 1, 1, "MULT", Text("F5ABC", "00")));
  c.Join();
  c.Run("{Wait 4000}F5ABC{Tab}7+");
  // On disk, in the log and the journal, and acknowledged.
  EXPECT_EQ(c.Calls(), (std::vector<std::string>{"F5ABC", "F5ABC"}));
  EXPECT_EQ(c.Journal()[1].substr(0, 22), "2 QSO MULT 1 1 MULT L ");
  EXPECT_EQ(c.stationLink.kept[1], 2u);
  // Worked by the station: the one logged here is a dupe.
  const std::vector<std::string> lines = c.QsoLines();
  EXPECT_EQ(lines[0].substr(79, 2), " 1");
  EXPECT_EQ(lines[1].substr(79, 2), " -");
  EXPECT_EQ(c.session().score.totals[4], 1);
  // The recent contacts mark the other position's.
  EXPECT_NE(c.Row(19).find("12:00 MU F5ABC"), std::string::npos) << c.Dump();
  EXPECT_NE(c.Row(20).find("12:00    F5ABC"), std::string::npos) << c.Dump();
  EXPECT_EQ(c.Text(48, 1, 19), "NET 2 POS          ");
}

TEST(Station, APositionThatJoinedIsCountedBeforeItLogs) {
  StationContest c;
  c.stationLink.Arrives(2000, "HELLO MULT DL9OP");
  c.stationLink.Arrives(2000, "HELLO TWO -");
  c.Join();
  c.Run("{Wait 3000}");
  EXPECT_EQ(c.Text(48, 1, 19), "NET 3 POS          ");
  EXPECT_EQ(c.state().contest.stationOperators, "DL2XYZ DL9OP");
  EXPECT_NE(c.ReadFile("DL1ABC.stn").find("3 HELLO TWO -\r\n"), std::string::npos);
}

TEST(Station, APaperLogTypedInFollowsTheStationBetweenItsKeys) {
  Contest c({.loggingMode = LoggingMode::WRITELOG});
  c.state().entry.previousHour = "11";
  c.state().entry.previousMinute = "58";
  c.WriteFile("Network.txt", "SERVER = nats://127.0.0.1:4222\r\nPOSITION = PAPER\r\n");
  c.stationLink.Arrives(3000, VersionLine(Version("MULT", 1, 1, "MULT", Text("G4ABC", "00"))));
  JoinStation(c.session());
  c.Run("59F5A{Wait 4000}BC{Tab}7+");  // the call typed on is kept
  EXPECT_EQ(test::CallsIn(c.ReadFile(c.LogName())), (std::vector<std::string>{"G4ABC", "F5ABC"}));
}

TEST(Station, EditsAndDeletesFromElsewhereChangeTheLogHere) {
  StationContest c;
  const StoredText f5 = Text("F5ABC", "00");
  c.FromElsewhere(2000, Version("MULT", 1, 1, "MULT", f5));
  c.FromElsewhere(2000, Version("MULT", 2, 1, "MULT", Text("JA1XYZ", "00", "002", "015")));
  c.FromElsewhere(5000, Version("MULT", 1, 2, "RUN2", Text("F6ABC", "00")));
  // An older version that comes late changes nothing.
  c.FromElsewhere(5000, Version("MULT", 1, 1, "MULT", f5));
  c.FromElsewhere(8000, Version("MULT", 2, 2, "MULT", Text("JA1XYZ", "00", "002", "015"), true));
  c.Join();
  c.Run("{Wait 3000}");
  EXPECT_EQ(c.Calls(), (std::vector<std::string>{"F5ABC", "JA1XYZ"}));
  c.Run("{Wait 3000}");
  EXPECT_EQ(c.Calls(), (std::vector<std::string>{"F6ABC", "JA1XYZ"}));
  c.Run("{Wait 3000}");
  EXPECT_EQ(c.Calls(), (std::vector<std::string>{"F6ABC"}));
  EXPECT_EQ(c.session().qsos.QsoCount(), 1);
  EXPECT_EQ(c.session().score.totals[4], 1);
}

TEST(Station, ContactsFromElsewhereTakeTheirPlaceInTime) {
  StationContest c;
  c.time.Set({2004, 5, 1, 12, 5, 0, 0});
  c.FromElsewhere(3000, Version("MULT", 1, 1, "MULT", Text("G4ABC", "03")));
  c.Join();
  c.Run("F5ABC{Tab}7+{Wait 4000}");
  EXPECT_EQ(c.Calls(), (std::vector<std::string>{"G4ABC", "F5ABC"}));
  EXPECT_EQ(c.session().qsos.QsoCount(), 2);
}

TEST(Station, CorrectionsHereTravelAsNewVersionsOfTheSameContact) {
  StationContest c;
  c.Join();
  c.Run("F5ABC{Tab}7+JA1XYZ{Tab}15+{Alt+Y}{Wait 1500}{Alt+U}{Wait 1500}");
  const std::vector<StationRecord> sent = Versions(c.stationLink.published);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[2].id, "RUN:2:2:RUN");
  EXPECT_NE(sent[2].body.find(" D DL2XYZ |"), std::string::npos) << sent[2].body;
  EXPECT_EQ(sent[3].id, "RUN:2:3:RUN");
  EXPECT_NE(sent[3].body.find(" L DL2XYZ |"), std::string::npos) << sent[3].body;
  EXPECT_NE(sent[3].body.find("JA1XYZ"), std::string::npos);
}

TEST(Station, DeletingTheLastContactDeletesTheOneLoggedHere) {
  StationContest c;
  c.FromElsewhere(3000, Version("MULT", 1, 1, "MULT", Text("G4ABC", "00")));
  c.Join();
  c.Run("F5ABC{Tab}7+{Wait 4000}{Alt+Y}{Wait 1500}");
  EXPECT_EQ(c.Calls(), (std::vector<std::string>{"G4ABC"}));
  EXPECT_EQ(c.stationLink.published.back().id, "RUN:1:2:RUN");
}

TEST(Station, AnEditHereOfAnotherPositionsContactIsAVersionByThisPosition) {
  StationContest c;
  c.FromElsewhere(1000, Version("MULT", 7, 1, "MULT", Text("F5ABC", "00")));
  c.Join();
  // The editor opens on the last contact; its call is corrected.
  c.Run("{Wait 2000}{Alt+E}{Del}{Del}F6{Esc}{Wait 1500}");
  ASSERT_FALSE(c.stationLink.published.empty()) << c.Dump();
  EXPECT_EQ(c.stationLink.published.back().id, "MULT:7:2:RUN");
  EXPECT_NE(c.stationLink.published.back().body.find("F6ABC"), std::string::npos)
      << c.stationLink.published.back().body;
}

TEST(Station, ARestartKeepsAllItHadSeenAndSendsWhatWasNotTaken) {
  test::Scenario s;
  // The journal of an earlier run: a contact of MULT that a crash kept out of
  // the log, one of this position that the stream never gave back, and one
  // that was deleted.
  const ContactVersion mult = Version("MULT", 1, 1, "MULT", Text("G4ABC", "02"));
  const ContactVersion own = Version("RUN", 1, 1, "RUN", Text("F5ABC", "01"));
  const ContactVersion gone = Version("RUN", 2, 1, "RUN", Text("K1ABC", "03"));
  const ContactVersion goneDeleted = Version("RUN", 2, 2, "RUN", Text("K1ABC", "03"), true);
  s.WriteFile("DL1ABC.stn", JournalLine({5, mult}) + "\r\n" + JournalLine({0, own}) + "\r\n" +
                                JournalLine({6, gone}) + "\r\n" + JournalLine({7, goneDeleted}) +
                                "\r\n" + "8 QSO cut sho");
  // The log holds this position's contact, and one logged while the network
  // settings were away.
  s.WriteFile(
      "DL1ABC.log",
      test::LogFile({test::QsoLine("14000", "CW", "2004-05-01", "1201", "001", "F5ABC", "005"),
                     test::QsoLine("14000", "CW", "2004-05-01", "1204", "002", "JA1XYZ", "015")}));
  s.WriteFile("Network.txt", "SERVER = nats://127.0.0.1:4222\r\nPOSITION = RUN\r\n");
  Session& session = s.session();
  test::LoadLogOf(s, session, "DL1ABC");
  s.Keys("{Enter}");  // the journal's cut line is told
  JoinStation(session);
  StationBook book;
  EXPECT_EQ(ReplayJournal(s.files, "DL1ABC.stn", book).unreadable, 1);  // the cut line, passed over
  EXPECT_EQ(test::CallsIn(s.ReadFile("DL1ABC.log")),
            (std::vector<std::string>{"F5ABC", "G4ABC", "JA1XYZ"}));
  ASSERT_TRUE(s.stationLink.connected);
  EXPECT_EQ(s.stationLink.connected->keptUpTo, 7u);
  const std::vector<std::string> ids = IdsOf(s.stationLink.published);
  // The one not taken again, then the contact of the log alone, with a number
  // after the deleted one's.
  EXPECT_EQ(ids, (std::vector<std::string>{"RUN:1:1:RUN", "RUN:3:1:RUN"}));
  EXPECT_NE(Versions(s.stationLink.published)[1].body.find("JA1XYZ"), std::string::npos);
}

TEST(Station, ARestartAfterACrashBetweenTheJournalAndTheLogDoublesNothing) {
  test::Scenario s;
  // The journal took an edit of MULT's contact and a delete of this
  // position's; the crash came before the log was written again.
  const ContactVersion f5 = Version("MULT", 1, 1, "MULT", Text("F5ABC", "01", "001", "005"));
  const ContactVersion f6 = Version("MULT", 1, 2, "MULT", Text("F6ABC", "01", "001", "005"));
  const ContactVersion k1 = Version("RUN", 1, 1, "RUN", Text("K1ABC", "02", "002", "007"));
  const ContactVersion k1Deleted = Version("RUN", 1, 2, "RUN", k1.text, true);
  s.WriteFile("DL1ABC.stn", JournalLine({1, f5}) + "\r\n" + JournalLine({2, k1}) + "\r\n" +
                                JournalLine({3, f6}) + "\r\n" + JournalLine({0, k1Deleted}) +
                                "\r\n");
  s.WriteFile(
      "DL1ABC.log",
      test::LogFile({test::QsoLine("14000", "CW", "2004-05-01", "1201", "001", "F5ABC", "005"),
                     test::QsoLine("14000", "CW", "2004-05-01", "1202", "002", "K1ABC", "007")}));
  s.WriteFile("Network.txt", "SERVER = nats://127.0.0.1:4222\r\nPOSITION = RUN\r\n");
  Session& session = s.session();
  test::LoadLogOf(s, session, "DL1ABC");
  JoinStation(session);
  EXPECT_EQ(test::CallsIn(s.ReadFile("DL1ABC.log")), (std::vector<std::string>{"F6ABC"}));
  const std::vector<std::string> ids = IdsOf(s.stationLink.published);
  // Only the delete the stream never took goes again; nothing is new.
  EXPECT_EQ(ids, (std::vector<std::string>{"RUN:1:2:RUN"}));
}

TEST(Station, EveryPositionWritesItsLogInOneOrderForTheSubmission) {
  StationContest c;
  // Two contacts of one minute, the later name first.
  c.FromElsewhere(1000, Version("RUN2", 1, 1, "RUN2", Text("K1ABC", "00")));
  c.FromElsewhere(1000, Version("MULT", 1, 1, "MULT", Text("G4ABC", "00")));
  c.Join();
  c.Run("{Wait 2000}");
  EXPECT_EQ(c.Calls(), (std::vector<std::string>{"K1ABC", "G4ABC"}));
  EXPECT_EQ(c.Run("{Alt+X}Y").kind, test::Outcome::kProgramEnded);
  const std::string submission = c.ReadFile("DL1ABC.cbr");
  EXPECT_EQ(test::CallsIn(submission), (std::vector<std::string>{"G4ABC", "K1ABC"}));
  // Every operator of the station: this position's, and the one the others named.
  EXPECT_NE(submission.find("\r\nOPERATORS: DL2XYZ DL9OP\r\n"), std::string::npos) << submission;
}

// The sent numbers of the QSO lines: "041|042|".
std::string SentNumbers(const Contest& c) {
  std::string text;
  for (const std::string& line : c.QsoLines()) text += line.substr(48, 3) + "|";
  return text;
}

TEST(StationSerials, TheStationsNumbersFollowOneAnotherAcrossPositions) {
  StationContest c;
  c.stationLink.taken = 40;  // the other positions sent 1 to 40
  c.Join();
  c.Run("{Wait 1500}");
  EXPECT_EQ(c.Text(33, 21, 3), "041") << c.Dump();
  c.stationLink.taken = 45;  // and 42 to 45 meanwhile
  c.Run("F5ABC{Tab}7+JA1XYZ{Tab}15+{Wait 1500}");
  EXPECT_EQ(SentNumbers(c), "041|046|");
  EXPECT_EQ(c.Text(33, 21, 3), "047");
  // A delete gives back no number: 045 may be another position's.
  c.Run("{Alt+Y}{Wait 1500}");
  EXPECT_EQ(c.Text(33, 21, 3), "047");
  // A block is kept in hand for a time without the server, and nothing more.
  EXPECT_EQ(c.stationLink.blocksAsked, (std::vector<int>{kSerialBlockSize}));
  EXPECT_EQ(c.ReadFile("DL1ABC.num"),
            "TAKEN 41\r\nBLOCK 9900 9999\r\nUSED 41\r\nTAKEN 46\r\nUSED 46\r\nTAKEN "
            "47\r\n");
}

TEST(StationSerials, CutOffThePositionSendsTheNumbersOfItsBlock) {
  StationContest c;
  c.stationLink.State(3000, {.connected = false, .problem = "no server"});
  c.Join();
  c.Run("{Wait 1500}F5ABC{Tab}7+{Wait 3000}");
  c.stationLink.answers = false;
  c.Run("JA1XYZ{Tab}15+G4ABC{Tab}9+{Wait 1500}");
  // 2 was taken before the cut and is sent; then the block's, in order.
  EXPECT_EQ(SentNumbers(c), "001|002|990|");
  EXPECT_EQ(c.Text(33, 21, 4), "9901");
  EXPECT_EQ(c.Text(48, 1, 19), "NET LOST B9901     ");
  // Back: the next number is the counter's again.
  c.stationLink.answers = true;
  c.stationLink.State(c.time.MonotonicMs() + 1000, {.connected = true, .problem = ""});
  c.Run("{Wait 2500}");
  EXPECT_EQ(c.Text(33, 21, 3), "003");
}

TEST(StationSerials, ARestartGoesOnWithTheBlockWhereItStood) {
  StationContest c;
  c.WriteFile("DL1ABC.num", "BLOCK 9900 9999\r\nTAKEN 12\r\nUSED 12\r\nUSED 9900\r\nUSED 99");
  c.stationLink.State(0, {.connected = false, .problem = "no server"});
  c.Join();
  c.Run("{Wait 1500}");
  EXPECT_EQ(c.Text(33, 21, 4), "9901");
  EXPECT_EQ(c.stationLink.serialsAsked, 0);
}

TEST(Station, BadNetworkSettingsAreToldAndTheLoggerWorksAlone) {
  Contest c;
  c.WriteFile("Network.txt", "SERVER = nats://127.0.0.1:4222\r\nPORT = 4222\r\n");
  EXPECT_THROW(JoinStation(c.session()), test::ScriptEnded);  // the window waits
  const std::string screen = c.Dump();
  EXPECT_NE(screen.find("Network.txt line 2"), std::string::npos) << screen;
  EXPECT_NE(screen.find("This computer logs alone."), std::string::npos) << screen;
  c.Keys("{Enter}");
  JoinStation(c.session());
  EXPECT_FALSE(c.stationLink.connected);
  c.Run("F5ABC{Tab}7+");
  EXPECT_FALSE(c.FileExists("DL1ABC.stn"));
  EXPECT_TRUE(c.stationLink.published.empty()) << "not even a hello";
}

TEST(Station, PracticeNeverReachesTheStation) {
  Contest c({.loggingMode = LoggingMode::CW_PLAY});
  c.WriteFile("Network.txt", "SERVER = nats://127.0.0.1:4222\r\nPOSITION = RUN\r\n");
  JoinStation(c.session());
  EXPECT_FALSE(c.stationLink.connected);
}

}  // namespace
}  // namespace olm
