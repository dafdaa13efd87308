/*
 * Checks how a call sign becomes an entity number by way of a table of prefix lists, from reading
 * the list file to the window of bands still needed. An entity number is the 1-based place of an
 * entry in the table, and 0 means no match. The five built-in entries come first, so the first
 * list line is 6, and a change of order shifts the expected numbers. The earlier tests mostly
 * build a table in memory and call the resolving functions directly; the later ones run on a
 * Scenario with scripted keys, written files and a screen that is read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session_parts.h"
#include "entry/typed_call.h"
#include "platform/program_end.h"
#include "refdata/dxcc.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::Scenario;

// The built-in entries followed by these DXCC.lst lines, as LoadDxccList
// would store them.
DxccTable TableWith(const std::vector<std::string>& lines) {
  DxccTable table;
  // The order here fixes entities 1 to 5, which the expected values below use as bare numbers: 1
  // and 2 are the Italian entries, 3 to 5 the Russian ones.
  for (const char* entry : {"3 IG9,IH9,", "1 I,", "2 R9-0,", "1 R2F,", "1 R1-6,"}) table.Add(entry);
  for (std::string line : lines) {
    // The test for an empty line comes first because back() on an empty string is undefined. An
    // empty line turns into a lone comma and still takes a number, so the lines after it keep
    // their places.
    if (line.empty() || line.back() != ',') line += ',';
    table.Add(line);
  }
  return table;
}

// Entries 6.. of the resolution fixture.
const std::vector<std::string> kList = {
    "3 EA8, Canary Is.",       // 6
    "1 EA,EB, Spain",          // 7
    "1 DL,DA, Germany",        // 8
    "1 UR,UT,U5, Ukraine",     // 9
    "2 UN,UP, Kazakhstan",     // 10
    "6 R1AN, Antarctica",      // 11
    "1 GM,MM, Scotland",       // 12
    "4 KH6, Hawaii",           // 13
    "4 K,W,N, United States",  // 14
    "2 U7, (own-call test)",   // 15
};

// Calls in R or U go by their digit once the list has not claimed them: 7, 8, 9 and 0 give entity
// 3, 2 gives 4, the others and a call with no digit give 5. The list wins for R1AN, UR, U5 and UN,
// so UN7AB is 10 despite its 7, yet U7AB stays 3 although entry 15 lists U7. Italian calls are
// entity 2 with the flag set, while IG9 and IH9 are entity 1 without it; a bare "IH" lacks the 9
// and so falls to 2.
TEST(ResolveCall, ItalianRussianAndListRules) {
  DxccTable table = TableWith(kList);
  struct Case {
    const char* call;
    int entity;
    bool italian;
  } cases[] = {
      {"IH9ABC", 1, false},
      {"IG9X", 1, false},
      {"IT9ABC", 2, true},
      {"IK2ABC", 2, true},
      {"IS0ABC", 2, true},
      {"I9ABC", 2, true},
      {"IH", 2, true},
      {"RA9ABC", 3, false},
      {"RA0A", 3, false},
      {"R7AA", 3, false},
      {"R8AA", 3, false},
      {"UA2AA", 4, false},
      {"RA3AA", 5, false},
      {"UA1AA", 5, false},
      {"R1ANA", 11, false},
      {"R1BA", 5, false},
      {"RAEM", 5, false},
      {"UR5ABC", 9, false},
      {"U5AB", 9, false},
      {"UN7AB", 10, false},
      {"U7AB", 3, false},
      {"DL1ABC/IS0", 2, true},
      {"DL1ABC/QRP", 8, false},
      {"DL1ABC/MM", 8, false},
      {"DL1ABC/P", 8, false},
      {"DL1ABC/KH6", 13, false},
      {"EA8/DL1ABC", 6, false},
      {"EA8ABC", 6, false},
      {"EA5ABC", 7, false},
      {"DL1ABC/QRPP", 8, false},
      {"K1ABC", 14, false},
      {"KH6AB", 13, false},
      {"XX1AB", 0, false},
      {"A", 0, false},
      {"", 0, false},
      {"IK2ABC      ", 2, true},
      {"I           ", 0, false},
      {"DL1ABC/ea8", 8, false},
  };
  for (const auto& c : cases) {
    Resolution r = ResolveCallSign(table, c.call, CallKind::WORKED_CALL);
    EXPECT_EQ(r.entityIndex, c.entity) << c.call;
    EXPECT_EQ(r.isItalian, c.italian) << c.call;
  }
}

// A worked call is cut to its first four characters, slash included, where an own call is kept
// whole. A suffix replaces the call when it can be a prefix: IS0 does, P and QRP do not, and MM
// does so for the own call alone. In the last case eleven characters and the slash fill the 12
// that are read, so nothing is left of the suffix.
TEST(ResolveCall, SlashFormsPickThePrefix) {
  struct Case {
    const char* call;
    CallKind kind;
    const char* prefix;
  } cases[] = {
      {"DL1ABC", CallKind::WORKED_CALL, "DL1A"},
      {"DL1ABC", CallKind::OWN_CALL, "DL1ABC"},
      {"EA8/DL1ABC", CallKind::WORKED_CALL, "EA8/"},
      {"DL/G3ABC", CallKind::WORKED_CALL, "DL/G"},
      {"DL1ABC/IS0", CallKind::WORKED_CALL, "IS0"},
      {"DL1ABC/KH6", CallKind::OWN_CALL, "KH6"},
      {"DL1ABC/P", CallKind::WORKED_CALL, "DL1A"},
      {"DL1ABC/P", CallKind::OWN_CALL, "DL1ABC/P"},
      {"DL1ABC/MM", CallKind::WORKED_CALL, "DL1A"},
      {"DL1ABC/MM", CallKind::OWN_CALL, "MM"},
      {"DL1ABC/QRP", CallKind::OWN_CALL, "DL1ABC/QRP"},
      {"DL1ABC/ABCDE", CallKind::WORKED_CALL, "DL1A"},
      {"DL1ABC/AB-1", CallKind::WORKED_CALL, "AB"},
      {"DL1AB/", CallKind::WORKED_CALL, "DL1A"},
      {"DL1ABCDEFGH/IS0", CallKind::WORKED_CALL, "DL1A"},  // only 12 characters are read
  };
  for (const auto& c : cases)
    EXPECT_EQ(DeriveCallPrefix(c.call, c.kind).View(), c.prefix)
        << c.call << (c.kind == CallKind::OWN_CALL ? " own" : " worked");
}

TEST(ResolveOwnCall, FollowsItsOwnTable) {
  std::string longList = "9 ";
  // The items run from Q10 to Q35 at four characters each, so with the two leading characters ZZ
  // begins after 106, well past the 78 the own scan reads, while Q11 lies near the start and is
  // found by both scans.
  for (int i = 0; i < 26; ++i) longList += "Q" + std::to_string(10 + i) + ",";  // 104 characters
  std::vector<std::string> lines = kList;
  lines.push_back(longList + "ZZ,");  // 16
  DxccTable table = TableWith(lines);
  struct Case {
    const char* call;
    int worked;
    int own;
  } cases[] = {
      {"DL1ABC/MM", 8, 12},  // the own call resolves /MM through the list
      {"RA3ABC/8", 5, 3},    // the own digit rule reads the whole call
      {"R1BA", 5, 0},        // the own R1 goes to the list
      {"U7AB", 3, 15},       // and so does the own U7
      {"ZZ1A", 16, 0},       // the own scan reads 78 characters of a list
      {"Q11A", 16, 16},     {"IK2ABC", 2, 2},
  };
  // Each call is resolved both ways against the same table, so a difference between the two
  // numbers comes from the call kind alone.
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveCallSign(table, c.call, CallKind::WORKED_CALL).entityIndex, c.worked)
        << c.call;
    EXPECT_EQ(ResolveCallSign(table, c.call, CallKind::OWN_CALL).entityIndex, c.own) << c.call;
  }
}

TEST(ResolveOwnCall, SetsTheOwnStationValues) {
  Scenario s;
  Session& session = s.session();
  session.dxcc = TableWith(kList);
  auto& st = session.state;

  // The three calls share one session and their order matters: the '4' set here is what the call
  // without an entity must leave in place.
  st.contest.ownCall = "K1ABC";
  ResolveOwnCall(session.dxcc, session.state.contest);
  EXPECT_EQ(st.contest.ownEntityIndex, 14);
  EXPECT_FALSE(st.contest.ownIsItalian);
  EXPECT_EQ(st.contest.ownContinentCode, '4');

  st.contest.ownCall = "XX1XX";  // no entity: the continent stays
  ResolveOwnCall(session.dxcc, session.state.contest);
  EXPECT_EQ(st.contest.ownEntityIndex, 0);
  EXPECT_EQ(st.contest.ownContinentCode, '4');

  st.contest.ownCall = "IK2ABC";
  ResolveOwnCall(session.dxcc, session.state.contest);
  EXPECT_EQ(st.contest.ownEntityIndex, 2);
  EXPECT_TRUE(st.contest.ownIsItalian);
  EXPECT_EQ(st.contest.ownContinentCode, '1');
}

// An item matches when the prefix begins with it, so "K" takes KH6A if its line stands before the
// one with KH6. That is why a list must put the longer prefix first.
TEST(FindEntityByPrefix, ItemRules) {
  struct Case {
    std::vector<std::string> lines;
    const char* prefix;
    int entity;
  } cases[] = {
      {{"1 DL,DA, Germany"}, "DL1A", 6},
      {{"1 DL,DA, Germany"}, "DA0A", 6},
      {{"1 DL,DA, GERMANY"}, "GERM", 0},  // ", " ends the list
      {{"1 DL,DA,GERMANY"}, "GERM", 6},   // without the blank the word is an item, cut to 4
      {{"1 KH6XY,"}, "KH6X", 6},          // only 4 characters of an item count
      {{"1 DL,,DA,"}, "DA0A", 0},         // an empty item ends the list
      {{"1 ,DA,"}, "DA0A", 6},            // but an empty first item is only skipped
      {{"1 DL,DA"}, "DA0A", 6},           // no trailing comma: the same as with one
      {{"", "1 DL,"}, "DL1A", 7},         // an empty line never matches, yet counts
      {{"1"}, "1", 0},                    // nothing but a continent
      {{"4 K,", "4 KH6,"}, "KH6A", 6},    // the first match wins
      {{"4 KH6,", "4 K,"}, "KH6A", 6},
      {{"4 KH6,", "4 K,"}, "K1AB", 7},
      {{"1 DL,", "2 DA,DL,"}, "DL1A", 6},  // an item listed twice: the first line has it
      {{"1 DL\t,DA,"}, "DA0A", 6},         // a tab is just a character
  };
  for (const auto& c : cases) {
    // A new table for each case keeps its first line at entity 6 and its second at 7.
    DxccTable table = TableWith(c.lines);
    EXPECT_EQ(FindEntityByPrefix(table, c.prefix), c.entity)
        << (c.lines.empty() ? "" : c.lines.back()) << " / " << c.prefix;
    // Reading the whole of every line, as the own call's scan does, finds the same.
    EXPECT_EQ(FindEntityByPrefix(table, c.prefix, 1000), c.entity)
        << (c.lines.empty() ? "" : c.lines.back()) << " / " << c.prefix;
  }
}

TEST(EntityLabelAndContinent, ComeFromTheEntryText) {
  // With five built-ins and two lines the table ends at 7, so 8 asks for a label past the end and
  // gets an empty one, just as the empty line does. Entity 0 has a blank for its continent.
  DxccTable table = TableWith({"4 K,W,N, United States", ""});
  EXPECT_EQ(EntityLabel(table, 1), "IG9");
  EXPECT_EQ(EntityLabel(table, 3), "R9-0");
  EXPECT_EQ(EntityLabel(table, 6), "K");
  EXPECT_EQ(EntityContinent(table, 6), '4');
  EXPECT_EQ(EntityContinent(table, 3), '2');
  EXPECT_EQ(EntityLabel(table, 7), "");  // the empty line
  EXPECT_EQ(EntityLabel(table, 8), "");
  EXPECT_EQ(EntityContinent(table, 0), ' ');
}

// The list as the operator's DXCC.lst in the working folder.
struct ListFile : Scenario {
  void Load(const std::string& content) {
    // The file has to be in place before the load, which otherwise puts up its window and waits
    // for a key.
    WriteFile("DXCC.lst", content);
    LoadDxccList(session().platform, session().dxcc);
  }
  // These are 0-based, so entity n is found at n - 1.
  const std::vector<std::string>& entries() { return session().dxcc.Entries(); }
};

TEST(LoadDxccList, StoresEachLineWithItsCommaAfterTheBuiltIns) {
  ListFile s;
  // The line is 307 characters long; it is stored as its first 255 with a comma added, 256 in all.
  std::string longLine = "1 LONG," + std::string(300, 'X');
  // Six lines with mixed line ends, one of them empty, make 11 entries with the built-ins. A comma
  // already at the end is not doubled, and tabs and bytes outside ASCII are kept.
  s.Load("1 DL,DA, Germany\r\n4 K,W,\n\n2\tJA,\x81\x01,\r\n" + longLine + "\n4 KH6");
  ASSERT_EQ(s.entries().size(), 11u);
  EXPECT_EQ(s.entries()[0], "3 IG9,IH9,");
  EXPECT_EQ(s.entries()[4], "1 R1-6,");
  EXPECT_EQ(s.entries()[5], "1 DL,DA, Germany,");
  EXPECT_EQ(s.entries()[6], "4 K,W,");
  EXPECT_EQ(s.entries()[7], ",");
  EXPECT_EQ(s.entries()[8], "2\tJA,\x81\x01,");
  EXPECT_EQ(s.entries()[9], longLine.substr(0, 255) + ",");
  EXPECT_EQ(s.entries()[10], "4 KH6,");  // the last line has no line end
  EXPECT_EQ(s.speaker.Tones().size(), 0u);
}

TEST(LoadDxccList, TakesAtMost345Lines) {
  ListFile s;
  std::string content;
  // This writes 400 lines, P100 to P499. The 345 that fit end with P444, which is entity 5 + 345 =
  // 350, and P445 is no longer found.
  for (int i = 100; i < 500; ++i) content += "1 P" + std::to_string(i) + ",\r\n";
  s.Load(content);
  ASSERT_EQ(s.entries().size(), kDxccTableCapacity);
  EXPECT_EQ(s.entries().back(), "1 P444,");
  EXPECT_EQ(FindEntityByPrefix(s.session().dxcc, "P444"), 350);
  EXPECT_EQ(FindEntityByPrefix(s.session().dxcc, "P445"), 0);
}

TEST(LoadDxccList, AnEmptyFileLeavesTheBuiltIns) {
  ListFile s;
  s.Load("");
  EXPECT_EQ(s.entries().size(), 5u);
  // The place of the missing-file window is still blank: an empty file counts as found.
  EXPECT_EQ(s.Text(40, 5, 30), std::string(30, ' '));
}

TEST(LoadDxccList, AMissingFileIsToldAndTheOperatorMayGoOn) {
  Scenario s;
  // The key is queued before the load because the window waits for one.
  s.Keys("x");
  Session& session = s.session();
  LoadDxccList(session.platform, session.dxcc);
  EXPECT_EQ(session.dxcc.EntryCount(), 5u);
  EXPECT_EQ(s.speaker.Tones().size(), 6u);  // the alert
  EXPECT_EQ(s.Background(40, 5), 0);        // the pane is cleared to black afterwards
  EXPECT_EQ(s.Text(40, 5, 33), std::string(33, ' '));
  EXPECT_EQ(ResolveCallSign(session.dxcc, "IK2ABC", CallKind::WORKED_CALL).entityIndex, 2);
  EXPECT_EQ(ResolveCallSign(session.dxcc, "DL1ABC", CallKind::WORKED_CALL).entityIndex, 0);
}

TEST(LoadDxccList, TheMissingFileWindowShowsItsSixLines) {
  Scenario s;  // no key: the window waits
  // Running out of keys throws while the window is still up, which leaves its text and colours on
  // the screen to be read.
  EXPECT_THROW(LoadDxccList(s.session().platform, s.session().dxcc), test::ScriptEnded);
  EXPECT_EQ(s.Text(40, 5, 31), "  FILE \"DXCC.lst\" IS NOT FOUND ");
  EXPECT_EQ(s.Text(40, 6, 26), "     (needed for detecting");
  EXPECT_EQ(s.Text(40, 7, 29), "   QSO points and multipliers");
  EXPECT_EQ(s.Text(40, 8, 25), "       in OLM DX Contest)");
  EXPECT_EQ(s.Text(40, 9, 29), "    OK ?  Any key to continue");
  EXPECT_EQ(s.Text(40, 10, 33), "       or \"Alt+X\" to EXIT.       ");
  EXPECT_EQ(s.Background(40, 5), 1);
  EXPECT_EQ(s.Foreground(42, 5), 14);
  // The last row is 33 characters wide from column 40, so 72 is its last column and 73 is already
  // outside.
  EXPECT_EQ(s.Background(72, 10), 1);
  EXPECT_EQ(s.Background(73, 10), 0);

  Scenario quit;
  quit.Keys("{Alt+X}");
  EXPECT_THROW(LoadDxccList(quit.session().platform, quit.session().dxcc), ProgramEnd);
}

// The call resolved as if typed, with the window kept shown or not.
void ResolveTyped(Session& session, std::string_view call, bool show) {
  // The call and the flag are set first, since the resolving step works from the session.
  session.state.entry.callText = call;
  session.state.display.neededMultShown = show;
  ResolveTypedCall(TypedCallOf(session));
}

struct NeededBands : Scenario {
  NeededBands() { session().dxcc = TableWith(kList); }
  // A look at the title row is enough, because a shown window writes its heading there.
  bool Unchanged() { return Text(55, 19, 26) == std::string(26, ' '); }
};

TEST(ShowNeededBands, ListsTheBandsAnEntityIsStillNeededOn) {
  NeededBands s;
  Session& session = s.session();
  ResolveTyped(session, "DL1ABC", true);
  EXPECT_EQ(session.state.entry.entityIndex, 8);
  EXPECT_EQ(s.Text(55, 19, 26), "DL needed on:             ");
  EXPECT_EQ(s.Text(55, 20, 26), "1.8  3.5  7  14  21  28   ");
  EXPECT_EQ(s.Background(55, 19), session.Scheme(SchemeEntry::kCheckBackground));
  EXPECT_EQ(s.Foreground(55, 19), session.Scheme(SchemeEntry::kCheckText));
  // After drawing, the text attribute must be back to the entry colours, or later output would
  // take those of the window. The background is held to three bits and moved above the text
  // colour.
  EXPECT_EQ(session.crt.TextAttr(), ((session.Scheme(SchemeEntry::kEntryBackground) & 7) << 4) |
                                        session.Scheme(SchemeEntry::kEntryText));

  // Bands count from 1, so 1, 3 and 6 are 1.8, 7 and 28, which leaves 3.5, 14 and 21. The shorter
  // list is padded with blanks to wipe out the longer one drawn before.
  session.score.dxccWorked[8][1] = session.score.dxccWorked[8][3] = session.score.dxccWorked[8][6] =
      true;
  ResolveTyped(session, "DL1ABC", true);
  EXPECT_EQ(s.Text(55, 20, 26), "3.5  14  21               ");
}

TEST(ShowNeededBands, NoWindowWhenNothingIsNeededOrNotAsked) {
  struct Case {
    const char* call;
    bool show;
  } cases[] = {{"DL1ABC", true}, {"DL1ABC", false}, {"IK2ABC", true},
               {"IH9ABC", true}, {"D", true},       {"XX1AB", true}};
  for (const auto& c : cases) {
    // A new screen for each case, so that a window from an earlier one cannot be mistaken for its
    // own.
    NeededBands s;
    Session& session = s.session();
    // All six bands are marked for entity 8 alone. The two Italian calls still have every band
    // open and stay without a window because of their entity.
    for (int band = 1; band <= 6; ++band) session.score.dxccWorked[8][band] = true;
    ResolveTyped(session, c.call, c.show);
    EXPECT_TRUE(s.Unchanged()) << c.call;
  }
  NeededBands russia;  // the Russian built-ins do show it
  ResolveTyped(russia.session(), "UA9ABC", true);
  EXPECT_EQ(russia.Text(55, 19, 18), "R9-0 needed on:   ");
}

}  // namespace
}  // namespace olm
