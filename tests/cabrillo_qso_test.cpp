/*
 * Checks how one QSO line of a Cabrillo log becomes a contact record, and how its frequency field
 * gives a band and a text in megahertz. Tables of lines go through Parse, which supplies a contact
 * number, and several tests hand the result to ExpectRecord for comparison with a full Expected
 * row. LoggerLine builds fixed-width lines, while the other tables write their lines freely, so
 * that finding fields by their words is what gets tested. The last two tests call the frequency
 * functions on bare fields. The tests share no state, so they can run in any order.
 */
#include "adifconv/cabrillo_qso.h"

#include <gtest/gtest.h>

#include <string>

#include "adifconv/frequency.h"
#include "adifconv/qso_record.h"

namespace olm {
namespace {

// The rows fill this by position and all ten members have the same type, so two values in the
// wrong order still compile and show up only as a failing comparison. An empty string means that
// the field must come out empty, not that it goes unchecked.
struct Expected {
  const char* call;
  const char* date;
  const char* time;
  // Megahertz with three decimals, so 7025 in the line is expected as 7.025. It is empty together
  // with the band when the word is no kilohertz figure.
  const char* freq;
  const char* band;
  const char* mode;
  const char* rst;
  const char* sent;
  const char* rcvd;
  const char* qth;
};

// The default of 7 is what the expected "007" comes from in rows whose line has no sent exchange.
std::optional<QsoRecord> Parse(std::string_view line, int contactNumber = 7) {
  return ParseCabrilloQso(line, contactNumber);
}

void ExpectRecord(const std::optional<QsoRecord>& parsed, const Expected& e,
                  std::string_view line) {
  // ASSERT leaves only this helper, before the empty optional would be dereferenced. The caller's
  // loop goes on, so one refused line does not hide the results of the rows after it.
  ASSERT_TRUE(parsed.has_value()) << line;
  const QsoRecord& r = *parsed;
  EXPECT_EQ(r.call, e.call) << line;
  EXPECT_EQ(r.date, e.date) << line;
  EXPECT_EQ(r.time, e.time) << line;
  EXPECT_EQ(r.freq, e.freq) << line;
  EXPECT_EQ(r.band, e.band) << line;
  EXPECT_EQ(r.mode, e.mode) << line;
  EXPECT_EQ(r.rst, e.rst) << line;
  EXPECT_EQ(r.sent, e.sent) << line;
  EXPECT_EQ(r.rcvd, e.rcvd) << line;
  EXPECT_EQ(r.qth, e.qth) << line;
}

// A QSO line in the logger's own 90 columns.
std::string LoggerLine(std::string_view freq, std::string_view mode, std::string_view sent,
                       std::string_view call, std::string_view rcvd, std::string_view points,
                       std::string_view dxcc, std::string_view province) {
  // Fills with blanks up to the width, but also cuts a longer text, so a call of 13 characters
  // would lose its last one without any failure.
  auto pad = [](std::string_view text, std::size_t width) {
    std::string out(text);
    out.resize(width, ' ');
    return out;
  };
  // Both reports take four characters, which keeps the columns after them in place whatever the
  // mode is.
  std::string report = mode == "SB" ? "59  " : "599 ";
  std::string line = "QSO: " + std::string(freq) + " " + std::string(mode) + " 2004-05-01 2359 " +
                     pad("IK2ABC", 12) + "  " + report + pad(sent, 4) + "   " + pad(call, 12) +
                     "  " + report + pad(rcvd, 4) + "  " + pad(points, 2) + "  " + pad(dxcc, 4) +
                     " " + pad(province, 2);
  // The frequency and the mode are not padded, so this catches a caller who forgets the leading
  // blank: "7000" for " 7000" would give 89 columns. The padded fields cannot change the length.
  EXPECT_EQ(line.size(), 90u);
  return line;
}

// Fields are found by the order of words, not by column, and then normalised. In the row for 7025,
// the time "7" becomes "0007", the sent "1" becomes "001" and the received "0015" becomes "015". A
// received province fills both the exchange and the QTH. An unusable frequency costs only the
// frequency and the band; the contact is still returned.
TEST(ParseCabrilloQso, LinesOfAnyLayoutGiveTheirFields) {
  struct Case {
    std::string line;
    Expected e;
  } cases[] = {
      {"QSO: 14025 CW 2004-05-01 1234 IK2ABC        599 001    DL1ABC        599 015    0",
       {"DL1ABC", "20040501", "1234", "14.025", "20m", "CW", "599", "001", "015", ""}},
      {"QSO: 14025 CW 2004-05-01 1234 IK2ABC        599 001    I2XYZ         599 MI     0",
       {"I2XYZ", "20040501", "1234", "14.025", "20m", "CW", "599", "001", "MI", "MI"}},
      {"QSO: 14250 PH 2004-05-01 1234 IK2ABC        59  001    DL1ABC        59  015    0",
       {"DL1ABC", "20040501", "1234", "14.250", "20m", "SSB", "59", "001", "015", ""}},
      {"QSO: 14085 RY 2004-05-01 1234 IK2ABC        599 001    DL1ABC        599 015    0",
       {"DL1ABC", "20040501", "1234", "14.085", "20m", "RTTY", "599", "001", "015", ""}},
      // No sent exchange, no sent report: the contact's number is sent.
      {"QSO: 14025 CW 2004-05-01 1234 IK2ABC               DL1ABC        599 015    0",
       {"DL1ABC", "20040501", "1234", "14.025", "20m", "CW", "599", "007", "015", ""}},
      {"QSO: 7025 CW 2004-05-01 7 IK2ABC               599 1    DL1ABC       599 0015  0",
       {"DL1ABC", "20040501", "0007", "7.025", "40m", "CW", "599", "001", "015", ""}},
      {"QSO: 3525 CW 2004-05-01 0015 IK2ABC             599 12   DL1ABC       599 12    0",
       {"DL1ABC", "20040501", "0015", "3.525", "80m", "CW", "599", "012", "012", ""}},
      // Tabs, "*" and ">" separate words; a received province is raised to upper case.
      {"QSO:\t21025\tCW\t2004-05-01\t1234\tIK2ABC\t599\t001\t*I2XYZ\t599\tmi\t>0\t\t\t\t\t\t",
       {"I2XYZ", "20040501", "1234", "21.025", "15m", "CW", "599", "001", "MI", "MI"}},
      // A word after a serial number that starts with a letter is the QTH.
      {"QSO: 28025 CW 2004-05-01 1234 IK2ABC        599 001    DL1ABC        599 015 NRW  0",
       {"DL1ABC", "20040501", "1234", "28.025", "10m", "CW", "599", "001", "015", "NRW"}},
      // Words missing at the end leave their fields empty.
      {"QSO: 14025 CW 2004-05-01 1234 IK2ABC                      599 001 DL1ABC           ",
       {"DL1ABC", "20040501", "1234", "14.025", "20m", "CW", "599", "001", "", ""}},
      // Calls are written in upper case; a date may be written with "/".
      {"QSO: 14025 CW 2004/05/01 1234 IK2ABC        599 001    dl1abc/p      599 015    0",
       {"DL1ABC/P", "20040501", "1234", "14.025", "20m", "CW", "599", "001", "015", ""}},
      {"QSO: 14025 CW 20040501 1234 IK2ABC          599 001    dl1abc        599 015    0",
       {"DL1ABC", "20040501", "1234", "14.025", "20m", "CW", "599", "001", "015", ""}},
      // A band designator is no frequency.
      {"QSO: 144 CW 2004-05-01 1234 IK2ABC        599 001    DL1ABC        599 015    0      ",
       {"DL1ABC", "20040501", "1234", "", "", "CW", "599", "001", "015", ""}},
  };
  for (const auto& c : cases) ExpectRecord(Parse(c.line), c.e, c.line);
}

// Points, DXCC and province follow the received exchange here, and a word there that starts with a
// letter could pass for a QTH. The points " D" after "016" is such a word and must leave the QTH
// empty, just as the "DL" in the DXCC column must. With "XX ?" the exchange and the QTH are both
// "XX", and the question mark is dropped.
TEST(ParseCabrilloQso, TheLoggersOwnLinesKeepTheirScoringColumnsOut) {
  struct Case {
    std::string line;
    Expected e;
  } cases[] = {
      {LoggerLine("14000", "CW", "007", "DL1ABC", "015", " 3", "DL", ""),
       {"DL1ABC", "20040501", "2359", "14.000", "20m", "CW", "599", "007", "015", ""}},
      {LoggerLine(" 7000", "SB", "MI", "I2XYZ", "RM", "10", "", "RM"),
       {"I2XYZ", "20040501", "2359", "7.000", "40m", "SSB", "59", "MI", "RM", "RM"}},
      {LoggerLine(" 1800", "RY", "012", "I2XYZ", "XX ?", " 1", "", ""),
       {"I2XYZ", "20040501", "2359", "1.800", "160m", "RTTY", "599", "012", "XX", "XX"}},
      // A dupe after a rewrite carries " D" in its points column: no QTH.
      {LoggerLine("21000", "CW", "008", "DL1ABC", "016", " D", "", ""),
       {"DL1ABC", "20040501", "2359", "21.000", "15m", "CW", "599", "008", "016", ""}},
      {LoggerLine(" 3500", "CW", "009", "XX9XX", "017", " -", "", ""),
       {"XX9XX", "20040501", "2359", "3.500", "80m", "CW", "599", "009", "017", ""}},
  };
  for (const auto& c : cases) ExpectRecord(Parse(c.line), c.e, c.line);
}

// The report has to be dropped as a whole word, and once after each call. Cutting its digits off
// as a prefix would turn the exchange 590 into 0, and dropping every word equal to the report
// would lose an exchange of 59 or 599.
TEST(ParseCabrilloQso, ReportsAreSkippedOnlyAsTheWordsAfterTheCalls) {
  // Exchanges that begin with the report's digits, or equal it, stay whole.
  struct Case {
    const char* mode;
    // Written after both calls, so a row has the same report in both directions.
    const char* report;
    const char* sent;
    const char* rcvd;
  } cases[] = {
      {"PH", "59", "590", "015"},    {"PH", "59", "599", "059"},   {"PH", "59", "5901", "5999"},
      {"SB", "59", "001", "590"},    {"PH", "59", "59", "59"},     {"CW", "599", "599", "015"},
      {"CW", "599", "5990", "599"},  {"CW", "599", "001", "5999"}, {"RY", "599", "599", "599"},
      {"RY", "599", "5995", "0599"},
  };
  for (const auto& c : cases) {
    std::string line = "QSO: 14025 " + std::string(c.mode) + " 2004-05-01 1234 IK2ABC " + c.report +
                       " " + c.sent + " DL1ABC " + c.report + " " + c.rcvd +
                       "                     ";
    auto r = Parse(line);
    // Unlike the check in ExpectRecord, this one ends the whole test, so later rows are not tried
    // once a line is refused.
    ASSERT_TRUE(r.has_value()) << line;
    EXPECT_EQ(r->call, "DL1ABC") << line;
    auto normalised = [](std::string n) {
      // Repeats the expected normalising for this table: "59" becomes "059", "0599" becomes "599",
      // and "5901" stays as it is. It holds only for digits, since a two-letter province would
      // wrongly get a zero as well.
      return n.size() == 2 ? "0" + n : n.size() == 4 && n[0] == '0' ? n.substr(1) : n;
    };
    EXPECT_EQ(r->sent, normalised(c.sent)) << line;
    EXPECT_EQ(r->rcvd, normalised(c.rcvd)) << line;
    EXPECT_EQ(r->qth, "") << line;
  }
  // Without a sent exchange the report after the own call is still skipped.
  auto r = Parse("QSO: 14025 CW 2004-05-01 1234 IK2ABC 599 DL1ABC 599 599 0                   ");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->call, "DL1ABC");
  // The single word between the calls is taken as the report, which leaves no sent exchange, so
  // the default contact number is used. Of the two 599 after DL1ABC, the first is the report and
  // the second the exchange.
  EXPECT_EQ(r->sent, "007");
  EXPECT_EQ(r->rcvd, "599");
}

// A call needs both letters and a digit, so DLABC and 12345 fail, and so does DL1A.C for its dot.
// A date needs eight digits: 2004/5/1 and 04-05-01 have too few, 2004-05-011 has one too many, and
// dots are not accepted as separators the way "-" and "/" are.
TEST(ParseCabrilloQso, ALineWithoutACallOrAFullDateGivesNoContact) {
  const char* lines[] = {
      "QSO: 14025 CW 2004-05-01 1234 IK2ABC        599 001                          ",
      "QSO: 14025 CW 2004-05-01 1234 IK2ABC        599 001    <EOR>         599 015 0",
      "QSO: 14025 CW 2004-05-01 1234 IK2ABC        599 001    DLABC         599 015 0",
      "QSO: 14025 CW 2004-05-01 1234 IK2ABC        599 001    12345         599 015 0",
      "QSO: 14025 CW 2004-05-01 1234 IK2ABC        599 001    DL1A.C        599 015 0",
      "QSO: 14025 CW 2004/5/1 1234 IK2ABC          599 001    DL1ABC        599 015 0",
      "QSO: 14025 CW 04-05-01 1234 IK2ABC          599 001    DL1ABC        599 015 0",
      "QSO: 14025 CW 2004-05-011 1234 IK2ABC       599 001    DL1ABC        599 015 0",
      "QSO: 14025 CW 2004.05.01 1234 IK2ABC        599 001    DL1ABC        599 015 0",
      "QSO: 14025 CW 1234 IK2ABC                   599 001    DL1ABC        599 015 0",
      "QSO: 14025 CW                                                            ",
  };
  for (const char* line : lines) EXPECT_FALSE(Parse(line).has_value()) << line;
}

// P and S both mean SSB, the one mode here with the two-digit report. A word that is not
// recognised still gives a contact, with mode UNKNOWN and report 599. Case matters: "cw" is
// unknown, although calls and provinces are raised to upper case.
TEST(ParseCabrilloQso, TheModeWordsFirstLetterGivesModeAndReport) {
  struct Case {
    const char* word;
    const char* mode;
    const char* rst;
  } cases[] = {{"CW", "CW", "599"},     {"PH", "SSB", "59"},      {"SB", "SSB", "59"},
               {"RY", "RTTY", "599"},   {"FM", "UNKNOWN", "599"}, {"DG", "UNKNOWN", "599"},
               {"cw", "UNKNOWN", "599"}};
  for (const auto& c : cases) {
    std::string line = "QSO: 14025 " + std::string(c.word) +
                       " 2004-05-01 1234 IK2ABC        599 001    DL1ABC        599 015    0";
    auto r = Parse(line);
    ASSERT_TRUE(r.has_value()) << c.word;
    EXPECT_EQ(r->mode, c.mode) << c.word;
    EXPECT_EQ(r->rst, c.rst) << c.word;
  }
}

// The number is filled with zeros to three digits but never cut, so 1 gives "001" and 14000 stays
// whole.
TEST(ParseCabrilloQso, SentNumbersOfLinesWithoutOneAreTheContactNumber) {
  std::string line = "QSO: 14025 CW 2004-05-01 1234 IK2ABC        DL1ABC        599 015    0    ";
  EXPECT_EQ(Parse(line, 1)->sent, "001");
  EXPECT_EQ(Parse(line, 42)->sent, "042");
  EXPECT_EQ(Parse(line, 999)->sent, "999");
  EXPECT_EQ(Parse(line, 14000)->sent, "14000");
}

// Were dashes treated as blanks, "12-34" would split in two and shift every word after it.
// Deleting them gives 1234, and "2------" is left as the single digit 2, which is then padded to
// "002".
TEST(ParseCabrilloQso, DashesAreDeletedAndOnlyBlanksTabsStarsAndArrowsSeparateWords) {
  struct Case {
    std::string line;
    Expected e;
  } cases[] = {
      // A lone "-" is no word; one inside a word joins its parts.
      {"QSO: 14025 - CW 2004-05-01 12-34 IK2ABC - 599 0-01 - DL1-ABC 599 -015- - NR-W  ",
       {"DL1ABC", "20040501", "1234", "14.025", "20m", "CW", "599", "001", "015", "NRW"}},
      {"QSO: 14025 CW 20040501 7 IK2ABC 599 1 DL1ABC 599 2------          ",
       {"DL1ABC", "20040501", "0007", "14.025", "20m", "CW", "599", "001", "002", ""}},
  };
  for (const auto& c : cases) ExpectRecord(Parse(c.line), c.e, c.line);
}

// The field is read as whole kilohertz, and the upper edges such as 2000 and 7300 belong to their
// bands. A leading zero does no harm, but 10G must not be taken for 10 and some band found from
// it.
TEST(BandForFrequency, KilohertzOfEachBandAndNothingElse) {
  struct Case {
    const char* field;
    const char* band;
  } cases[] = {
      {"1800", "160m"},
      {"1830", "160m"},
      {"1999", "160m"},
      {"3500", "80m"},
      {"3799", "80m"},
      {"7000", "40m"},
      {"7199", "40m"},
      {"10100", "30m"},
      {"14000", "20m"},
      {"14350", "20m"},
      {"18068", "17m"},
      {"18100", "17m"},
      {"21000", "15m"},
      {"24890", "12m"},
      {"28000", "10m"},
      {"29600", "10m"},
      // Anywhere inside a contest band, to its edges.
      {"2000", "160m"},
      {"3950", "80m"},
      {"4000", "80m"},
      {"7300", "40m"},
      {"21450", "15m"},
      {"29700", "10m"},
      {"014025", "20m"},
      // Higher bands, designators and what is no number.
      {"50100", ""},
      {"144300", ""},
      {"144", ""},
      {"70", ""},
      {"10G", ""},
      {"24G", ""},
      {"1.8", ""},
      {"", ""},
      {"ABCDE", ""},
      {"999", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BandForFrequency(c.field), c.band) << c.field;
}

// A frequency is wider than a band: 50100 gives 50.100 here, though BandForFrequency has no band
// for it. The lower limit is 1000 inclusive, which keeps designators such as 144 out. Eight digits
// still pass, while the ten of 1234567890 are refused.
TEST(KilohertzFrequency, OnlyWholeNumbersFromOneMegahertzAreKilohertz) {
  struct Case {
    const char* field;
    const char* megahertz;  // nullptr: no frequency
  } cases[] = {
      {"14025", "14.025"},     {"1830", "1.830"},         {"7000", "7.000"},    {"50100", "50.100"},
      {"144300", "144.300"},   {"10368100", "10368.100"}, {"1000", "1.000"},    {"144", nullptr},
      {"50", nullptr},         {"1.2G", nullptr},         {"14025.5", nullptr}, {"", nullptr},
      {"1234567890", nullptr}, {"-14025", nullptr},       {"LIGHT", nullptr},
  };
  for (const auto& c : cases) {
    auto kilohertz = KilohertzFrequency(c.field);
    // The null case is split off first, because comparing a string with a null pointer is
    // undefined.
    if (c.megahertz == nullptr) {
      EXPECT_FALSE(kilohertz.has_value()) << c.field;
    } else {
      ASSERT_TRUE(kilohertz.has_value()) << c.field;
      EXPECT_EQ(MegahertzText(*kilohertz), c.megahertz);
    }
  }
}

}  // namespace
}  // namespace olm
