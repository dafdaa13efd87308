// The reference files shipped in data/, read as the program reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/linux/disk_files.h"
#include "refdata/dxcc.h"
#include "refdata/stations_database.h"
#include "scoring/worked_table.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

// The program on an empty working folder, with the shipped data behind it.
struct Shipped : test::Scenario {
  Shipped() : data(Folder(), DiskFiles::DefaultDataDirectory()), session(withData) {}
  DiskFiles data;
  Platform withData = PlatformWith(data, memory);
  Session session;
};

TEST(ShippedData, TheDxccListResolvesRealCalls) {
  Shipped s;
  LoadDxccList(s.session.platform, s.session.dxcc);
  const DxccTable& table = s.session.dxcc;
  ASSERT_GT(table.EntryCount(), 300u);
  EXPECT_EQ(s.speaker.Tones().size(), 0u);  // found: no alert
  struct Case {
    const char* call;
    const char* label;
    char continent;
  } cases[] = {
      {"K1ABC", "K", '4'},        {"W1AW", "K", '4'},    {"DL1ABC", "DL", '1'},
      {"G3ABC", "G", '1'},        {"F5ABC", "F", '1'},   {"JA1ABC", "JA", '2'},
      {"VK2ABC", "VK", '6'},      {"KH6AB", "KH6", '6'}, {"KL7AB", "KL", '4'},
      {"UR5ABC", "UR", '1'},      {"UN7AB", "UN", '2'},  {"EA8AB", "EA8", '3'},
      {"EA5ABC", "EA", '1'},      {"CT3AB", "CT3", '3'}, {"4U1ITU", "4U1I", '1'},
      {"ZS6AB", "ZS", '3'},       {"PY2AB", "PY", '5'},  {"LU1AB", "LU", '5'},
      {"9A1A", "9A", '1'},        {"OH0AB", "OH0", '1'}, {"DL1ABC/KH6", "KH6", '6'},
      {"EA8/DL1ABC", "EA8", '3'}, {"GM4ABC", "GM", '1'}, {"VE3ABC", "VE", '4'},
      {"KH9AE", "KH9", '6'},      {"AH9A", "KH9", '6'},  {"KH7KA", "KH7K", '6'},
  };
  for (const auto& c : cases) {
    Resolution r = ResolveCallSign(table, c.call, CallKind::WORKED_CALL);
    EXPECT_EQ(EntityLabel(table, r.entityIndex), c.label) << c.call;
    EXPECT_EQ(EntityContinent(table, r.entityIndex), c.continent) << c.call;
  }
  EXPECT_EQ(EntityLabel(table, ResolveCallSign(table, "DL1ABC/MM", CallKind::OWN_CALL).entityIndex),
            "GM");
}

// The prefix index against reading every line, as the resolver did: every
// prefix of one or two characters and the prefixes of the shipped stations.
TEST(ShippedData, ThePrefixIndexFindsWhatReadingEveryLineFinds) {
  Shipped s;
  LoadDxccList(s.session.platform, s.session.dxcc);
  LoadStationsDatabase(s.session.platform, s.session.dupes);
  const DxccTable& table = s.session.dxcc;
  constexpr std::size_t kWholeLine = 1000;  // past any line: every item is read
  std::vector<std::string> prefixes;
  const std::string symbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";
  for (char a : symbols) {
    prefixes.emplace_back(1, a);
    for (char b : symbols) prefixes.push_back(std::string{a, b});
  }
  for (const DupeEntry& e : std::as_const(s.session.dupes).Entries())
    prefixes.emplace_back(DeriveCallPrefix(e.Call()).View());
  std::size_t resolved = 0;
  for (const std::string& prefix : prefixes) {
    std::uint16_t indexed = FindEntityByPrefix(table, prefix);
    ASSERT_EQ(indexed, FindEntityByPrefix(table, prefix, kWholeLine)) << prefix;
    if (indexed != 0) ++resolved;
  }
  EXPECT_GT(resolved, prefixes.size() / 2);
}

TEST(ShippedData, EveryDxccLineIsWellFormed) {
  Shipped s;
  LoadDxccList(s.session.platform, s.session.dxcc);
  std::set<std::string> labels;
  for (std::size_t i = 6; i <= s.session.dxcc.EntryCount(); ++i) {
    const std::string& entry = s.session.dxcc.Entries()[i - 1];
    EXPECT_LE(entry.size(), 256u) << entry;
    EXPECT_NE(std::string("123456").find(entry[0]), std::string::npos) << entry;
    std::string label(EntityLabel(s.session.dxcc, i));
    EXPECT_GE(label.size(), 1u) << entry;
    EXPECT_LE(label.size(), 4u) << entry;
    EXPECT_TRUE(labels.insert(label).second) << "label twice: " << label;
    EXPECT_NE(entry.find(", "), std::string::npos) << "no name: " << entry;
  }
}

// The list is scanned first line first: an item behind a shorter (or the
// same) item of an earlier line never matches. Only the two that no order can
// help, as data/README.md explains, may be.
TEST(ShippedData, NoDxccItemIsShadowedByAnEarlierLine) {
  Shipped s;
  LoadDxccList(s.session.platform, s.session.dxcc);
  const DxccTable& table = s.session.dxcc;
  const std::set<std::pair<std::string, std::string>> kExceptions = {
      {"CE9", "CE9"},  // Antarctica's own label, a prefix of the South Shetland Islands too
      {"ZL50", "ZL"},  // New Zealand behind ZL5 of Antarctica, which must follow ZL
  };
  std::size_t items = 0;
  for (std::size_t index = 6; index <= table.EntryCount(); ++index) {
    std::string_view list = std::string_view(table.Entries()[index - 1]).substr(2);
    std::string_view label = EntityLabel(table, index);
    // The items as the scan reads them: up to an empty item or ", ", four characters each.
    while (!list.empty() && list[0] != ',' && list[0] != ' ') {
      std::size_t comma = list.find(',');
      std::string item(list.substr(0, std::min<std::size_t>(comma, 4)));
      list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
      ++items;
      std::uint16_t found = FindEntityByPrefix(table, item);
      if (found == index) continue;
      EXPECT_TRUE(kExceptions.count({item, std::string(label)}) > 0)
          << item << " of line " << index - 5 << " (" << label << ") is taken by line " << found - 5
          << " (" << EntityLabel(table, found) << ")";
    }
  }
  EXPECT_GT(items, 1000u);
}

TEST(ShippedData, TheStationsDatabaseIsReadWhole) {
  Shipped s;
  LoadStationsDatabase(s.session.platform, s.session.dupes);
  auto table = std::as_const(s.session.dupes).Entries();
  const std::vector<DupeEntry> entries(table.begin(), table.end());
  ASSERT_GE(entries.size(), 3500u);
  ASSERT_LE(entries.size(), kStationsDatabaseCapacity);
  std::size_t italian = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) {
      EXPECT_LE(entries[i - 1].View(), entries[i].View());
    }
    EXPECT_TRUE(entries[i].FromDatabase());
    if (entries[i].Key()[0] == 'I') ++italian;
  }
  EXPECT_GT(italian, 3000u);
}

// The dupe table against the plain sorted list it stands for: the shipped
// stations, then 100k contacts of new calls, repeats and database calls on
// several bands. Both must find the same dupes and hold the same entries in
// the same order.
TEST(ShippedData, TheDupeTableAnswersAsASortedListOverAHundredThousandContacts) {
  Shipped s;
  LoadStationsDatabase(s.session.platform, s.session.dupes);
  auto loaded = std::as_const(s.session.dupes).Entries();
  std::vector<DupeEntry> list(loaded.begin(), loaded.end());
  auto byKey = [](const DupeEntry& a, const DupeEntry& b) { return a.Key() < b.Key(); };
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  std::vector<std::string> logged;
  for (int n = 0; n < 100000; ++n) {
    std::string call;
    std::uint32_t kind = next(10);
    if (kind < 2 && !logged.empty()) {
      call = logged[next(static_cast<std::uint32_t>(logged.size()))];
    } else if (kind < 4) {
      call = std::string(list[next(static_cast<std::uint32_t>(list.size()))].Call());
    } else {
      call = std::string(1, static_cast<char>('A' + next(26))) + std::to_string(next(10)) +
             static_cast<char>('A' + next(26)) + static_cast<char>('A' + next(26));
      if (next(3) == 0) call += "/P";
    }
    logged.push_back(call);
    const int slot = 13 + static_cast<int>(next(6));
    DupeEntry probe = DupeEntry::ForCall(call);
    auto at = std::lower_bound(list.begin(), list.end(), probe, byKey);
    bool expected = false;
    if (at == list.end() || at->Key() != probe.Key()) {
      at = list.insert(std::upper_bound(list.begin(), list.end(), probe, byKey), probe);
    } else {
      expected = at->Worked(slot);
    }
    if (!expected) at->MarkWorked(slot);
    ASSERT_EQ(UpdateDupeTable(s.session.dupes, s.session.platform.memory, call, slot, std::nullopt),
              expected)
        << call << " at contact " << n;
  }
  auto table = std::as_const(s.session.dupes).Entries();
  const std::vector<DupeEntry> entries(table.begin(), table.end());
  ASSERT_EQ(entries.size(), list.size());
  for (std::size_t i = 0; i < list.size(); ++i) ASSERT_EQ(entries[i].View(), list[i].View()) << i;
  EXPECT_EQ(s.session.dupes.Nth(list.size() / 2).View(), list[list.size() / 2].View());
}

TEST(ShippedData, TheMessagesFileHasFourteenMessages) {
  DiskFiles data(DiskFiles::DefaultDataDirectory(), "");
  auto reader = data.OpenRead("Texts.lst");
  ASSERT_NE(reader, nullptr);
  std::string line;
  for (int n = 1; n <= 14; ++n) {
    ASSERT_TRUE(reader->ReadLine(line));
    std::string counted = line.substr(0, 24);
    auto colon = counted.find(':');
    ASSERT_NE(colon, std::string::npos) << line;
    std::string message = counted.substr(colon + 1);
    message.erase(0, message.find_first_not_of(' '));
    EXPECT_FALSE(message.empty()) << n;
    EXPECT_LE(message.size(), 18u) << line;
    EXPECT_EQ(line.size(), counted.size()) << "longer than is read: " << line;
  }
}

}  // namespace
}  // namespace olm
