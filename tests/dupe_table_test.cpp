#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/dupe_table.h"

namespace olm {
namespace {

// Calls in a scattered order, so that every place of every block is taken and
// blocks are halved again and again.
TEST(DupeTable, EveryAddedCallIsTheEntryHandedBackAndIsFoundInOrder) {
  DupeTable table;
  std::set<std::string> calls;
  std::uint32_t seed = 7;
  for (int n = 0; n < 20000; ++n) {
    seed = seed * 1103515245u + 12345u;
    std::uint32_t r = seed >> 8;
    std::string call = std::string(1, static_cast<char>('A' + r % 26)) +
                       std::to_string(r / 26 % 10) + static_cast<char>('A' + r / 260 % 26) +
                       static_cast<char>('A' + r / 6760 % 26);
    auto [entry, added] = table.FindOrAdd(call);
    ASSERT_EQ(entry.Call(), call);
    ASSERT_EQ(added, calls.insert(call).second) << call;
    entry.MarkWorked(13);
  }
  ASSERT_EQ(table.StationCount(), calls.size());
  auto call = calls.begin();
  for (const DupeEntry& entry : std::as_const(table).Entries()) {
    ASSERT_EQ(entry.Call(), *call++);
    EXPECT_TRUE(entry.Worked(13));
  }
  EXPECT_EQ(table.Nth(calls.size() - 1).Call(), *calls.rbegin());
  EXPECT_EQ(table.Find("ZZZZZZ"), nullptr);
}

// A full block takes a new call at each of its places and is halved; the
// entry handed back is the new one, wherever it went.
TEST(DupeTable, AFullBlockTakesANewCallAtEveryPlace) {
  auto number = [](int n) {
    std::string digits = std::to_string(n);
    return "N" + std::string(4 - digits.size(), '0') + digits;
  };
  constexpr int kFull = static_cast<int>(DupeTable::kBlockMax);
  for (int place = 0; place <= kFull; ++place) {
    DupeTable table;
    for (int n = 0; n < kFull; ++n) table.FindOrAdd(number(2 * n + 1));
    std::string call = number(2 * place);
    auto [entry, added] = table.FindOrAdd(call);
    ASSERT_TRUE(added);
    entry.MarkWorked(13);
    ASSERT_NE(table.Find(call), nullptr) << place;
    EXPECT_TRUE(table.Find(call)->Worked(13)) << place;
    EXPECT_EQ(table.Nth(static_cast<std::size_t>(place)).Call(), call);
  }
}

// Entries added in a scattered order, many of one call, through many halvings:
// read back in the order of their calls, those of one call in the order they
// came, and the first of a call is the one found, before and after the read.
TEST(DupeTable, ScatteredEntriesOfOneCallKeepTheOrderTheyCameThroughEveryHalving) {
  DupeTable table;
  std::vector<std::pair<std::string, std::string>> added;  // call, its arrival as a province
  std::map<std::string, std::string> firstOfCall;
  std::uint32_t seed = 11;
  for (int n = 0; n < 6000; ++n) {
    seed = seed * 1103515245u + 12345u;
    std::string call = "K" + std::to_string(seed >> 8 & 0x3F);
    DupeEntry entry = DupeEntry::ForCall(call);
    std::string arrival{static_cast<char>('0' + n / 75 % 75), static_cast<char>('0' + n % 75)};
    entry.SetProvince(arrival);
    table.Add(entry);
    added.emplace_back(call, arrival);
    firstOfCall.emplace(call, arrival);
    ASSERT_EQ(table.Find(call)->Province(), firstOfCall[call]);
  }
  std::stable_sort(added.begin(), added.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  auto expected = added.begin();
  for (const DupeEntry& entry : std::as_const(table).Entries()) {
    ASSERT_EQ(entry.Call(), expected->first);
    ASSERT_EQ(entry.Province(), expected->second);
    ++expected;
  }
  EXPECT_EQ(expected, added.end());
  for (const auto& [call, arrival] : firstOfCall) EXPECT_EQ(table.Find(call)->Province(), arrival);
}

// Entries of one call stay in the order they came; the first is the one found.
TEST(DupeTable, EntriesOfOneCallKeepTheirOrderAndTheFirstIsFound) {
  DupeEntry first = DupeEntry::ForCall("IK2ABC");
  first.SetProvince("MI");
  DupeEntry second = DupeEntry::ForCall("IK2ABC");
  second.SetProvince("BG");
  DupeTable table{DupeEntry::ForCall("DL1ABC"), first, DupeEntry::ForCall("W1AW")};
  table.Add(second);
  ASSERT_NE(table.Find("IK2ABC"), nullptr);
  EXPECT_EQ(table.Find("IK2ABC")->Province(), "MI");
  EXPECT_EQ(table.Nth(2).Province(), "BG");
  EXPECT_EQ(table.EraseIf([](const DupeEntry& e) { return e.Province() == "MI"; }), 1u);
  EXPECT_EQ(table.Find("IK2ABC")->Province(), "BG");
  EXPECT_EQ(table.StationCount(), 3u);
}

}  // namespace
}  // namespace olm
