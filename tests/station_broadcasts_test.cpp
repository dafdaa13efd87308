// The station's listeners as a score board hears them: each contact logged,
// edited, deleted or brought back, here or elsewhere in the station, and the
// radio's frequency and mode, whether a server is named or not.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/radio.h"
#include "app/station.h"
#include "base/qso_store.h"
#include "base/text.h"
#include "station/contact_version.h"
#include "station/n1mm_packets.h"
#include "tests/support/contest.h"
#include "tests/support/flat_xml.h"

namespace olm {
namespace {

using test::Contest;
using test::FlatXml;
using test::ScriptedRig;

// Each packet sent, read back: its root, and the call or the frequency.
struct Heard {
  // An element the packet lacks leaves its field empty. IsOriginal is kept as text, "True" or
  // "False".
  std::string root, call, id, original;
};
// A packet that cannot be read fails the test and is left out, so those after it move up one
// place; the tests that index the result assert its size first.
std::vector<Heard> HeardBy(const Contest& c) {
  std::vector<Heard> heard;
  for (const std::string& text : c.broadcasts.sent) {
    auto xml = test::ReadFlatXml(text);
    if (!std::holds_alternative<FlatXml>(xml)) {
      ADD_FAILURE() << std::get<std::string>(xml) << "\n" << text;
      continue;
    }
    const FlatXml& x = std::get<FlatXml>(xml);
    Heard h{x.root, "", "", ""};
    for (const test::XmlElement& e : x.elements) {
      if (e.name == "call") h.call = e.text;
      if (e.name == "ID") h.id = e.text;
      if (e.name == "IsOriginal") h.original = e.text;
      if (e.name == "Freq") h.call = e.text;
    }
    heard.push_back(h);
  }
  return heard;
}

// A blank follows each packet, the last one too, so the expected texts end with one.
std::string Roots(const std::vector<Heard>& heard) {
  std::string text;
  for (const Heard& h : heard) text += h.root + ":" + h.call + " ";
  return text;
}

// Builds a contact as position MULT would send it: the revision and the deleted flag keep their
// defaults, and only number and call vary.
ContactVersion FromMult(std::uint32_t number, const std::string& call) {
  QsoFields q;
  q.band = Band::M20;
  q.mode = Number(Mode::CW);
  q.date = "2004-05-01";
  q.hour = "12";
  q.minute = "00";
  q.call = PadRight(call, 12);
  q.sent = "001 ";
  q.received = "005 ";
  ContactVersion v;
  v.id = {PositionName("MULT"), number};
  v.by = "MULT";
  v.text = StoredContactText(q);
  return v;
}

TEST(StationBroadcasts, EveryChangeOfTheStationsLogIsHeard) {
  Contest c;
  c.WriteFile(
      "Network.txt",
      "SERVER = nats://127.0.0.1:4222\r\nPOSITION = RUN\r\nBROADCAST = 127.0.0.1:12060\r\n");
  c.stationLink.State(0, {.connected = true, .problem = ""});
  // Timed on the scripted clock: G4ABC comes at 3000 ms, and the 3500 ms wait after F5ABC lets it
  // be heard before JA1XYZ is typed.
  c.stationLink.Arrives(3000, VersionLine(FromMult(4, "G4ABC")));
  JoinStation(c.session());
  EXPECT_EQ(c.broadcasts.opened, (std::vector<std::string>{"127.0.0.1:12060"}));
  // Alt+Y deletes the last contact and Alt+U brings it back, which listeners hear as a plain
  // contactinfo again.
  c.Run("F5ABC{Tab}7+{Wait 3500}JA1XYZ{Tab}15+{Alt+Y}{Wait 1500}{Alt+U}{Wait 1500}");
  const std::vector<Heard> heard = HeardBy(c);
  EXPECT_EQ(Roots(heard),
            "contactinfo:F5ABC contactinfo:G4ABC contactinfo:JA1XYZ contactdelete:JA1XYZ "
            "contactinfo:JA1XYZ ");
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[0].id, BroadcastId("RUN", 1));
  EXPECT_EQ(heard[0].original, "True");
  EXPECT_EQ(heard[1].id, BroadcastId("MULT", 4));
  EXPECT_EQ(heard[1].original, "False");
  EXPECT_EQ(heard[3].id, heard[2].id);
}

TEST(StationBroadcasts, AnEditIsAReplaceOfTheSameContact) {
  Contest c;
  c.WriteFile("Network.txt", "BROADCAST = 127.0.0.1:12060\r\n");
  JoinStation(c.session());
  // The editor opens on the last contact, at its call: two deletes turn F5ABC into ABC, typing F6
  // gives F6ABC, and Esc closes it.
  c.Run("F5ABC{Tab}7+{Alt+E}{Del}{Del}F6{Esc}{Wait 1500}");
  const std::vector<Heard> heard = HeardBy(c);
  EXPECT_EQ(Roots(heard), "contactinfo:F5ABC contactreplace:F6ABC ");
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].id, heard[0].id);
  // Without a server nothing connects, and the contacts keep their names
  // across a restart in the journal.
  EXPECT_FALSE(c.stationLink.connected);
  // Read as position, number, revision, maker and L for logged: with no POSITION set, DL1ABC names
  // the position, and the edit made contact 1 revision 2.
  EXPECT_NE(c.ReadFile("DL1ABC.stn").find("QSO DL1ABC 1 2 DL1ABC L"), std::string::npos);
  EXPECT_EQ(c.Text(48, 1, 19), std::string(19, ' ')) << "no network to show";
}

TEST(StationBroadcasts, TheRadioIsHeardOnAChangeAndEveryTenSeconds) {
  Contest c;
  c.WriteFile("Network.txt", "BROADCAST = 127.0.0.1:12060\r\n");
  c.WriteFile("Devices.txt", "RIG = rigctld\r\n");
  // Readings are in Hz, packets in tens of Hz: 14025000 is heard as 1402500. The dial turns at
  // 12.5 s, after the 10 s repeat, and the run ends at 15 s, before another repeat is due.
  c.rig.At(0, ScriptedRig::Reading(14025000, RigMode::kCw))
      .At(12500, ScriptedRig::Reading(14030000, RigMode::kCw));
  JoinStation(c.session());
  ConnectRadio(c.session());
  c.Run("{Wait 15000}");
  std::vector<Heard> heard = HeardBy(c);
  // At once, again 10 s later, and at the turn of the dial.
  EXPECT_EQ(Roots(heard), "RadioInfo:1402500 RadioInfo:1402500 RadioInfo:1403000 ");
}

TEST(StationBroadcasts, AListenerThatCannotBeUsedIsToldAtTheStart) {
  Contest c;
  c.WriteFile("Network.txt", "BROADCAST = nowhere.invalid:12060\r\n");
  c.broadcasts.openProblems = {"nowhere.invalid:12060: no such host"};
  // No key is queued, so the wait at the window ends the script by exception and leaves its text
  // on the screen to be checked.
  EXPECT_THROW(JoinStation(c.session()), test::ScriptEnded);  // the window waits
  EXPECT_NE(c.Dump().find("BROADCAST nowhere.invalid:12060: no such host"), std::string::npos)
      << c.Dump();
}

TEST(StationBroadcasts, PracticeIsNeverHeard) {
  Contest c({.loggingMode = LoggingMode::CW_PLAY});
  c.WriteFile("Network.txt", "BROADCAST = 127.0.0.1:12060\r\n");
  JoinStation(c.session());
  // The listener is not even opened, although the file names one.
  EXPECT_TRUE(c.broadcasts.opened.empty());
}

}  // namespace
}  // namespace olm
