/*
 * Runs ConvertLog on logs written into a scenario's folder and checks the ADIF file, the contact
 * count and the screen it leaves. A test writes IK2ABC.log, mostly from kHeader and Qso lines,
 * calls Convert, and then reads the result as raw text where each byte matters, or through Output
 * where the fields matter. The log must be written before Convert, and Output needs a finished
 * conversion. Cases that run in a loop make a new Conversion each time, so no folder, clock or
 * counter passes from one case to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "adifconv/convert_log.h"
#include "adifconv/converter.h"
#include "platform/program_end.h"
#include "tests/support/adif_reader.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::AdifFile;
using test::ReadAdif;
using test::Scenario;

// Ends with a line break and holds no QSO line, so contacts can be appended straight after it. The
// records that follow it take IK2ABC both as station and as operator, because its category is a
// single operator's; a test that needs another operator writes its own header.
constexpr const char* kHeader =
    "START-OF-LOG: 2.0\r\n"
    "CREATED-BY: VELTOR software\r\n"
    "CONTEST: OLM INTERNATIONAL DX CONTEST\r\n"
    "CALLSIGN: IK2ABC\r\n"
    "CATEGORY: SOAB-MIX\r\n";

// Builds one QSO line in fixed columns, without a line end. The serial gets zeros up to three
// digits and then a blank up to four columns: 1 gives "001 ". A serial of five digits is not cut,
// so it moves the rest of the line right by one. The call is filled or cut to 12 characters and
// the received exchange to 4.
std::string Qso(int serial, std::string_view call = "DL1ABC", std::string_view rcvd = "015") {
  std::string sent = std::to_string(serial);
  sent.insert(0, sent.size() < 3 ? 3 - sent.size() : 0, '0');
  if (sent.size() < 4) sent.resize(4, ' ');
  std::string worked(call);
  worked.resize(12, ' ');
  std::string received(rcvd);
  received.resize(4, ' ');
  return "QSO: 14000 CW 2004-05-01 1234 IK2ABC        599 " + sent + "  " + worked + "  599 " +
         received + "   1  DL     ";
}

// ConvertLog on a scenario's folder, with the screen of a run.
struct Conversion : Scenario {
  // Built from the scenario's platform, which exists by then because the base is constructed
  // before this member.
  Converter cv{platform};
  int Convert() {
    cv.inputName = "IK2ABC.log";
    cv.baseName = "IK2ABC";
    return ConvertLog(cv);
  }
  // Any error the ADIF reader reports fails the test here, but the file is still returned: an
  // ASSERT cannot stand in a function that returns a value. Callers therefore check the number of
  // records before they index them.
  AdifFile Output(const std::string& name = "IK2ABC.adi") {
    AdifFile file = ReadAdif(ReadFile(name));
    EXPECT_EQ(file.error, "");
    return file;
  }
};

TEST(ConvertLog, WritesTheHeaderThenFourLinesForEachContact) {
  Conversion s;
  s.WriteFile("IK2ABC.log", std::string(kHeader) + Qso(1) + "\r\n" + "CONTEST: SECOND NAME\r\n" +
                                Qso(2, "I2XYZ", "MI") + "\r\n" + "END-OF-LOG:\r\n");
  EXPECT_EQ(s.Convert(), 2);
  std::string text = s.ReadFile("IK2ABC.adi");
  // The text is compared in two halves, split at the first "<CALL:". The timestamp can be written
  // out as a constant because it comes from the scenario's clock.
  EXPECT_EQ(text.substr(0, text.find("<CALL:")),
            "ADIF export from CABRILLO format.\r\n"
            "Written by adifconv, the Cabrillo to ADIF converter of the OLM contest logger.\r\n"
            "\r\n"
            "Contest: OLM INTERNATIONAL DX CONTEST\r\n"
            "Sourse :\"IK2ABC.log\"\r\n"
            "\r\n"
            "<ADIF_VER:5>3.1.5 <PROGRAMID:12>olm-adifconv <PROGRAMVERSION:5>" OLM_VERSION
            " <CREATED_TIMESTAMP:15>20261222 120000\r\n"
            "<EOH>\r\n");
  // Numbers and text part ways here: 015 is kept in NR_RCVD and becomes 15 in SRX, while MI goes
  // to QTH, SRX_STRING and STATE. The second CONTEST line is passed on as text, yet CONTEST_ID
  // still has the name given before the first contact.
  EXPECT_EQ(text.substr(text.find("<CALL:")),
            "<CALL:6>DL1ABC <QSO_DATE:8>20040501 <TIME_ON:4>1234 <TIME_OFF:4>1234\r\n"
            "<FREQ:6>14.000 <BAND:3>20m <MODE:2>CW <RST_SENT:3>599 <RST_RCVD:3>599\r\n"
            "<NR_SENT:3>001 <NR_RCVD:3>015 <QSL_SENT:1>N <QSL_RCVD:1>N\r\n"
            "<STX:1>1 <SRX:2>15\r\n"
            "<CONTEST_ID:28>OLM-INTERNATIONAL-DX-CONTEST <STATION_CALLSIGN:6>IK2ABC"
            " <OPERATOR:6>IK2ABC\r\n"
            "<EOR>\r\n"
            // Written where it stands, as each contact is.
            "Contest: SECOND NAME\r\n"
            "<CALL:5>I2XYZ <QSO_DATE:8>20040501 <TIME_ON:4>1234 <TIME_OFF:4>1234\r\n"
            "<FREQ:6>14.000 <BAND:3>20m <MODE:2>CW <RST_SENT:3>599 <RST_RCVD:3>599\r\n"
            "<NR_SENT:3>002 <NR_RCVD:2>MI <QTH:2>MI <QSL_SENT:1>N <QSL_RCVD:1>N\r\n"
            "<STX:1>2 <SRX_STRING:2>MI <STATE:2>MI\r\n"
            "<CONTEST_ID:28>OLM-INTERNATIONAL-DX-CONTEST <STATION_CALLSIGN:6>IK2ABC"
            " <OPERATOR:6>IK2ABC\r\n"
            "<EOR>\r\n");
}

TEST(ConvertLog, AnAdifReaderGetsEveryContactFieldByField) {
  Conversion s;
  s.WriteFile(
      "IK2ABC.log",
      std::string(kHeader) +
          "QSO: 18075 CW 2004-05-01 0001 IK2ABC        599 001    OK1AB         599 7  0\n"
          "QSO: 144 PH 2004-05-01 0002 IK2ABC          59 002    OK1CD          59 RM  0\n"
          "QSO: 1830 FM 2004-05-01 0003 IK2ABC                   OK1EF          59 99  0\n");
  ASSERT_EQ(s.Convert(), 3);
  AdifFile file = s.Output();
  EXPECT_TRUE(file.headerEnded);
  EXPECT_NE(file.headerText.find("Contest: OLM INTERNATIONAL DX CONTEST"), std::string::npos);
  ASSERT_EQ(file.records.size(), 3u);

  using Names = std::vector<std::string>;
  const auto& first = file.records[0];
  // The whole list in its order, so a field too many, missing or moved fails. A numeric exchange
  // brings no QTH, SRX_STRING or STATE.
  EXPECT_EQ(first.Names(),
            (Names{"CALL", "QSO_DATE", "TIME_ON", "TIME_OFF", "FREQ", "BAND", "MODE", "RST_SENT",
                   "RST_RCVD", "NR_SENT", "NR_RCVD", "QSL_SENT", "QSL_RCVD", "STX", "SRX",
                   "CONTEST_ID", "STATION_CALLSIGN", "OPERATOR"}));
  EXPECT_EQ(first.Get("CALL"), "OK1AB");
  EXPECT_EQ(first.Get("FREQ"), "18.075");
  EXPECT_EQ(first.Get("BAND"), "17m");
  EXPECT_EQ(first.Get("NR_RCVD"), "007");
  // The standard's exchange: serials as numbers, a province as text.
  EXPECT_EQ(first.Get("STX"), "1");
  EXPECT_EQ(first.Get("SRX"), "7");

  // A band designator: no FREQ, and the table gives no band.
  const auto& second = file.records[1];
  // Get gives an optional, so a field left out and a field written empty are different results:
  // here FREQ has no value at all, while BAND is present and holds "".
  EXPECT_FALSE(second.Get("FREQ").has_value());
  EXPECT_EQ(second.Get("BAND"), "");
  EXPECT_EQ(second.Get("MODE"), "SSB");
  EXPECT_EQ(second.Get("SRX_STRING"), "RM");
  EXPECT_EQ(second.Get("STATE"), "RM");  // a province ADIF lists for Italy
  EXPECT_FALSE(second.Get("SRX").has_value());
  EXPECT_EQ(second.Get("RST_SENT"), "59");
  EXPECT_EQ(second.Get("QTH"), "RM");

  const auto& third = file.records[2];
  EXPECT_EQ(third.Get("FREQ"), "1.830");
  EXPECT_EQ(third.Get("BAND"), "160m");
  EXPECT_EQ(third.Get("MODE"), "UNKNOWN");
  EXPECT_EQ(third.Get("NR_SENT"), "003");  // no sent exchange: the contact's number
  EXPECT_EQ(third.Get("QSL_RCVD"), "N");
}

// The contest and the station the log names go to every record, as the
// submission names them; the operator only where the log has one.
TEST(ConvertLog, EachRecordNamesTheContestAndTheStationOfTheLog) {
  using Field = std::optional<std::string>;
  const std::string kContest = "CONTEST: OLM INTERNATIONAL DX CONTEST\r\n";
  struct Case {
    const char* what;
    std::string header;
    Field contestId, station, op;
  } cases[] = {
      {"the working log", kHeader, "OLM-INTERNATIONAL-DX-CONTEST", "IK2ABC", "IK2ABC"},
      {"a multi-operator working log",
       "START-OF-LOG: 2.0\r\nCREATED-BY: VELTOR software\r\n" + kContest +
           "CALLSIGN: IK2ABC/P\r\nCATEGORY: MOST\r\n",
       "OLM-INTERNATIONAL-DX-CONTEST", "IK2ABC/P", std::nullopt},
      {"another program's log with its operator",
       "START-OF-LOG: 3.0\r\nCONTEST: CQ-WW-CW\r\nCALLSIGN: w1aw\r\nOPERATORS: K1ABC\r\n",
       "CQ-WW-CW", "W1AW", "K1ABC"},
      {"another program's single operator",
       "START-OF-LOG: 2.0\r\nCALLSIGN: K1ABC\r\nCATEGORY: SINGLE-OP ALL LOW\r\n", std::nullopt,
       "K1ABC", "K1ABC"},
      {"two operators", "CALLSIGN: K1ABC\r\nOPERATORS: K1ABC, K2DEF\r\n", std::nullopt, "K1ABC",
       std::nullopt},
      {"no call", "CALLSIGN: not a call\r\nCATEGORY: SINGLE-OP\r\n" + kContest,
       "OLM-INTERNATIONAL-DX-CONTEST", std::nullopt, std::nullopt},
      {"no header", "", std::nullopt, std::nullopt, std::nullopt},
  };
  // The QSO lines name IK2ABC in every case, so these cases also show that the station is taken
  // from the header and not from the contact: W1AW is expected for one header, and no station
  // where the header is empty. A CALLSIGN that is no call gives neither station nor operator, even
  // with SINGLE-OP.
  for (const auto& c : cases) {
    Conversion s;
    // A tag after the first contact is no header's.
    s.WriteFile("IK2ABC.log", c.header + Qso(1) + "\r\nCALLSIGN: LATE1X\r\n" + Qso(2) + "\r\n");
    ASSERT_EQ(s.Convert(), 2) << c.what;
    AdifFile file = s.Output();
    ASSERT_EQ(file.records.size(), 2u) << c.what;
    for (const auto& record : file.records) {
      EXPECT_EQ(record.Get("CONTEST_ID"), c.contestId) << c.what;
      EXPECT_EQ(record.Get("STATION_CALLSIGN"), c.station) << c.what;
      EXPECT_EQ(record.Get("OPERATOR"), c.op) << c.what;
      EXPECT_EQ(record.Get("CALL"), "DL1ABC") << c.what;  // the fields of before stay
      // Index 10 is where NR_RCVD stands in the full list of names checked above; the contest and
      // station fields must come after it and not push it along.
      EXPECT_EQ(record.Names()[10], "NR_RCVD") << c.what;
    }
  }
}

TEST(ConvertLog, TheRadiosFrequenciesGiveTheirBands) {
  Conversion s;
  std::string log = kHeader;
  // "QSO: " fills positions 0 to 4, so the frequency takes the five from position 5. The
  // four-digit ones carry a leading blank to keep that width; without it every later column would
  // move left.
  for (std::string_view frequency : {" 1999", " 3950", " 7012", "14025", "21449", "29650"})
    log += Qso(1).replace(5, 5, frequency) + "\r\n";
  s.WriteFile("IK2ABC.log", log);
  ASSERT_EQ(s.Convert(), 6);
  AdifFile file = s.Output();
  ASSERT_EQ(file.records.size(), 6u);
  const std::pair<const char*, const char*> expected[] = {{"1.999", "160m"}, {"3.950", "80m"},
                                                          {"7.012", "40m"},  {"14.025", "20m"},
                                                          {"21.449", "15m"}, {"29.650", "10m"}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(file.records[i].Get("FREQ"), expected[i].first);
    EXPECT_EQ(file.records[i].Get("BAND"), expected[i].second);
  }
}

TEST(ConvertLog, ShowsTheNumberOfEachContactAsItIsWritten) {
  Conversion s;
  // The last contact has no line end and must still be counted, hence 3 on the screen.
  s.WriteFile("IK2ABC.log", std::string(kHeader) + Qso(1) + "\r\n" + Qso(2) + "\r\n" + Qso(3));
  s.Convert();
  // All 26 cells are compared, the blanks after the text included, so leftovers of a longer text
  // would show.
  EXPECT_EQ(s.Text(8, 6, 26), "Reading log:    3 QSOs    ");
  EXPECT_EQ(s.Background(8, 6), 1);
  EXPECT_EQ(s.Foreground(8, 6), 15);
}

TEST(ConvertLog, ALogWithoutContactsGivesTheHeaderAlone) {
  struct Case {
    const char* log;
    const char* output;  // after the first three lines
  } cases[] = {
      // No QSO line: the header is never ended.
      {"START-OF-LOG: 2.0\r\nCONTEST: OLM\r\nEND-OF-LOG:\r\n", "Contest: OLM\r\n"},
      // Only QSO lines of 55 characters or fewer: ended, but no records.
      {"Contest: OLM\nQSO: 14000 CW 2004-05-01 1234 IK2ABC 599 001 DL1ABC 599\n",
       "Contest: OLM\r\nSourse :\"IK2ABC.log\"\r\n\r\n<ADIF_VER:5>3.1.5 <PROGRAMID:12>olm-adifconv "
       "<PROGRAMVERSION:5>" OLM_VERSION " <CREATED_TIMESTAMP:15>20261222 120000\r\n<EOH>\r\n"},
      {"", ""},
      {"CONTEST\r\nContest:X\r\n", "Contest: \r\nContest: \r\n"},
  };
  // The second log's QSO line is exactly 55 characters long, the longest that gives no contact; it
  // still ends the header. In the last log neither line yields a name: the first has no colon, and
  // in the second the X follows the colon without a blank.
  for (const auto& c : cases) {
    Conversion s;
    s.WriteFile("IK2ABC.log", c.log);
    EXPECT_EQ(s.Convert(), 0) << c.log;
    std::string text = s.ReadFile("IK2ABC.adi");
    // The introduction is two lines of text and an empty one, so the first double line break ends
    // it and the 4 steps over its four characters.
    std::size_t afterIntroduction = text.find("\r\n\r\n") + 4;
    EXPECT_EQ(text.substr(afterIntroduction), c.output) << c.log;
    // The text goes straight to ReadAdif, since Output would also demand that the reader reports
    // no error, and some of these headers are never ended.
    EXPECT_EQ(ReadAdif(text).records.size(), 0u);
  }
}

TEST(ConvertLog, CountsTheQsoLinesThatGiveNoContact) {
  Conversion s;
  s.WriteFile(
      "IK2ABC.log",
      std::string(kHeader) + Qso(1) + "\r\n" +
          "QSO: 14000 CW 2004-05-01 1234 IK2ABC 599 001 DL1ABC 599\r\n" +  // short
          "qso" + Qso(2).substr(3) + "\r\n" + "Qso" + Qso(3).substr(3) + "\r\n" + Qso(4, "!!!") +
          "\r\n" +  // no call
          "QSO: 14000 CW 2004/05/1 1234 IK2ABC        599 004   DL1ABC        599 015 \r\n" +
          "QSOS: not a contact line at all\r\n" + Qso(5, "dl2abc") + "\r\n");
  // Only Qso(1) and Qso(5) are converted. Of the six lines between them five count as skipped: the
  // short one, the two whose tag is not in capitals, the one without a call and the one with the
  // odd date. The QSOS: line is no QSO line and is not counted.
  EXPECT_EQ(s.Convert(), 2);
  EXPECT_EQ(s.cv.skippedLines, 5);
  AdifFile file = s.Output();
  ASSERT_EQ(file.records.size(), 2u);
  EXPECT_EQ(file.records[1].Get("CALL"), "DL2ABC");
  // The number comes from the line's own exchange: this is the second record written, but it was
  // sent as 005.
  EXPECT_EQ(file.records[1].Get("NR_SENT"), "005");
}

TEST(ConvertLog, LineEndsAndOverlongLinesDoNotChangeTheResult) {
  // 59 characters, just over the 55 that give no contact, and without the blanks that fill up the
  // lines of Qso.
  std::string bare = "QSO: 14000 CW 2004-05-01 1234 IK2ABC 599 001 DL1ABC 599 015";
  // kHeader already ends its lines with CR LF, so the log called unix has both kinds of line end,
  // and both logs get an empty line after the header that the third one lacks. None of this may
  // show in the output.
  std::string lines[] = {kHeader, Qso(1), Qso(2, "I2XYZ", "MI"), bare};
  std::string crlf, lf;
  for (const auto& line : lines) {
    crlf += line + "\r\n";
    lf += line + "\n";
  }
  // Only the first 124 characters of a line count: past them a word that
  // would be a QTH is not read.
  std::string overlong =
      bare + std::string(124 - bare.size(), ' ') + "NOQTH" + std::string(5000, 'x');
  Conversion dos, unix, cut;
  dos.WriteFile("IK2ABC.log", crlf);
  unix.WriteFile("IK2ABC.log", lf);
  cut.WriteFile("IK2ABC.log", std::string(kHeader) + Qso(1) + "\n" + Qso(2, "I2XYZ", "MI") +
                                  "\r\n" + overlong + "\r\n");
  ASSERT_EQ(dos.Convert(), 3);
  ASSERT_EQ(unix.Convert(), 3);
  // Three and not more: the rest of the overlong line must be dropped, not read as further lines.
  ASSERT_EQ(cut.Convert(), 3);
  EXPECT_EQ(unix.ReadFile("IK2ABC.adi"), dos.ReadFile("IK2ABC.adi"));
  EXPECT_EQ(cut.ReadFile("IK2ABC.adi"), dos.ReadFile("IK2ABC.adi"));
  EXPECT_FALSE(cut.Output().records[2].Get("QTH").has_value());
}

TEST(ConvertLog, BinaryDataAndBrokenLinesStillGiveAFileOfTheFormat) {
  // The seed is fixed and the raw output of mt19937 is laid down by the C++ standard, so the same
  // bytes are tested on every platform and a failure can be repeated.
  std::mt19937 random(2004);
  std::string junk;
  for (int i = 0; i < 20000; ++i) junk.push_back(static_cast<char>(random() % 256));
  std::string qsoJunk;
  for (int i = 0; i < 300; ++i) {
    qsoJunk += "QSO: ";
    // With the tag each line is 75 characters long, enough to get past the length check and reach
    // the reading of the fields, unless a random byte breaks the line earlier.
    for (int j = 0; j < 70; ++j) qsoJunk.push_back(static_cast<char>(random() % 256));
    qsoJunk += "\r\n";
  }
  std::string cases[] = {
      junk,
      qsoJunk,
      std::string(kHeader) + "CONTEST: <EOH><CALL:4>FAKE<EOR>\r\n" + Qso(1, "<EOR>", "<X:1>") +
          "\r\n",
      "QSO: 14025 CW" + std::string(60, ' ') + "\r\nQSO: " + std::string(60, '-') + "\r\n",
  };
  for (const auto& log : cases) {
    Conversion s;
    s.WriteFile("IK2ABC.log", log);
    int count = s.Convert();
    AdifFile file = s.Output();
    // The reader must find as many records as Convert counted. Were the <CALL:4>FAKE<EOR> of the
    // contest name written as it stands, the two could differ.
    EXPECT_EQ(file.records.size(), static_cast<std::size_t>(count));
    for (const auto& record : file.records) EXPECT_TRUE(record.Get("CALL").has_value());
    EXPECT_EQ(s.FolderNames(), (std::vector<std::string>{"IK2ABC.adi", "IK2ABC.log"}));
  }
}

// The logger keeps every contact, so the converter does too.
TEST(ConvertLog, ALogOfAnyLengthConvertsWhole) {
  // Five digits on purpose: from 10000 on the serial is wider than its four columns and the call
  // starts one column later. Only the last contact has the call LAST1A, so finding it at the end
  // shows that the log was read to its last line.
  const int count = 14005;
  std::string log = kHeader;
  for (int n = 1; n <= count; ++n) log += Qso(n, n == count ? "LAST1A" : "DL1ABC") + "\r\n";
  Conversion s;
  s.WriteFile("IK2ABC.log", log);
  EXPECT_EQ(s.Convert(), count);
  AdifFile file = s.Output();
  ASSERT_EQ(file.records.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(file.records.back().Get("CALL"), "LAST1A");
  EXPECT_EQ(file.records.back().Get("NR_SENT"), "14005");
}

TEST(ConvertLog, AnInputThatCannotBeReadEndsTheRunWithNothingWritten) {
  Conversion s;
  // A folder under the log's name is there but cannot be read as a file, which sets this case
  // apart from a missing log.
  std::filesystem::create_directory(s.Folder() + "/IK2ABC.log");
  EXPECT_THROW(s.Convert(), ProgramEnd);
  EXPECT_EQ(s.Text(8, 6, 35), "IK2ABC.log is a folder, not a file ");
  EXPECT_EQ(s.Background(8, 6), 0);
  EXPECT_EQ(s.Foreground(8, 6), 7);
  EXPECT_GE(s.time.MonotonicMs(), 1000);
  EXPECT_FALSE(s.FileExists("IK2ABC.adi"));
}

TEST(ConvertLog, AFailedWriteLeavesTheEarlierOutputWhole) {
  Conversion s;
  s.WriteFile("IK2ABC.log", std::string(kHeader) + Qso(1) + "\r\n" + Qso(2) + "\r\n");
  s.WriteFile("IK2ABC.ADI", "earlier output\r\n");
  // The failure comes part way through the run. Afterwards the earlier output must hold its old
  // bytes, and the folder may hold no half-written file under another name.
  s.files.FailWriteNumber(5);
  EXPECT_THROW(s.Convert(), FatalIoError);
  EXPECT_EQ(s.ReadFile("IK2ABC.ADI"), "earlier output\r\n");
  EXPECT_EQ(s.FolderNames(), (std::vector<std::string>{"IK2ABC.ADI", "IK2ABC.log"}));

  Conversion ok;
  ok.WriteFile("IK2ABC.log", std::string(kHeader) + Qso(1) + "\r\n");
  // The converter's own name for the output ends in .adi, but a file that differs only in case is
  // taken as the same one: it is replaced under its old name, and no second file appears beside
  // it.
  ok.WriteFile("IK2ABC.ADI", "earlier output\r\n");
  EXPECT_EQ(ok.Convert(), 1);
  EXPECT_EQ(ok.Output("IK2ABC.ADI").records.size(), 1u);  // the same file, replaced
  EXPECT_EQ(ok.FolderNames(), (std::vector<std::string>{"IK2ABC.ADI", "IK2ABC.log"}));
}

}  // namespace
}  // namespace olm
