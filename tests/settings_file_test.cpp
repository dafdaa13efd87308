/*
 * Checks the two text files that carry set-up values from one run to the next, OLM.ini and
 * Station.ini, both by their exact bytes and by the state a reader leaves behind. The settings
 * tests that read a file flatten the session into one line of text, so one comparison covers the
 * listed fields and shows which one differs. The last settings test makes the file layer fail and
 * expects the earlier file to survive.
 */
#include "setup/settings_file.h"

#include <gtest/gtest.h>

#include "setup/station_file.h"

#include <string>

#include "platform/program_end.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::Scenario;

// The values the settings file carries, in one line for readable failures.
std::string Settings(const Session& session) {
  const auto& s = session.state;
  // A setting left out of this line escapes the comparisons below, so a new one has to be added
  // here and in the expected texts.
  return "call=" + s.contest.ownCall.Str() + " band=" + std::to_string(Number(s.contest.band)) +
         " mode=" + std::to_string(Number(s.contest.mode)) +
         " logging=" + std::to_string(Number(s.contest.loggingMode)) +
         " port=" + std::to_string(Number(s.contest.cwPort)) +
         " category=" + std::to_string(s.contest.category) +
         " style=" + std::to_string(Number(s.keyer.settings.sendingStyle)) +
         " sent=" + s.counters.sentExchange.Str() + " digits=" +
         std::string{s.keyer.settings.zeroSentAs, s.keyer.settings.oneSentAs,
                     s.keyer.settings.nineSentAs} +
         " speed=" + std::to_string(s.keyer.settings.speedStep) +
         " ptt=" + std::to_string(s.keyer.settings.pttDelayMs) +
         " calibration=" + std::to_string(s.keyer.settings.timingCalibration) +
         " items=" + std::to_string(s.contest.restoredItemCount);
}

// What ReadSettingsFile makes of a file, starting from the defaults.
std::string ReadBack(const std::string* content) {
  // A null pointer stands for a missing file, which is not the same case as an empty one.
  Scenario s;
  if (content) s.WriteFile("olm.INI", *content);  // any case of the name
  Session& session = s.session();
  // Set before the read, because the reader replaces the exchange only when the file offers a
  // usable one. "001" in the result therefore means that the third line was absent or refused.
  session.state.counters.sentExchange = "001";
  ReadSettingsFile(session.platform, session.state.contest, session.state.counters,
                   session.state.keyer.settings);
  return Settings(session);
}

// Expected for a missing file and for one without a usable item. It must follow a change of the
// session's defaults, except for sent=001, which ReadBack sets itself.
constexpr const char* kDefaults =
    "call= band=4 mode=1 logging=1 port=1 category=3 style=0 sent=001 digits=T19 speed=14 "
    "ptt=40 calibration=100 items=0";

TEST(SettingsFile, WrittenInFourLinesAndReadBackWhole) {
  struct Case {
    std::uint8_t band, mode, logging, port, category;
    SendingStyle style;
    const char *sent, *digits;
    std::uint8_t speed;
    std::uint16_t ptt, calibration;
    const char* file;
  } cases[] = {
      {4, 1, 1, 1, 1, SendingStyle::BLUE, "124", "T19", 14, 40, 100,
       "DL1ABC/P\r\n411111\r\n124\r\nT1914040100\r\n"},
      {1, 3, 3, 7, 7, SendingStyle::GOLD, "MI", "0AN", 7, 0, 1,
       "DL1ABC/P\r\n133770\r\nMI\r\n0AN07000001\r\n"},
      {6, 2, 2, 5, 4, SendingStyle::GOLD, "9999", "O19", 22, 999, 250,
       "DL1ABC/P\r\n622540\r\n9999\r\nO1922999250\r\n"},
  };
  for (const auto& c : cases) {
    Scenario s;
    Session& session = s.session();
    auto& st = session.state;
    st.contest.ownCall = "DL1ABC/P";
    st.contest.band = FromNumber<Band>(c.band);
    st.contest.mode = FromNumber<Mode>(c.mode);
    st.contest.loggingMode = FromNumber<LoggingMode>(c.logging);
    st.contest.cwPort = FromNumber<CwPort>(c.port);
    st.contest.category = c.category;
    st.keyer.settings.sendingStyle = c.style;
    st.counters.sentExchange = c.sent;
    st.keyer.settings.zeroSentAs = c.digits[0];
    st.keyer.settings.oneSentAs = c.digits[1];
    st.keyer.settings.nineSentAs = c.digits[2];
    st.keyer.settings.speedStep = c.speed;
    st.keyer.settings.pttDelayMs = c.ptt;
    st.keyer.settings.timingCalibration = c.calibration;
    WriteSettingsFile(session.platform.files, st.contest, st.counters, st.keyer.settings);
    EXPECT_EQ(s.ReadFile("OLM.ini"), c.file);

    // A second session on the same platform finds the file just written but holds none of the
    // values set above, so nothing can match by being left over.
    Session fresh(s.platform);
    ReadSettingsFile(fresh.platform, fresh.state.contest, fresh.state.counters,
                     fresh.state.keyer.settings);
    std::string expected = Settings(session);
    // The first session was filled by hand and counts 0 restored items; a complete file counts 5.
    // The 7 is the length of "items=0".
    expected.replace(expected.find("items=0"), 7, "items=5");
    EXPECT_EQ(Settings(fresh), expected) << c.file;
  }
}

TEST(SettingsFile, EachItemIsTakenOnlyWhenValid) {
  // Items are judged one by one. In "6338 1" port 8 and the blank category are refused and stay at
  // 1 and 3, the digits around them are taken, and the count comes to 3 instead of 5. X2823012251
  // loses X28, 23 and 251 but keeps the delay 012. The keyer line adds nothing to the count.
  struct Case {
    const char* file;
    const char* expected;
  } cases[] = {
      {"DL1ABC\r\n",
       "call=DL1ABC band=4 mode=1 logging=1 port=1 category=3 style=0 sent=001 digits=T19 "
       "speed=14 ptt=40 calibration=100 items=1"},
      {"AB\r\n\r\n1\r\n",  // a call of two characters, an exchange of one
       kDefaults},
      {"IK2ABCDEFGHIJKL\r\n6338 1\r\n0042 and more\r\n",
       "call=IK2ABCDEFGHI band=6 mode=3 logging=3 port=1 category=3 style=1 sent=0042 digits=T19 "
       "speed=14 ptt=40 calibration=100 items=3"},
      {"\r\n9x\r\n\r\nOAN07\r\n",  // short lines leave the rest; a blank delay field reads 0
       "call= band=4 mode=1 logging=1 port=1 category=3 style=0 sent=001 digits=OAN speed=7 "
       "ptt=0 calibration=100 items=0"},
      {"\r\n\r\n\r\nX2823012251\r\n",  // speed 23 is out of range: 14; calibration 251 kept out
       "call= band=4 mode=1 logging=1 port=1 category=3 style=0 sent=001 digits=T19 speed=14 "
       "ptt=12 calibration=100 items=0"},
      {"\r\n\r\n\r\nT1900  7  5\r\n",  // speed 00; a delay of leading blanks and a digit
       "call= band=4 mode=1 logging=1 port=1 category=3 style=0 sent=001 digits=T19 speed=14 "
       "ptt=7 calibration=5 items=0"},
      {"\r\n\r\n\r\nT19  a1b010\r\n",  // blank speed; a delay that is no number reads 0
       "call= band=4 mode=1 logging=1 port=1 category=3 style=0 sent=001 digits=T19 speed=14 "
       "ptt=0 calibration=10 items=0"},
      {"DL1ABC\r\n411111\r\n124\r\nT1914040100\r\nF5XYZ\r\n222222\r\n",  // lines past the fourth
       "call=DL1ABC band=4 mode=1 logging=1 port=1 category=1 style=1 sent=124 digits=T19 "
       "speed=14 ptt=40 calibration=100 items=5"},
  };
  for (const auto& c : cases) {
    std::string file = c.file;
    EXPECT_EQ(ReadBack(&file), c.expected) << c.file;
  }
  EXPECT_EQ(ReadBack(nullptr), kDefaults);
}

// The call names the log files and fills a column of every QSO line, so a
// restored one is held to the rules of the call screen.
TEST(SettingsFile, NoContentCrashesTheReaderOrGivesACallTheScreenWouldRefuse) {
  using namespace std::string_literals;
  // All that follows the call is valid, so the count tells whether the call was taken: 5 with it,
  // 4 without.
  const std::string rest = "\r\n411111\r\n124\r\nT1914040100\r\n";
  const std::string restored =
      " band=4 mode=1 logging=1 port=1 category=1 style=1 sent=124 digits=T19 speed=14 ptt=40 "
      "calibration=100 items=";
  // The s suffix keeps the zero byte inside the string, where a plain literal would end. The
  // escapes \xBF and \xC4 end their own literals because the D of DL1ABC is a hex digit and would
  // be read as part of them. The tab in the last row is the 13th character, past the part that
  // counts.
  struct Case {
    std::string file;
    std::string expected;
  } cases[] = {
      {"DL1ABC\r\n411111\r\n124\r\n\r\n",  // an empty keyer line reads as blanks
       "call=DL1ABC band=4 mode=1 logging=1 port=1 category=1 style=1 sent=124 digits=T19 "
       "speed=14 ptt=0 calibration=100 items=5"},
      {"\xEF\xBB\xBF"
       "DL1ABC" +
           rest,
       "call=DL1ABC" + restored + "5"},  // a byte-order mark
      {"\xEF\xBB\xBF\r\n", kDefaults},
      {"dl1abc/p" + rest, "call=DL1ABC/P" + restored + "5"},  // raised, as typed
      {"DL1\0ABC"s + rest, "call=" + restored + "4"},
      {"DL1 ABC" + rest, "call=" + restored + "4"},
      {"DL1ABC " + rest, "call=" + restored + "4"},
      {"DL1-ABC" + rest, "call=" + restored + "4"},
      {"\xC4"
       "DL1ABC" +
           rest,
       "call=" + restored + "4"},
      {"IK2ABCDEFGHI\tXY" + rest, "call=IK2ABCDEFGHI" + restored + "5"},  // the first 12 count
  };
  for (const auto& c : cases) EXPECT_EQ(ReadBack(&c.file), c.expected) << c.file;
}

TEST(SettingsFile, AFailedWriteIsFatalAndLeavesTheEarlierFileWhole) {
  Scenario s;
  const std::string earlier = "DL1ABC\r\n411111\r\n124\r\nT1914040100\r\n";
  s.WriteFile("OLM.ini", earlier);
  Session& session = s.session();
  session.state.contest.ownCall = "F5XYZ";
  // Two writes succeed before the failure, so a writer that worked directly on OLM.ini would leave
  // it damaged. The changed call makes such damage visible.
  s.files.FailWriteNumber(3);
  EXPECT_THROW(WriteSettingsFile(session.platform.files, session.state.contest,
                                 session.state.counters, session.state.keyer.settings),
               FatalIoError);
  EXPECT_EQ(s.ReadFile("OLM.ini"), earlier);

  s.files.FailOpeningFor("OLM.ini");
  EXPECT_THROW(WriteSettingsFile(session.platform.files, session.state.contest,
                                 session.state.counters, session.state.keyer.settings),
               FatalIoError);
  EXPECT_EQ(s.ReadFile("OLM.ini"), earlier);
}

// The power lives in a file of its own: OLM.ini keeps its four lines.
TEST(StationFile, KeepsThePowerAndNothingElseTakesIt) {
  // No value comes back for a missing file, an unknown category or a line without an equals sign.
  // Comment lines, other keys, blanks and small letters do no harm.
  struct Case {
    const char* content;  // nullptr: no file
    std::optional<Power> power;
  } cases[] = {
      {nullptr, std::nullopt},
      {"POWER=LOW\r\n", Power::LOW},
      {"# the station\r\n power = qrp \r\nOTHER=1\r\n", Power::QRP},
      {"POWER=100W\r\n", std::nullopt},  // no category: asked again
      {"POWER\r\nHIGH\r\n", std::nullopt},
  };
  for (const auto& c : cases) {
    Scenario s;
    if (c.content) s.WriteFile("station.INI", c.content);  // any case of the name
    EXPECT_EQ(ReadStationFile(s.files), c.power) << (c.content ? c.content : "no file");
  }
  // The exact text is compared besides the round trip, so the writer and the reader cannot change
  // the format together unnoticed.
  for (Power power : {Power::HIGH, Power::LOW, Power::QRP}) {
    Scenario s;
    WriteStationFile(s.files, power);
    EXPECT_EQ(ReadStationFile(s.files), power);
    EXPECT_EQ(s.ReadFile("Station.ini"), "POWER=" + std::string(PowerText(power)) + "\r\n");
  }
}

}  // namespace
}  // namespace olm
