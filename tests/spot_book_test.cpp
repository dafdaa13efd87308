// The spots kept for the band map: one entry for a call on a band and in a
// mode, its skimmers counted, aged out, bounded; and what the feed keeps of
// the rest.
#include "cluster/spot_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cluster/cluster_feed.h"

namespace olm {
namespace {

// The times handed to the book are in milliseconds.
constexpr std::int64_t kMinute = 60 * 1000;

// The defaults make an operator's spot that does not say its mode, which leaves the book to tell
// the mode from the frequency.
Spot SpotOf(std::string call, long long hertz, std::string spotter = "IK2XYZ",
            SpotSource source = SpotSource::kCluster, SpotMode mode = SpotMode::kUnsaid) {
  Spot spot;
  spot.call = std::move(call);
  spot.hertz = hertz;
  spot.spotter = std::move(spotter);
  spot.source = source;
  spot.mode = mode;
  spot.comment = "cq";
  return spot;
}

Spot Skimmed(std::string call, long long hertz, std::string skimmer) {
  return SpotOf(std::move(call), hertz, std::move(skimmer), SpotSource::kSkimmer, SpotMode::kCw);
}

// The calls are copied in the order the book lists them, so a comparison checks the order as well
// as the content.
std::vector<std::string> CallsOn(const SpotBook& book, Band band) {
  std::vector<std::string> calls;
  for (const KeptSpot* k : book.OnBand(band)) calls.push_back(k->call.Str());
  return calls;
}

// The spots lie up to 400 Hz to either side of the first, and the entry keeps that first
// frequency. EA5WU counts once though heard twice, and the operator's spot leaves the count at 2
// but renews the time and the spotter.
TEST(SpotBook, SkimmersOfOneCallNearOneFrequencyAreOneEntryThatCountsThem) {
  SpotBook book;
  EXPECT_TRUE(book.Take(Skimmed("DL1ABC", 14025000, "EA5WU"), 0));
  EXPECT_TRUE(book.Take(Skimmed("DL1ABC", 14025400, "W3LPL"), 1000));
  EXPECT_TRUE(book.Take(Skimmed("DL1ABC", 14024600, "EA5WU"), 2000));  // heard again
  EXPECT_TRUE(book.Take(SpotOf("DL1ABC", 14025100), 3000));  // an operator's spot joins them
  ASSERT_EQ(book.Size(), 1u);
  const KeptSpot& kept = *book.OnBand(Band::M20)[0];
  EXPECT_EQ(kept.skimmers, 2);
  EXPECT_EQ(kept.hertz, 14025000);  // where it was first heard
  EXPECT_EQ(kept.firstMs, 0);
  EXPECT_EQ(kept.lastMs, 3000);
  EXPECT_EQ(kept.spotter.Str(), "IK2XYZ");
  // More skimmers than are told apart: the count stops there.
  for (int i = 0; i < 40; ++i)
    book.Take(Skimmed("DL1ABC", 14025000, "SK" + std::to_string(i)), 4000);
  // The entry is fetched again here, not read through the earlier reference, since the book has
  // taken more spots in between. Forty new names after the first two would make 42 without the
  // limit.
  EXPECT_EQ(book.OnBand(Band::M20)[0]->skimmers, KeptSpot::kSkimmersTold);
}

TEST(SpotBook, ACallThatMovesIsHeardAnewAndAnotherModeIsAnotherEntry) {
  SpotBook book;
  book.Take(Skimmed("DL1ABC", 14025000, "EA5WU"), 0);
  book.Take(Skimmed("DL1ABC", 14025000, "W3LPL"), 0);
  // The move replaces the entry instead of adding one: the count falls from 2 to 1 and the first
  // time becomes 5000, because what was heard on the old frequency says nothing about the new one.
  book.Take(Skimmed("DL1ABC", 14031000, "EA5WU"), 5000);  // it moved 6 kHz
  ASSERT_EQ(book.Size(), 1u);
  EXPECT_EQ(book.OnBand(Band::M20)[0]->hertz, 14031000);
  EXPECT_EQ(book.OnBand(Band::M20)[0]->skimmers, 1);
  EXPECT_EQ(book.OnBand(Band::M20)[0]->firstMs, 5000);
  book.Take(SpotOf("DL1ABC", 14250000), 6000);  // the phone segment: SSB
  book.Take(SpotOf("DL1ABC", 7012000), 6000);   // another band
  EXPECT_EQ(book.Size(), 3u);
  // The SSB entry is second because the band is listed by frequency and 14250000 comes after
  // 14031000.
  EXPECT_EQ(book.OnBand(Band::M20)[1]->mode, Mode::SSB);
}

TEST(SpotBook, SpotsOffTheContestsBandsAndModesAreNotKept) {
  SpotBook book;
  EXPECT_FALSE(book.Take(SpotOf("DL1ABC", 10115000), 0));  // 30 m
  EXPECT_FALSE(book.Take(SpotOf("DL1ABC", 50100000), 0));  // 6 m
  // The frequency lies within the 20 m band, so it is the mode alone that has this spot refused.
  EXPECT_FALSE(
      book.Take(SpotOf("DL1ABC", 14074000, "EA5WU", SpotSource::kSkimmer, SpotMode::kOther), 0));
  EXPECT_EQ(book.Size(), 0u);
}

TEST(SpotBook, AnEntryNotHeardOfForItsAgeGoes) {
  SpotBook book;  // 30 minutes
  EXPECT_EQ(book.AgeMs(), 30 * kMinute);
  book.Take(SpotOf("DL1ABC", 14025000), 0);
  book.Take(SpotOf("F5ABC", 14030000), 10 * kMinute);
  book.Take(SpotOf("DL1ABC", 14025000), 20 * kMinute);  // heard again
  // Age counts from the last time heard. Just before minute 30, F5ABC is not yet 20 minutes old
  // and DL1ABC not yet 10, so nothing goes and the answer is false. At minute 40, F5ABC is exactly
  // 30 minutes old and goes, so the limit itself is already too old; DL1ABC, at 20, stays.
  EXPECT_FALSE(book.AgeOut(30 * kMinute - 1));
  EXPECT_TRUE(book.AgeOut(40 * kMinute));
  EXPECT_EQ(CallsOn(book, Band::M20), std::vector<std::string>{"DL1ABC"});
  SpotBook quick(15 * kMinute);
  quick.Take(SpotOf("DL1ABC", 14025000), 0);
  EXPECT_TRUE(quick.AgeOut(15 * kMinute));
  EXPECT_EQ(quick.Size(), 0u);
}

TEST(SpotBook, TheBookNeverHoldsMoreThanItsCapacityAndKeepsTheLatest) {
  // The index serves as call, frequency and time at once, so spot 96 is DL96A on 14096000 at 96
  // ms. Once four are held, each new spot pushes out the one heard longest ago.
  SpotBook book(30 * kMinute, 4);
  for (int i = 0; i < 100; ++i)
    book.Take(SpotOf("DL" + std::to_string(i) + "A", 14000000 + i * 1000), i);
  EXPECT_EQ(book.Size(), 4u);
  EXPECT_EQ(CallsOn(book, Band::M20),
            (std::vector<std::string>{"DL96A", "DL97A", "DL98A", "DL99A"}));
}

TEST(SpotBook, ABandIsListedByFrequency) {
  SpotBook book;
  book.Take(SpotOf("K1ABC", 14030000), 0);
  book.Take(SpotOf("F5ABC", 7010000), 0);
  book.Take(SpotOf("JA1ABC", 14010000), 0);
  book.Take(SpotOf("G3ABC", 14020000), 0);
  EXPECT_EQ(CallsOn(book, Band::M20), (std::vector<std::string>{"JA1ABC", "G3ABC", "K1ABC"}));
  EXPECT_EQ(CallsOn(book, Band::M40), std::vector<std::string>{"F5ABC"});
}

TEST(ClusterFeed, TheNewsIsKeptAsSpotsTextsAndStates) {
  ClusterFeed feed;
  feed.clusters = {{"rbn.example", "7000", "", ""}, {"dxc.example", "7300", "", ""}};
  ClusterNews news;
  // The number before each line is the position of its cluster in feed.clusters, and the states
  // below follow the same order. Two of the lines are spots; the remaining one is kept as text.
  news.lines = {{0, "DX de EA5WU-#:    7021.4  DL2IAD         CW    12 dB  23 WPM  CQ      1352Z"},
                {1, "To ALL de IK2XYZ: OLM this weekend"},
                {1, "DX de IK2XYZ:     14025.0  F5ABC        up 2             1352Z"}};
  news.states = {{ClusterPhase::kConnected, "", 0}, {ClusterPhase::kConnected, "", 0}};
  news.cut = 1;
  // The feed remembers the states it is given, and loggedIn tells of a change to connected, not of
  // being connected. That is why the same states, handed in again below, give false.
  FeedChange change = TakeClusterNews(feed, news, 1000);
  EXPECT_TRUE(change.spots && change.texts && change.states && change.loggedIn);
  EXPECT_EQ(feed.spots.Size(), 2u);
  EXPECT_EQ(feed.texts, std::deque<std::string>{"To ALL de IK2XYZ: OLM this weekend"});
  EXPECT_EQ(feed.cut, 1u);
  // The skimmers' feed takes no spots: the other one does.
  EXPECT_EQ(SpotTaker(feed), 1u);
  // Logged in already: no news of a login.
  EXPECT_FALSE(TakeClusterNews(feed, {{}, news.states, 0, 0}, 2000).loggedIn);
  for (int i = 0; i < 200; ++i)
    TakeClusterNews(feed, {{{1, "line " + std::to_string(i)}}, {}, 0, 0}, 3000);
  // With the first text, 201 have come in by now; the oldest are dropped, so the latest stays at
  // the back.
  EXPECT_EQ(feed.texts.size(), ClusterFeed::kTextsKept);
  EXPECT_EQ(feed.texts.back(), "line 199");
  // None logged in: none takes a spot.
  TakeClusterNews(
      feed, {{}, {{ClusterPhase::kWaiting, "closed", 0}, {ClusterPhase::kConnecting, "", 0}}, 0, 0},
      4000);
  EXPECT_FALSE(SpotTaker(feed));
}

}  // namespace
}  // namespace olm
