/*
 * Checks how OLM.DTA becomes the table of stations: which part of a line makes an entry, how
 * entries are ordered, and what is kept when the file is missing or the table or memory is full.
 * The loader's tests fill a Database, read the table back as plain strings and compare it with
 * whole 30-character texts, so a stray character anywhere in an entry fails them. The sort is also
 * tested alone, on a table made by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "entry/score_reset.h"
#include "refdata/stations_database.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::Scenario;

// OLM.DTA in the working folder, loaded.
struct Database : Scenario {
  explicit Database(std::size_t freeMemory = 512000) : Scenario(freeMemory) {}
  void Load(const std::string& content) {
    WriteFile("OLM.DTA", content);
    LoadStationsDatabase(session().platform, session().dupes);
  }
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    // Copied out as strings, so that a result compares directly with a literal list.
    for (const auto& e : std::as_const(session().dupes).Entries()) out.emplace_back(e.View());
    return out;
  }
};

// An entry from the database: call and province, the mark at 15.
std::string Entry(const std::string& call, const std::string& province = "  ") {
  // The call may have at most 10 characters, since 10 - size would wrap round for a longer one.
  // With a two-character province the text is 10 + 2 + 3 = 15 long, which puts the star at
  // position 15.
  std::string text = call + std::string(10 - call.size(), ' ') + province + "  *";
  return text + std::string(30 - text.size(), ' ');
}

TEST(StationsDatabase, LineRules) {
  struct Case {
    const char* line;
    std::vector<std::string> entries;
  } cases[] = {
      {"IK2ABC MI", {Entry("IK2ABC", "MI")}},
      {"IK2ABC MIX", {Entry("IK2ABC", "MI")}},
      {"IK2ABC M", {Entry("IK2ABC")}},
      {"IK2ABC 1-M2I", {Entry("IK2ABC", "MI")}},  // other characters are skipped
      {"IK2ABC    MI", {Entry("IK2ABC", "MI")}},  // MI ends at character 12
      {"IK2ABC     MI", {Entry("IK2ABC")}},       // I is character 13
      {"IK2ABC mi", {Entry("IK2ABC")}},           // only A-Z are letters
      {"DL1ABC MI", {Entry("DL1ABC")}},           // not Italian: no province
      {"IK2ABCDEFGH MI", {Entry("IK2ABCDEFG")}},  // 11 characters keep 10
      {"IK2ABCDEFGHIMI", {Entry("IK2ABCDEFG")}},  // no blank in 12: no province
      {"IK2ABC MI  extra text", {Entry("IK2ABC", "MI")}},
      {"IK2ABC\tMI", {Entry("IK2ABC\tMI")}},  // a tab is no blank
      {"\xC9K2ABC MI", {Entry("\xC9K2ABC")}},
      {"", {}},
      {"   IK2ABC MI", {}},
  };
  for (const auto& c : cases) {
    // A new Database for each line, so no entry of an earlier case is left in the table.
    Database s;
    s.Load(std::string(c.line) + "\r\n");
    EXPECT_EQ(s.Entries(), c.entries) << c.line;
  }
}

TEST(StationsDatabase, SortedWithShorterCallsFirstAndDuplicatesKept) {
  Database s;
  // LF and CR LF both have to end a line. A blank sorts before letters, so DL1AB comes ahead of
  // DL1ABC; digits sort before letters, so 9A1A is first; equal calls follow their province, MI
  // before RM.
  s.Load("OK1AB\nDL1ABC\r\nIK2ABC MI\nDL1AB\nDL1ABC\n9A1A\nIK2ABC RM\nK1ABC");  // no last line end
  EXPECT_EQ(s.Entries(),
            (std::vector<std::string>{Entry("9A1A"), Entry("DL1AB"), Entry("DL1ABC"),
                                      Entry("DL1ABC"), Entry("IK2ABC", "MI"), Entry("IK2ABC", "RM"),
                                      Entry("K1ABC"), Entry("OK1AB")}));
  EXPECT_EQ(s.session().dupes.StationCount(), 8u);
  // Each entry costs one block, the repeated DL1ABC included.
  EXPECT_EQ(s.memory.LargestFreeBlock(), 512000u - 8 * kDupeEntryBlock);
  EXPECT_EQ(s.Background(28, 12), 1);  // the reading pane is cleared to blue
  EXPECT_EQ(s.Text(28, 12, 27), std::string(27, ' '));
}

TEST(StationsDatabase, AnEmptyOrMissingFileGivesAnEmptyTable) {
  Database empty;
  empty.Load("");
  EXPECT_TRUE(empty.Entries().empty());

  Database missing;
  // Called directly, because Load() would create the file.
  LoadStationsDatabase(missing.session().platform, missing.session().dupes);
  EXPECT_TRUE(missing.Entries().empty());
  EXPECT_EQ(missing.Background(28, 12), 0);  // nothing is shown
}

TEST(StationsDatabase, SurplusLinesAreDropped) {
  std::string content;
  // The calls are equally long, so file order is also sorted order. W105999 is the 6000th line,
  // and finding it last shows that the 100 lines after it were dropped.
  for (int i = 0; i < 6100; ++i) content += "W" + std::to_string(100000 + i) + "\r\n";
  Database full;
  full.Load(content);
  // ASSERT stops the test here on a wrong size, before back() could be called on an empty vector.
  ASSERT_EQ(full.Entries().size(), kStationsDatabaseCapacity);
  EXPECT_EQ(full.Entries().back(), Entry("W105999"));

  // A block is taken only while more than 32 bytes are free.
  Database shortOfMemory(3 * kDupeEntryBlock);
  shortOfMemory.Load("K1A\nK1B\nK1C\nK1D\n");
  EXPECT_EQ(shortOfMemory.Entries(), (std::vector<std::string>{Entry("K1A"), Entry("K1B")}));
  EXPECT_EQ(shortOfMemory.memory.LargestFreeBlock(), kDupeEntryBlock);
}

TEST(StationsDatabase, EntriesKeepTheirCallAndProvinceThroughTheCounterReset) {
  Database s;
  s.Load("IK2ABC MI\nDL1ABC\n");
  // The entry is changed first, so the comparison below shows that the reset brings back the text
  // it had after loading.
  s.session().dupes.Find("DL1ABC")->MarkWorked(22);
  ResetScoreCounters({s.session().dupes, s.session().score}, s.session().platform.memory,
                     s.session().state.counters, s.session().state.display);
  EXPECT_EQ(s.Entries(), (std::vector<std::string>{Entry("DL1ABC"), Entry("IK2ABC", "MI")}));
}

TEST(SortStations, SortsOnlyTheRangeByWholeText) {
  std::vector<DupeEntry> table;
  for (const char* text : {"C", "B", "A", "E", "D"}) {
    DupeEntry e{};
    e.text.fill(' ');
    e.text[0] = text[0];
    table.push_back(e);
  }
  // Positions count from 1 and both ends belong to the range: of C B A E D only B A E are sorted,
  // giving C A B E D.
  SortStations(table, 2, 4);
  std::string order;
  for (const auto& e : table) order += e.text[0];
  EXPECT_EQ(order, "CABED");
  SortStations(table, 1, 5);
  order.clear();
  for (const auto& e : table) order += e.text[0];
  EXPECT_EQ(order, "ABCDE");
}

}  // namespace
}  // namespace olm
