/*
 * Turns logged contacts and radio readings into XML packets and reads them back with a small
 * parser, so that the tests compare field names and values and not raw text. A contact goes from
 * QsoFields and ContactWorth through BroadcastContactOf to ContactXml; a radio reading goes to
 * RadioInfoXml together with the station's names. The tables below fix the field names and their
 * order for each kind of packet. BroadcastId ties the packets of one contact together, so its
 * value is pinned as well.
 */
#include "station/n1mm_packets.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "base/text.h"
#include "tests/support/flat_xml.h"

namespace olm {
namespace {

using test::FlatXml;

// The elements of N1MM Logger+'s packets, in its order.
const std::vector<std::string> kContactFields = {"app",
                                                 "contestname",
                                                 "contestnr",
                                                 "timestamp",
                                                 "mycall",
                                                 "band",
                                                 "rxfreq",
                                                 "txfreq",
                                                 "operator",
                                                 "mode",
                                                 "call",
                                                 "countryprefix",
                                                 "wpxprefix",
                                                 "stationprefix",
                                                 "continent",
                                                 "snt",
                                                 "sntnr",
                                                 "rcv",
                                                 "rcvnr",
                                                 "gridsquare",
                                                 "exchange1",
                                                 "section",
                                                 "comment",
                                                 "qth",
                                                 "name",
                                                 "power",
                                                 "misctext",
                                                 "zone",
                                                 "prec",
                                                 "ck",
                                                 "ismultiplier1",
                                                 "ismultiplier2",
                                                 "ismultiplier3",
                                                 "points",
                                                 "radionr",
                                                 "run1run2",
                                                 "RoverLocation",
                                                 "RadioInterfaced",
                                                 "NetworkedCompNr",
                                                 "IsOriginal",
                                                 "NetBiosName",
                                                 "IsRunQSO",
                                                 "StationName",
                                                 "ID",
                                                 "IsClaimedQso"};
// Not simply a shortened contact list: contestnr comes after call here and before it there. The
// names are compared as whole lists, so a field that is missing, added, moved or spelt in another
// case fails the test.
const std::vector<std::string> kDeleteFields = {"app",       "timestamp",   "call",
                                                "contestnr", "StationName", "ID"};
const std::vector<std::string> kRadioFields = {"app",
                                               "StationName",
                                               "RadioNr",
                                               "Freq",
                                               "TXFreq",
                                               "Mode",
                                               "mycall",
                                               "OpCall",
                                               "IsRunning",
                                               "FocusEntry",
                                               "EntryWindowHwnd",
                                               "Antenna",
                                               "Rotors",
                                               "FocusRadioNr",
                                               "IsStereo",
                                               "IsSplit",
                                               "ActiveRadioNr",
                                               "IsTransmitting",
                                               "FunctionKeyCaption",
                                               "RadioName",
                                               "AuxAntSelected",
                                               "AuxAntSelectedName",
                                               "IsConnected"};

// ReadFlatXml gives either the document or a text saying why it could not be read. The failure is
// recorded without leaving the test, and an empty FlatXml goes back, so the caller's checks of
// root and names fail too instead of touching a missing document.
FlatXml Read(const std::string& text) {
  auto read = test::ReadFlatXml(text);
  if (auto* why = std::get_if<std::string>(&read)) ADD_FAILURE() << *why << " in\n" << text;
  auto* xml = std::get_if<FlatXml>(&read);
  return xml != nullptr ? *xml : FlatXml{};
}

DxccTable SmallDxcc() {
  DxccTable dxcc;
  for (const char* entry : {"1 I,", "2 JA,JH,", "4 K,W,N,", "1 DL,DK,", "6 VK,", "5 PY,"})
    dxcc.Add(entry);
  return dxcc;
}
// These are places in SmallDxcc's list, counted from 1: JA is added second, so kJapan is 2. An
// entry put in before the end of the list shifts the ones behind it. 0 is left for a call of no
// known entity.
constexpr std::uint16_t kItaly = 1, kJapan = 2, kUsa = 3, kGermany = 4, kAustralia = 5;

ContestSettings OwnStation() {
  ContestSettings contest;
  contest.ownCall = "DL1ABC";
  return contest;
}

// The fields up to newProvince go in, and the rest is what must come out. The rows of kContacts
// are filled by position, so a field moved here must move in each row.
struct ContactCase {
  const char* what;
  Band band;
  Mode mode;
  int kilohertz;  // 0: the radio was not read
  const char* call;
  const char* sent;
  const char* received;
  std::uint16_t entity;
  // No value is what a dupe or a call of no known entity has. The packet does not tell it from a
  // score of 0: both are sent as "0".
  std::optional<int> points;
  bool newDxcc, newProvince;
  // What the packet says.
  const char* bandText;
  const char* frequency;  // tens of hertz
  const char* modeText;
  const char* report;
  const char* prefix;
  const char* continent;
};

// Two rows take the frequency from the band: a reading of 0 on 15 m gives "2100000", and 14025 kHz
// with a contact on 160 m gives "180000", so that band and frequency agree. The report follows the
// mode, 59 for phone and 599 for CW and RTTY. The sideband follows the band, LSB on 80 m and USB
// on 20 and 15 m.
const ContactCase kContacts[] = {
    {"CW, a serial, a new entity", Band::M20, Mode::CW, 14025, "JA1XYZ", "001", "015", kJapan, 3,
     true, false, "14", "1402500", "CW", "599", "JA", "AS"},
    {"phone on 80 m is LSB; an Italian province, new", Band::M80, Mode::SSB, 3750, "I2XYZ", "002",
     "MI", kItaly, 10, false, true, "3.5", "375000", "LSB", "59", "I", "EU"},
    {"phone on 15 m is USB; no radio: the band's own frequency", Band::M15, Mode::SSB, 0, "K1ABC",
     "003", "120", kUsa, 3, true, false, "21", "2100000", "USB", "59", "K", "NA"},
    {"RTTY on 40 m", Band::M40, Mode::RTTY, 7040, "VK2ABC", "004", "009", kAustralia, 3, true,
     false, "7", "704000", "RTTY", "599", "VK", "OC"},
    {"a frequency of another band gives the contact's band", Band::M160, Mode::CW, 14025, "DL2XYZ",
     "005", "077", kGermany, 0, false, false, "1.8", "180000", "CW", "599", "DL", "EU"},
    {"a dupe scores nothing", Band::M10, Mode::CW, 28025, "JA1XYZ", "006", "016", kJapan,
     std::nullopt, false, false, "28", "2802500", "CW", "599", "JA", "AS"},
    {"a call of no known entity", Band::M20, Mode::SSB, 14250, "ZS6ABC", "007", "033", 0,
     std::nullopt, false, false, "14", "1425000", "USB", "59", "", ""},
};

TEST(N1mmPackets, AContactLoggedGivesN1mmsFieldsWithTheContestsExchange) {
  const DxccTable dxcc = SmallDxcc();
  const BroadcastStation station = BroadcastStationOf(OwnStation(), "RUN", "DL2OP");
  for (const ContactCase& c : kContacts) {
    SCOPED_TRACE(c.what);
    QsoFields q;
    q.band = c.band;
    q.mode = Number(c.mode);
    q.date = "2004-05-01";
    q.hour = "12";
    q.minute = "34";
    q.sent = PadRight(c.sent, 4);  // padded, as logged
    q.call = PadRight(c.call, 12);
    q.received = PadRight(c.received, 4);
    q.kilohertz = c.kilohertz;
    ContactWorth worth;
    worth.entity.entityIndex = c.entity;
    worth.points = c.points;
    worth.newDxcc = c.newDxcc;
    worth.newProvince = c.newProvince;
    // Brings together the log's fields, the contact's worth, the entity table for prefix and
    // continent, and the station. The position and number in the last argument give the ID, and
    // its flag for an original becomes IsOriginal.
    const BroadcastContact contact = BroadcastContactOf(
        q, worth, dxcc, station,
        {.position = "RUN", .number = 7, .operatorCall = "DL2OP", .original = true});

    FlatXml xml = Read(ContactXml(ContactPacket::kInfo, contact));
    EXPECT_EQ(xml.root, "contactinfo");
    ASSERT_EQ(xml.Names(), kContactFields);
    EXPECT_EQ(xml["app"], "olm-logger");
    EXPECT_EQ(xml["contestname"], "OLM-INTERNATIONAL-DX-CONTEST");
    EXPECT_EQ(xml["timestamp"], "2004-05-01 12:34:00");
    EXPECT_EQ(xml["mycall"], "DL1ABC");
    EXPECT_EQ(xml["operator"], "DL2OP");
    EXPECT_EQ(xml["band"], c.bandText);
    EXPECT_EQ(xml["rxfreq"], c.frequency);
    EXPECT_EQ(xml["txfreq"], c.frequency);
    EXPECT_EQ(xml["mode"], c.modeText);
    EXPECT_EQ(xml["call"], c.call);
    EXPECT_EQ(xml["countryprefix"], c.prefix);
    EXPECT_EQ(xml["continent"], c.continent);
    EXPECT_EQ(xml["snt"], c.report);
    EXPECT_EQ(xml["sntnr"], c.sent);
    EXPECT_EQ(xml["rcv"], c.report);
    EXPECT_EQ(xml["rcvnr"], c.received);
    EXPECT_EQ(xml["points"], std::to_string(c.points.value_or(0)));
    // A new entity and a new province are separate flags: the Italian row sets the second alone.
    // No row sets the third.
    EXPECT_EQ(xml["ismultiplier1"], c.newDxcc ? "1" : "0");
    EXPECT_EQ(xml["ismultiplier2"], c.newProvince ? "1" : "0");
    EXPECT_EQ(xml["ismultiplier3"], "0");
    // Tells whether the radio was read, not whether its reading was used: the 160 m row sends "1"
    // though its frequency comes from the band.
    EXPECT_EQ(xml["RadioInterfaced"], c.kilohertz > 0 ? "1" : "0");
    EXPECT_EQ(xml["StationName"], "RUN");
    EXPECT_EQ(xml["NetBiosName"], "RUN");
    EXPECT_EQ(xml["ID"], BroadcastId("RUN", 7));
    EXPECT_EQ(xml["IsOriginal"], "True");
    EXPECT_EQ(xml["IsClaimedQso"], "True");
  }
}

// Builds a contact directly, without the conversion from the log. Members left out keep their
// defaults, among them the flag for an original, so these packets say IsOriginal "False".
// Designated initializers must follow the order of declaration, so a new member goes in at its own
// place.
BroadcastContact Contact(std::string call = "JA1XYZ") {
  return {.contestName = "OLM-INTERNATIONAL-DX-CONTEST",
          .ownCall = "DL1ABC",
          .timestamp = "2004-05-01 12:34:00",
          .operatorCall = "DL2OP",
          .position = "MULT",
          .hertz = 14025000,
          .radioRead = true,
          .call = std::move(call),
          .sentReport = "599",
          .sentExchange = "001",
          .receivedReport = "599",
          .receivedExchange = "015",
          .countryPrefix = "JA",
          .continent = "AS",
          .id = BroadcastId("MULT", 3)};
}

TEST(N1mmPackets, AnEditReplacesByTheSameIdAndADeleteCarriesWhatN1mmsDoes) {
  BroadcastContact edited = Contact("JA1XYY");  // a contact of another computer
  // The ID is built from the position and number, not from the call, so a corrected call keeps it
  // and the contact to be replaced can be found by it.
  FlatXml replace = Read(ContactXml(ContactPacket::kReplace, edited));
  EXPECT_EQ(replace.root, "contactreplace");
  EXPECT_EQ(replace.Names(), kContactFields);
  EXPECT_EQ(replace["call"], "JA1XYY");
  EXPECT_EQ(replace["ID"], BroadcastId("MULT", 3));
  EXPECT_EQ(replace["IsOriginal"], "False");
  EXPECT_EQ(replace["StationName"], "MULT");

  FlatXml gone = Read(ContactXml(ContactPacket::kDelete, edited));
  EXPECT_EQ(gone.root, "contactdelete");
  ASSERT_EQ(gone.Names(), kDeleteFields);
  EXPECT_EQ(gone["timestamp"], "2004-05-01 12:34:00");
  EXPECT_EQ(gone["call"], "JA1XYY");
  EXPECT_EQ(gone["contestnr"], replace["contestnr"]);
  EXPECT_EQ(gone["StationName"], "MULT");
  EXPECT_EQ(gone["ID"], BroadcastId("MULT", 3));
}

// A contact may come from another computer of the station: whatever its texts
// hold, each packet stays one XML document with the texts as they were, but
// for what XML cannot carry.
TEST(N1mmPackets, EveryTextIsEscaped) {
  // The call holds all five characters that XML escapes. Read undoes the escaping, so the expected
  // values are the plain texts.
  BroadcastContact c = Contact("A&B<C>\"D'");
  c.operatorCall = "O&<P>";
  c.position = "R&D";
  c.receivedExchange = "<MI>\x01";
  // Split in two because a hex escape takes in each hex digit that follows: "\x8E01" would be read
  // as one escape too large for a char.
  c.sentExchange =
      "\x8E"
      "01";
  c.contestName = "A&B";
  for (ContactPacket packet :
       {ContactPacket::kInfo, ContactPacket::kReplace, ContactPacket::kDelete}) {
    FlatXml xml = Read(ContactXml(packet, c));
    EXPECT_EQ(xml["call"], "A&B<C>\"D'");
    EXPECT_EQ(xml["StationName"], "R&D");
    if (packet == ContactPacket::kDelete) continue;
    EXPECT_EQ(xml["operator"], "O&<P>");
    EXPECT_EQ(xml["NetBiosName"], "R&D");
    EXPECT_EQ(xml["rcvnr"], "<MI>");  // no control character
    EXPECT_EQ(xml["sntnr"], "?01");   // nor a byte outside ASCII
    EXPECT_EQ(xml["contestname"], "A&B");
  }
  // The radio's packet takes its texts from the station and not from a contact, so its escaping
  // needs a check of its own.
  BroadcastStation station{
      .position = "<R&D>", .ownCall = "I&1", .operatorCall = "'OP'", .contestName = "X"};
  FlatXml radio = Read(RadioInfoXml(station, {14025000, RigMode::kCw}, false));
  EXPECT_EQ(radio["StationName"], "<R&D>");
  EXPECT_EQ(radio["mycall"], "I&1");
  EXPECT_EQ(radio["OpCall"], "'OP'");
}

// The ID names one contact across the station, so it depends on the
// contact's identity alone, and stays the same from one version to the next.
TEST(N1mmPackets, TheIdIsTheIdentitysOwn) {
  const std::string id = BroadcastId("RUN", 17);
  // The literal guards the ID against a change of the hash or of what is fed to it, which would
  // stop IDs already sent from matching.
  EXPECT_EQ(id, "78578cff69113778d4787e177b732759");  // FNV-1a, 128 bits
  EXPECT_EQ(BroadcastId("RUN", 17), id);
  EXPECT_NE(BroadcastId("RUN", 18), id);
  EXPECT_NE(BroadcastId("MULT", 17), id);
  // Joined without a divider, both would be "RUN123"; the position and the number must be kept
  // apart in what is hashed.
  EXPECT_NE(BroadcastId("RUN1", 23), BroadcastId("RUN12", 3));
  EXPECT_NE(BroadcastId("", 0), BroadcastId("", 1));
  // An empty position with number 0 and a number with the top one of 64 bits set are the extremes.
  // 128 bits at 4 bits a digit make 32 digits, so leading zeros must be kept.
  for (const std::string& other : {BroadcastId("", 0), BroadcastId("A", 1ULL << 63)}) {
    EXPECT_EQ(other.size(), 32u);
    EXPECT_EQ(other.find_first_not_of("0123456789abcdef"), std::string::npos);
  }
}

TEST(N1mmPackets, TheRadiosPacketGivesItsFrequencyModeAndOperator) {
  ContestSettings contest = OwnStation();
  const BroadcastStation station = BroadcastStationOf(contest, "RUN", "");
  struct Case {
    RigReading reading;
    bool running;
    const char* frequency;
    const char* mode;
  } cases[] = {{{14025500, RigMode::kCw}, true, "1402550", "CW"},
               {{3750000, RigMode::kSsb}, false, "375000", "LSB"},
               {{28500004, RigMode::kSsb}, false, "2850000", "USB"},
               {{7040000, RigMode::kRtty}, false, "704000", "RTTY"},
               {{145500000, RigMode::kOther}, false, "14550000", ""}};
  // A reading in hertz loses its last digit: 28500004 gives "2850000". The radio reports only SSB,
  // so the sideband is taken from the frequency, LSB at 3750000 and USB at 28500004. A mode of
  // kOther is sent as an empty text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    FlatXml xml = Read(RadioInfoXml(station, c.reading, c.running));
    EXPECT_EQ(xml.root, "RadioInfo");
    ASSERT_EQ(xml.Names(), kRadioFields);
    EXPECT_EQ(xml["app"], "olm-logger");
    EXPECT_EQ(xml["StationName"], "RUN");
    EXPECT_EQ(xml["Freq"], c.frequency);
    EXPECT_EQ(xml["TXFreq"], c.frequency);
    EXPECT_EQ(xml["Mode"], c.mode);
    EXPECT_EQ(xml["mycall"], "DL1ABC");
    EXPECT_EQ(xml["OpCall"], "DL1ABC");  // no operator given: the own call
    EXPECT_EQ(xml["IsRunning"], c.running ? "True" : "False");
    EXPECT_EQ(xml["IsConnected"], "True");
  }
}

}  // namespace
}  // namespace olm
