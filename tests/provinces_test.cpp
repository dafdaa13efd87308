/*
 * Tests the table of Italian province codes, the window that shows which of them are worked on the
 * current band, and the screen where the operator enters the exchange to send. The table has to be
 * built before lookups or the window use it, which the Provinces fixture does. SentExchange runs
 * the entry screen on scripted keys from a restored text and reports whether the screen was left,
 * with results read from the program state and the fake display.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/program_end.h"
#include "refdata/provinces.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::Scenario;

// Index order matters: a code takes three characters, two letters and a blank, so code i starts at
// 3 * (i - 1). Each piece but the last must therefore end in a blank, or the codes after it would
// shift.
const char* const kCodes =
    "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BZ CA CB CE CH CL CN CO CR CS CT CZ EN "
    "FE FG FI FC FO FR GE GO GR IM IS KR LC LE LI LO LT LU MC ME MI MN MO MS MT NA NO NU OR PA "
    "PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN "
    "TO TP TR TS TV UD VA VB VC VE VI VR VT VV";

// Indexes start at 1, which leaves 0 free to mean not found. FC keeps its place in the table, yet
// looking it up gives 0. A lookup needs the exact code: neither "M" nor "MIX" finds MI.
TEST(FindProvince, FindsEveryCodeButFcAtItsIndex) {
  Scenario s;
  BuildProvinceTable(s.session().provinces);
  const ProvinceTable& table = s.session().provinces;
  std::string codes = kCodes;
  for (int i = 1; i <= kProvinceCount; ++i) {
    std::string code = codes.substr(3 * (i - 1), 2);
    EXPECT_EQ(std::string(table.codes[i].data(), 2), code);
    EXPECT_EQ(FindProvince(table, code), code == "FC" ? 0 : i) << code;
  }
  for (const char* absent : {"FC", "PS", "ZZ", "AA", "", "M", "MIX"})
    EXPECT_EQ(FindProvince(table, absent), 0) << absent;
}

struct Provinces : Scenario {
  Provinces() { BuildProvinceTable(session().provinces); }
};

TEST(ShowProvincesWindow, AllCodesWhiteWhenNothingIsWorked) {
  Provinces s;
  ShowProvincesWindow(s.session().crt, s.session().state.contest.band, s.session().score,
                      s.session().provinces);
  EXPECT_EQ(s.Text(54, 2, 27), "  ITALIAN PROVINCEs on 14  ");
  EXPECT_EQ(s.Text(54, 3, 27), "  AG AL AN AO AP AQ AR AT  ");
  // Eight codes fill a row, so row 7 begins with the 33rd, FI. An "=" is expected in place of the
  // blank after FC.
  EXPECT_EQ(s.Text(56, 7, 24), "FI FC=FO FR GE GO GR IM ");
  EXPECT_EQ(s.Text(54, 15, 27), "  VA VB VC VE VI VR VT VV  ");
  // Thirteen rows of eight cover all 104 codes; the step of 3 lands on the first letter of each.
  for (int row = 3; row <= 15; ++row) {
    for (int x = 56; x <= 78; x += 3) {
      EXPECT_EQ(s.Foreground(x, row), 15) << x << "," << row;
      EXPECT_EQ(s.Background(x, row), 7);
    }
  }
  EXPECT_EQ(s.Foreground(54, 2), 1);
  // Background in the high four bits, foreground in the low ones: the window leaves its title
  // colours, 1 on 7, as the current attribute.
  EXPECT_EQ(s.session().crt.TextAttr(), (7 << 4) | 1);
}

TEST(ShowProvincesWindow, WorkedCodesOfTheCurrentBandInBlack) {
  Provinces s;
  Session& session = s.session();
  // The second index of provinceWorked is the band, 1 for 160 m and 2 for 80 m. MI must turn
  // black, while AG, worked only on the other band, stays white like ME beside MI.
  session.state.contest.band = Band::M160;
  session.score.provinceWorked[51][1] = true;  // MI on 160 m
  session.score.provinceWorked[1][2] = true;   // AG on 80 m only
  ShowProvincesWindow(session.crt, session.state.contest.band, session.score, session.provinces);
  EXPECT_EQ(s.Text(54, 2, 26), "  ITALIAN PROVINCEs on 1.8");
  EXPECT_EQ(s.Text(62, 9, 2), "MI");  // index 51: row 3 + 6, column 56 + 2 x 3
  EXPECT_EQ(s.Foreground(62, 9), 0);
  EXPECT_EQ(s.Foreground(59, 9), 15);
  EXPECT_EQ(s.Foreground(56, 3), 15);
}

// The sent-exchange screen for an Italian or another station, from a
// restored text.
struct SentExchange : Scenario {
  SentExchange(bool italian, const char* restored) {
    session().state.contest.ownIsItalian = italian;
    session().state.counters.sentExchange = restored;
  }
  // True when the screen was left; false when it still waits for keys.
  bool Run(std::string_view keys) {
    Keys(keys);
    // The screen returns only when it is left. If it still wants a key when the script runs out,
    // the fake keyboard throws ScriptEnded, which is what tells waiting from leaving. Other
    // exceptions pass through.
    try {
      RunSentExchangeScreen(session().crt, session().platform.keyboard, session().state.contest,
                            session().state.counters);
      return true;
    } catch (const test::ScriptEnded&) {
      return false;
    }
  }
  ProgramState& state() { return session().state; }
};

TEST(RunSentExchangeScreen, TheOfferedQuestionMarksGiveWayToTheFirstLetter) {
  SentExchange s(true, "??");
  EXPECT_FALSE(s.Run(""));
  EXPECT_EQ(s.Text(14, 20, 2), "??");
  SentExchange typed(true, "??");
  // One letter replaces both question marks, not just the first, and is raised to upper case.
  EXPECT_FALSE(typed.Run("m"));
  EXPECT_EQ(typed.Text(14, 20, 2), "M ");
}

// Zeros alone become 001, but leading zeros before another digit stay in the text: 0042 is sent as
// typed and counts as 42. Letters are ignored, a fifth digit is dropped, and the cursor stops at
// both ends of the text. In the longest case, 1234 loses its first digit (234), then its last
// (23), and the 9 goes in before the 3, giving 293.
TEST(RunSentExchangeScreen, SerialNumberRules) {
  struct Case {
    const char* restored;
    const char* keys;
    const char* sent;
    int number;
  } cases[] = {
      {"001", "{Enter}", "001", 1},
      {"", "0{Enter}", "001", 1},
      {"", "00{Enter}", "001", 1},
      {"", "000{Enter}", "001", 1},
      {"", "0000{Enter}", "001", 1},
      {"", "0042{Enter}", "0042", 42},
      {"", "12345{Enter}", "1234", 1234},
      {"", "a5B{Down}", "5", 5},
      {"12 A", "{Enter}", "12", 12},
      {"1234", "{Home}{Del}{End}{Backspace}{Left}9{Enter}", "293", 293},
      {"12", "{Home}{Right}{Right}{Right}{Right}5{Enter}", "125", 125},
      {"12", "{Home}{Left}7{Enter}", "712", 712},
      {"77", "{Esc}8{Enter}", "8", 8},
      {"??", "{Enter}", "001", 1},
  };
  for (const auto& c : cases) {
    SentExchange s(false, c.restored);
    ASSERT_TRUE(s.Run(c.keys)) << c.keys;
    EXPECT_EQ(s.state().counters.sentExchange, c.sent) << c.restored << " " << c.keys;
    EXPECT_EQ(s.state().counters.sentNumber, c.number) << c.restored << " " << c.keys;
    // The field is six wide: a blank, the text, and blanks up to the end, so "42" would leave
    // three after it.
    EXPECT_EQ(s.Text(13, 20, 6), (" " + std::string(c.sent)).append(5 - strlen(c.sent), ' '));
    // Once the screen is left, the field goes back to background 1 from the 4 it has during entry.
    EXPECT_EQ(s.Background(13, 20), 1);
  }
}

// Digits and a third letter are ignored, and small letters are raised. The province goes to both
// the sent exchange and the contest's own province, and the sent number is set to 1.
TEST(RunSentExchangeScreen, ProvinceRules) {
  struct Case {
    const char* restored;
    const char* keys;
    const char* province;
  } cases[] = {
      {"", "mi{Enter}", "MI"},
      {"", "m1i{Enter}", "MI"},
      {"", "MIX{Enter}", "MI"},
      {"RM", "{Down}", "RM"},
      {"RM", "{Backspace}{Backspace}to{Enter}", "TO"},
      {"M I", "{End}i{Enter}", "MI"},
      {"??", "{Enter}{Esc}mi{Enter}", "MI"},  // the "??" of a new call is not taken
      {"??", "mi{Enter}", "MI"},              // the first letter typed replaces it
  };
  for (const auto& c : cases) {
    SentExchange s(true, c.restored);
    ASSERT_TRUE(s.Run(c.keys)) << c.keys;
    EXPECT_EQ(s.state().counters.sentExchange, c.province) << c.keys;
    EXPECT_EQ(s.state().contest.ownProvince, c.province) << c.keys;
    EXPECT_EQ(s.state().counters.sentNumber, 1);
  }
}

// Only Enter and Down leave, and only with a complete text: two letters for a province, at least
// one digit for a number. Esc empties the field, so the Enter after it finds nothing to accept.
TEST(RunSentExchangeScreen, AnEmptyTextAndTabDoNotLeave) {
  struct Case {
    bool italian;
    const char* restored;
    const char* keys;
  } cases[] = {{true, "", "{Enter}{Down}{Tab}{Ctrl+Enter}"},
               {true, "??", "{Enter}{Down}"},  // no province yet
               {true, "", "m{Enter}"},         // half a province
               {false, "", "{Enter}"},
               {false, "", "5{Tab}"},
               {false, "", "5{Ctrl+Enter}"},
               {false, "", "5{Esc}{Enter}"}};
  for (const auto& c : cases) {
    SentExchange s(c.italian, c.restored);
    EXPECT_FALSE(s.Run(c.keys)) << c.keys;
  }
}

TEST(RunSentExchangeScreen, ShowsItsLabelAndField) {
  SentExchange italian(true, "MI");
  italian.Run("");
  EXPECT_EQ(italian.Text(4, 20, 15), "PROVINCE: MI   ");
  EXPECT_EQ(italian.Background(4, 20), 1);
  EXPECT_EQ(italian.Foreground(4, 20), 15);
  EXPECT_EQ(italian.Background(13, 20), 4);
  EXPECT_EQ(italian.Background(18, 20), 4);
  EXPECT_EQ(italian.Background(19, 20), 0);
  // The text starts at column 14, one past the field's edge, so two letters put the cursor at 16.
  // The three digits below would put it at 17, and {Left} brings it back to 16.
  EXPECT_EQ(italian.crt.CursorColumn(), 16);  // after the text
  EXPECT_EQ(italian.crt.CursorRow(), 20);

  SentExchange other(false, "007");
  other.Run("{Left}");
  EXPECT_EQ(other.Text(4, 20, 14), "SENT NR:  007 ");
  EXPECT_EQ(other.crt.CursorColumn(), 16);
}

TEST(RunSentExchangeScreen, AltXEndsTheProgram) {
  SentExchange s(false, "001");
  s.Keys("{Alt+X}");
  EXPECT_THROW(RunSentExchangeScreen(s.session().crt, s.session().platform.keyboard,
                                     s.session().state.contest, s.session().state.counters),
               ProgramEnd);
  // The entry row is already blank when the exception arrives.
  EXPECT_EQ(s.Row(20), std::string(80, ' '));
}

}  // namespace
}  // namespace olm
