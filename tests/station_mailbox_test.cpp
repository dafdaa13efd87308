// The station link's mailbox on its own: what reaches the main loop, and when
// it is woken for it.
#include "platform/station_mailbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace olm {
namespace {

StationRecord Record(int n) {
  return {"A-" + std::to_string(n), "record " + std::to_string(n)};
}

std::vector<std::uint64_t> Sequences(const StationNews& news) {
  std::vector<std::uint64_t> sequences;
  for (const StoredRecord& r : news.arrived) sequences.push_back(r.sequence);
  return sequences;
}

// Each record once and in the stream's order: repeats are dropped (and
// acknowledged again when kept), a gap is not passed over but followed anew
// from the record after the last one handed on, and what an old subscription
// brings after that is dropped.
TEST(StationMailbox, ArrivalsAreHandedOnOnceAndInOrder) {
  StationMailbox box;
  box.FollowFrom(2);  // the disk has kept 1 and 2
  auto [generation, next] = box.Refollow(10);
  EXPECT_EQ(next, 3u);
  struct Offer {
    std::uint64_t sequence;
    Delivery delivery;
  } offers[] = {
      {2, Delivery::kRepeatKept}, {3, Delivery::kTaken}, {4, Delivery::kTaken},
      {4, Delivery::kRepeat},     {6, Delivery::kGap},   {7, Delivery::kGap},
  };
  for (const Offer& o : offers)
    EXPECT_EQ(box.Offer(generation, o.sequence, Record(static_cast<int>(o.sequence)), "ack"),
              o.delivery)
        << o.sequence;
  EXPECT_TRUE(box.TakeEvents().refollow);
  EXPECT_FALSE(box.TakeEvents().refollow);  // told once
  auto [again, from] = box.Refollow(10);
  EXPECT_EQ(from, 5u);
  EXPECT_EQ(box.Offer(generation, 5, Record(5), "old"), Delivery::kStale);
  // A new subscription's first record may follow a gap the stream has.
  EXPECT_EQ(box.Offer(again, 6, Record(6), "ack"), Delivery::kTaken);
  EXPECT_EQ(box.Offer(again, 7, Record(7), "ack"), Delivery::kTaken);
  EXPECT_EQ(box.Offer(again, 9, Record(9), "ack"), Delivery::kGap);
  StationNews news = box.TakeNews();
  EXPECT_EQ(Sequences(news), (std::vector<std::uint64_t>{3, 4, 6, 7}));
  EXPECT_EQ(news.arrived[0].record.id, "A-3");
  EXPECT_EQ(news.arrived[0].record.body, "record 3");
}

// A stream holding fewer records than were handed on is a new one: followed
// from its start, and nothing of the old one's is acknowledged in it.
TEST(StationMailbox, AStreamShorterThanWhatWasKeptIsFollowedFromItsStart) {
  StationMailbox box;
  box.FollowFrom(500);
  auto [generation, next] = box.Refollow(3);
  EXPECT_EQ(next, 1u);
  EXPECT_EQ(box.Offer(generation, 1, Record(1), "t1"), Delivery::kTaken);
  EXPECT_EQ(box.TakeAck(), std::nullopt);
}

// The acknowledgement goes with the last record kept, once; the records
// after it wait for theirs.
TEST(StationMailbox, TheLastRecordKeptIsAcknowledgedForAllBeforeIt) {
  StationMailbox box;
  auto [generation, next] = box.Refollow(0);
  EXPECT_EQ(next, 1u);
  for (int n = 1; n <= 4; ++n) box.Offer(generation, n, Record(n), "t" + std::to_string(n));
  EXPECT_EQ(box.TakeAck(), std::nullopt);
  box.Kept(3);
  EXPECT_EQ(box.TakeAck(), "t3");
  EXPECT_EQ(box.TakeAck(), std::nullopt);
  box.Kept(2);  // behind: nothing
  EXPECT_EQ(box.TakeAck(), std::nullopt);
  box.Kept(9);
  EXPECT_EQ(box.TakeAck(), "t4");
  // Those of an old subscription are of no use to a new one.
  box.Offer(generation, 5, Record(5), "t5");
  auto [again, from] = box.Refollow(5);
  EXPECT_EQ(from, 6u);
  EXPECT_EQ(box.TakeAck(), std::nullopt);
  (void)again;
}

// Records wait in order until a server takes each; the state counts them.
TEST(StationMailbox, RecordsWaitInOrderUntilTaken) {
  StationMailbox box;
  box.Publish(Record(1));
  box.Publish(Record(2));
  std::optional<LinkState> state = box.TakeNews().state;
  ASSERT_TRUE(state);
  EXPECT_EQ(state->unsent, 2u);
  EXPECT_EQ(box.NextToPublish()->id, "A-1");
  EXPECT_EQ(box.NextToPublish()->id, "A-1");  // until taken
  box.Published();
  EXPECT_EQ(box.NextToPublish()->id, "A-2");
  box.Published();
  EXPECT_EQ(box.NextToPublish(), std::nullopt);
  EXPECT_EQ(box.TakeNews().state->unsent, 0u);
  EXPECT_TRUE(box.TakeNews().Empty());
}

// A request is answered only while connected; one made before, or open when
// the connection goes, is refused rather than answered later.
TEST(StationMailbox, RequestsAreRefusedWhileNotConnected) {
  StationMailbox box;
  box.RequestSerial();
  box.ReserveBlock(50);
  StationNews news = box.TakeNews();
  EXPECT_EQ(news.serialsRefused, 1);
  EXPECT_EQ(news.blocksRefused, 1);
  ASSERT_TRUE(box.Serve());
  box.RequestSerial();
  box.RequestSerial();
  box.ReserveBlock(50);
  box.ReserveBlock(0);  // no block at all
  EXPECT_EQ(box.TakeNews().blocksRefused, 1);
  box.LinkLost("no server");
  news = box.TakeNews();
  EXPECT_EQ(news.serialsRefused, 2);
  EXPECT_EQ(news.blocksRefused, 1);
  ASSERT_TRUE(news.state);
  EXPECT_EQ(*news.state, (LinkState{false, "no server", 0}));
  EXPECT_EQ(box.TakeSerialRequests(), 0);
  EXPECT_TRUE(box.TakeBlockRequests().empty());
  // Not connected again until the link has set up anew after its event.
  EXPECT_FALSE(box.Serve());
  EXPECT_TRUE(box.TakeEvents().down);
  EXPECT_TRUE(box.Serve());
  box.RequestSerial();
  box.ReserveBlock(10);
  EXPECT_EQ(box.TakeSerialRequests(), 1);
  EXPECT_EQ(box.TakeBlockRequests(), std::vector<int>{10});
  box.SerialTaken(7);
  box.BlockReserved({9990, 9999});
  news = box.TakeNews();
  EXPECT_EQ(news.serials, std::vector<int>{7});
  EXPECT_EQ(news.blocks, (std::vector<SerialBlock>{{9990, 9999}}));
  EXPECT_EQ(news.serialsRefused, 0);
}

// The main loop is woken when news comes to wait, not again for more until
// it has taken it, and never once the wake is taken back.
TEST(StationMailbox, TheMainLoopIsWokenOnceForNewsThatWaits) {
  StationMailbox box;
  int wakes = 0;
  box.WakeOnChange([&wakes] { ++wakes; });
  EXPECT_EQ(wakes, 0);  // nothing to tell before the link is asked to connect
  auto [generation, next] = box.Refollow(0);
  for (std::uint64_t n = next; n < 4; ++n)
    box.Offer(generation, n, Record(static_cast<int>(n)), "t");
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(box.TakeNews().arrived.size(), 3u);
  EXPECT_TRUE(box.Serve());
  EXPECT_EQ(wakes, 2);
  box.SerialTaken(1);
  EXPECT_EQ(wakes, 2);
  StationNews news = box.TakeNews();
  EXPECT_TRUE(news.state->connected);
  EXPECT_EQ(news.serials, std::vector<int>{1});
  box.Offer(generation, 4, Record(4), "t");
  EXPECT_EQ(wakes, 3);
  // Set while news waits, a wake is called at once.
  int later = 0;
  box.WakeOnChange([&later] { ++later; });
  EXPECT_EQ(later, 1);
  box.WakeOnChange({});
  box.TakeNews();
  box.Offer(generation, 5, Record(5), "t");
  EXPECT_EQ(later, 1);
}

// The link's thread waits for work only while it can do it, and for the end.
TEST(StationMailbox, TheLinkWaitsForWorkItCanDo) {
  StationMailbox box;
  const auto now = std::chrono::steady_clock::now();
  box.Publish(Record(1));
  // Not connected: the record is no work yet; the pause passes.
  EXPECT_TRUE(box.WaitForWork(now));
  ASSERT_TRUE(box.Serve());
  EXPECT_TRUE(box.WaitForWork(std::nullopt));  // returns at once: a record to publish
  box.Stop();
  EXPECT_FALSE(box.WaitForWork(std::nullopt));
  EXPECT_EQ(box.NextToPublish(), std::nullopt);  // nothing more is published after the end
}

}  // namespace
}  // namespace olm
