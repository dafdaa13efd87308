// The station link against a real nats-server: every wait is for the news
// itself, with a generous outer limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/linux/disk_files.h"
#include "platform/linux/nats_station_link.h"
#include "tests/support/nats_server.h"
#include "tests/support/news_watch.h"
#include "tests/support/temporary_folder.h"

namespace olm {
namespace {

using test::NatsServer;
using test::NewsWatch;
using test::StationSettings;

#define SKIP_WITHOUT_NATS_SERVER() \
  if (!NatsServer::Installed())    \
  GTEST_SKIP() << "nats-server is not installed (apt-get install nats-server)"

// A position of the station: its link and what it has told.
struct Position {
  Position(const NetworkSettings& settings, std::uint64_t keptUpTo = 0,
           const std::string& station = "TEST", const std::string& folder = ".")
      : files(folder), link(files), watch(link) {
    link.Connect(settings, station, keptUpTo);
  }
  DiskFiles files;
  NatsStationLink link;
  NewsWatch watch;
};

StationRecord Record(const std::string& id, const std::string& body = "") {
  return {id, body.empty() ? "body of " + id : body};
}

TEST(NatsStationLink, RecordsArriveInTheStreamsOrderAtEveryPositionItsOwnToo) {
  SKIP_WITHOUT_NATS_SERVER();
  NatsServer server;
  Position a(StationSettings({server.Url()}, "A")), b(StationSettings({server.Url()}, "B"));
  ASSERT_TRUE(a.watch.AwaitConnected(true)) << a.watch.state.problem;
  ASSERT_TRUE(b.watch.AwaitConnected(true)) << b.watch.state.problem;
  a.link.Publish(Record("A-1"));
  a.link.Publish(Record("A-2"));
  ASSERT_TRUE(a.watch.AwaitArrivals(2));
  b.link.Publish(Record("B-1"));
  for (Position* p : {&a, &b}) {
    ASSERT_TRUE(p->watch.AwaitArrivals(3));
    EXPECT_EQ(p->watch.Bodies(),
              (std::vector<std::string>{"body of A-1", "body of A-2", "body of B-1"}));
    EXPECT_EQ(p->watch.arrived[2].record.id, "B-1");
    EXPECT_TRUE(p->watch.Consecutive(1));
    EXPECT_TRUE(p->watch.Await([](const NewsWatch& w) { return w.state.unsent == 0; }));
  }
}

// The servers keep a record once, whichever position sends it again.
TEST(NatsStationLink, ARecordSentAgainIsKeptOnce) {
  SKIP_WITHOUT_NATS_SERVER();
  NatsServer server;
  Position a(StationSettings({server.Url()}, "A")), b(StationSettings({server.Url()}, "B"));
  a.link.Publish(Record("A-1", "first"));
  a.link.Publish(Record("A-1", "again"));
  ASSERT_TRUE(b.watch.AwaitArrivals(1));
  b.link.Publish(Record("A-1", "from B"));
  b.link.Publish(Record("B-1"));
  ASSERT_TRUE(a.watch.AwaitArrivals(2));
  ASSERT_TRUE(b.watch.AwaitArrivals(2));
  EXPECT_EQ(a.watch.Bodies(), (std::vector<std::string>{"first", "body of B-1"}));
  EXPECT_TRUE(a.watch.Consecutive(1));
  // A position that comes later finds the stream as it is.
  Position c(StationSettings({server.Url()}, "C"));
  ASSERT_TRUE(c.watch.AwaitArrivals(2));
  EXPECT_EQ(c.watch.Bodies(), a.watch.Bodies());
}

// The durable consumer of a position delivers what its disk has not kept:
// after the records kept, and from an earlier record when the disk says it
// kept less than the servers were told.
TEST(NatsStationLink, APositionIsGivenWhatItsDiskHasNotKept) {
  SKIP_WITHOUT_NATS_SERVER();
  NatsServer server;
  const NetworkSettings settings = StationSettings({server.Url()}, "A");
  {
    Position a(settings);
    for (int i = 1; i <= 5; ++i) a.link.Publish(Record("A-" + std::to_string(i)));
    ASSERT_TRUE(a.watch.AwaitArrivals(5));
    EXPECT_EQ(server.AwaitAckFloor("OLM-TEST-A", 0), 0u);
    a.link.Kept(3);
    EXPECT_EQ(server.AwaitAckFloor("OLM-TEST-A", 3), 3u);
    a.link.Kept(5);
    EXPECT_EQ(server.AwaitAckFloor("OLM-TEST-A", 5), 5u);
  }
  {
    // All kept: only what comes after.
    Position again(settings, 5);
    ASSERT_TRUE(again.watch.AwaitConnected(true));
    again.link.Publish(Record("A-6"));
    ASSERT_TRUE(again.watch.AwaitArrivals(1));
    EXPECT_EQ(again.watch.arrived[0].sequence, 6u);
    EXPECT_EQ(again.watch.Bodies(), std::vector<std::string>{"body of A-6"});
    again.link.Kept(4);  // fewer than the servers know of: no harm
  }
  {
    // The disk lost the last four: they come again, and nothing else.
    Position restored(settings, 2);
    ASSERT_TRUE(restored.watch.AwaitArrivals(4));
    EXPECT_TRUE(restored.watch.Consecutive(3));
    EXPECT_EQ(restored.watch.arrived.back().record.id, "A-6");
    restored.link.Kept(4);
  }
  // Kept up to 4 by the last: 5 and 6 again.
  Position later(settings, 4);
  ASSERT_TRUE(later.watch.AwaitArrivals(2));
  EXPECT_TRUE(later.watch.Consecutive(5));
}

// A server killed outright: the link says so at once, keeps what is published
// meanwhile, refuses serial numbers, and once the server is back every record
// arrives once, in order, at both positions.
TEST(NatsStationLink, AServerThatDiesLosesNothingOfWhatIsPublishedMeanwhile) {
  SKIP_WITHOUT_NATS_SERVER();
  NatsServer server;
  Position a(StationSettings({server.Url()}, "A")), b(StationSettings({server.Url()}, "B"));
  a.link.Publish(Record("A-1"));
  ASSERT_TRUE(b.watch.AwaitArrivals(1));
  ASSERT_TRUE(a.watch.Await([](const NewsWatch& w) { return w.state.unsent == 0; }));
  server.Kill();
  for (Position* p : {&a, &b}) {
    ASSERT_TRUE(p->watch.AwaitConnected(false));
    EXPECT_EQ(p->watch.state.problem, "no server");
  }
  a.link.Publish(Record("A-2"));
  a.link.Publish(Record("A-3"));
  b.link.Publish(Record("B-1"));
  a.link.RequestSerial();
  ASSERT_TRUE(a.watch.Await([](const NewsWatch& w) { return w.state.unsent == 2; }));
  ASSERT_TRUE(a.watch.Await([](const NewsWatch& w) { return w.serialsRefused == 1; }));
  EXPECT_TRUE(a.watch.serials.empty());
  server.Start();
  for (Position* p : {&a, &b}) {
    ASSERT_TRUE(p->watch.AwaitArrivals(4)) << p->watch.state.problem;
    EXPECT_TRUE(p->watch.Consecutive(1));
    EXPECT_TRUE(p->watch.Await([](const NewsWatch& w) { return w.state.unsent == 0; }));
    EXPECT_TRUE(p->watch.state.connected);
  }
  std::vector<std::string> fromA;
  for (const StoredRecord& r : b.watch.arrived)
    if (r.record.id.starts_with("A-")) fromA.push_back(r.record.id);
  EXPECT_EQ(fromA, (std::vector<std::string>{"A-1", "A-2", "A-3"}));
  // Nothing more comes: every record was stored once.
  Position c(StationSettings({server.Url()}, "C"));
  ASSERT_TRUE(c.watch.AwaitArrivals(4));
  a.link.Publish(Record("A-4"));
  ASSERT_TRUE(c.watch.AwaitArrivals(5));
  EXPECT_TRUE(c.watch.Consecutive(1));
  EXPECT_EQ(c.watch.arrived.back().record.id, "A-4");
}

// Servers that lost their store make the station's stream anew; its records
// are numbered from 1 again, and every position follows it from its start,
// also one whose disk kept more of the old stream than the new one holds.
TEST(NatsStationLink, AStreamMadeAnewIsFollowedFromItsStart) {
  SKIP_WITHOUT_NATS_SERVER();
  NatsServer server;
  Position a(StationSettings({server.Url()}, "A")), b(StationSettings({server.Url()}, "B"));
  for (int i = 1; i <= 3; ++i) a.link.Publish(Record("A-" + std::to_string(i)));
  ASSERT_TRUE(b.watch.AwaitArrivals(3));
  ASSERT_TRUE(a.watch.Await([](const NewsWatch& w) { return w.state.unsent == 0; }));
  b.link.Kept(3);
  server.Wipe();
  a.link.Publish(Record("A-4"));
  for (Position* p : {&a, &b}) {
    ASSERT_TRUE(p->watch.AwaitArrivals(4)) << p->watch.state.problem;
    EXPECT_EQ(p->watch.arrived[3].record.id, "A-4");
    EXPECT_EQ(p->watch.arrived[3].sequence, 1u);
  }
  Position c(StationSettings({server.Url()}, "C"), 3);
  ASSERT_TRUE(c.watch.AwaitArrivals(1));
  EXPECT_EQ(c.watch.arrived[0].record.id, "A-4");
}

// A server that hangs with its connections open is found out by its pings,
// and the end of a link does not wait for it.
TEST(NatsStationLink, AServerThatHangsIsLostByItsPingsAndHoldsNoEndUp) {
  SKIP_WITHOUT_NATS_SERVER();
  NatsServer server;
  auto a = std::make_unique<Position>(StationSettings({server.Url()}, "A"));
  ASSERT_TRUE(a->watch.AwaitConnected(true));
  server.Freeze();
  a->link.Publish(Record("A-1"));
  ASSERT_TRUE(a->watch.AwaitConnected(false));
  EXPECT_EQ(a->watch.state.problem, "no server");
  server.Thaw();
  ASSERT_TRUE(a->watch.AwaitArrivals(1)) << a->watch.state.problem;
  server.Freeze();
  a->link.Publish(Record("A-2"));  // its acknowledgement is waited for when the end comes
  const auto start = std::chrono::steady_clock::now();
  a.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  server.Thaw();
}

TEST(NatsStationLink, LoginsByPasswordAndTokenAndTheWrongOnesRefused) {
  SKIP_WITHOUT_NATS_SERVER();
  NatsServer withUsers(R"(authorization { users: [ { user: op1, password: "s3cret pass" } ] })");
  NatsServer withToken(R"(authorization { token: "t0ken" })");
  struct Case {
    NatsServer& server;
    std::string user, password, token;
    bool connects;
  } cases[] = {
      {withUsers, "op1", "s3cret pass", "", true},  {withUsers, "op1", "wrong", "", false},
      {withUsers, "op2", "s3cret pass", "", false}, {withUsers, "", "", "", false},
      {withToken, "", "", "t0ken", true},           {withToken, "", "", "t0ke", false},
  };
  for (const Case& c : cases) {
    NetworkSettings settings = StationSettings({c.server.Url()}, "A");
    settings.user = c.user;
    settings.password = c.password;
    settings.token = c.token;
    Position a(settings);
    const std::string login = c.user + "/" + c.password + "/" + c.token;
    if (c.connects) {
      EXPECT_TRUE(a.watch.AwaitConnected(true)) << login << ": " << a.watch.state.problem;
    } else {
      EXPECT_TRUE(a.watch.Await([](const NewsWatch& w) {
        return w.state.problem == kLoginRefused;
      })) << login
          << ": " << a.watch.state.problem;
      EXPECT_FALSE(a.watch.state.connected);
    }
  }
}

TEST(NatsStationLink, ACredentialsFileThatDoesNotDoIsTold) {
  SKIP_WITHOUT_NATS_SERVER();
  NatsServer server;
  test::TemporaryFolder folder;
  folder.Write("station.creds", "not a credentials file\n");
  NetworkSettings settings = StationSettings({server.Url()}, "A");
  settings.credentialsFile = "STATION.CREDS";  // the case the operator wrote it in
  Position a(settings, 0, "TEST", folder.path);
  EXPECT_TRUE(a.watch.Await([](const NewsWatch& w) {
    return w.state.problem == "bad creds file";
  })) << a.watch.state.problem;
  settings.credentialsFile = "gone.creds";  // since Network.txt was read
  Position b(settings, 0, "TEST", folder.path);
  EXPECT_TRUE(b.watch.Await([](const NewsWatch& w) {
    return w.state.problem == "creds not read";
  })) << b.watch.state.problem;
}

// Over TLS, the server's certificate is checked against the system's
// authorities (or those SSL_CERT_FILE names).
TEST(NatsStationLink, ATlsServerIsReachedWhenItsCertificateIsTrusted) {
  SKIP_WITHOUT_NATS_SERVER();
  std::string folder;
  bool made = false;
  NatsServer server(R"(tls { cert_file: "{folder}/server.pem", key_file: "{folder}/server.key" })",
                    "olm-test", 0, [&](const std::string& f) {
                      folder = f;
                      made = test::MakeTlsCertificates(f);
                    });
  if (!made) GTEST_SKIP() << "openssl is not installed";
  {
    Position untrusted(StationSettings({server.Url("tls")}, "A"));
    EXPECT_TRUE(untrusted.watch.Await([](const NewsWatch& w) {
      return w.state.problem == "TLS failed";
    })) << untrusted.watch.state.problem;
  }
  const char* before = std::getenv("SSL_CERT_FILE");
  const std::string systems = before != nullptr ? before : "";
  setenv("SSL_CERT_FILE", (folder + "/ca.pem").c_str(), 1);
  Position a(StationSettings({server.Url("tls")}, "A"));
  EXPECT_TRUE(a.watch.AwaitConnected(true)) << a.watch.state.problem;
  a.link.Publish(Record("A-1"));
  EXPECT_TRUE(a.watch.AwaitArrivals(1));
  if (before != nullptr) {
    setenv("SSL_CERT_FILE", systems.c_str(), 1);
  } else {
    unsetenv("SSL_CERT_FILE");
  }
}

TEST(NatsStationLink, AServerWithoutJetStreamIsTold) {
  SKIP_WITHOUT_NATS_SERVER();
  NatsServer server("jetstream: disabled");
  Position a(StationSettings({server.Url()}, "A"));
  EXPECT_TRUE(a.watch.Await([](const NewsWatch& w) { return w.state.problem == "no JetStream"; }))
      << a.watch.state.problem;
  a.link.RequestSerial();
  EXPECT_TRUE(a.watch.Await([](const NewsWatch& w) { return w.serialsRefused == 1; }));
}

TEST(NatsStationLink, ANameThatWouldChangeTheSubjectsConnectsNowhere) {
  SKIP_WITHOUT_NATS_SERVER();
  NatsServer server;
  Position wild(StationSettings({server.Url()}, "A"), 0, "TEST.>");
  EXPECT_TRUE(wild.watch.Await([](const NewsWatch& w) { return !w.state.problem.empty(); }));
  EXPECT_EQ(wild.watch.state.problem, "bad station name");
  Position a(StationSettings({server.Url()}, "A*"));
  EXPECT_TRUE(a.watch.Await([](const NewsWatch& w) { return !w.state.problem.empty(); }));
  EXPECT_EQ(a.watch.state.problem, "bad position name");
}

// Two positions taking numbers at once never share one; the blocks are taken
// from the top and never meet the counter, nor the counter them, also when
// a number and a block are asked for at the same moment.
TEST(NatsStationLink, SerialNumbersAndBlocksAreNeverGivenTwice) {
  SKIP_WITHOUT_NATS_SERVER();
  NatsServer server;
  Position a(StationSettings({server.Url()}, "A")), b(StationSettings({server.Url()}, "B"));
  ASSERT_TRUE(a.watch.AwaitConnected(true));
  ASSERT_TRUE(b.watch.AwaitConnected(true));
  for (int i = 0; i < 200; ++i) {
    a.link.RequestSerial();
    b.link.RequestSerial();
  }
  for (Position* p : {&a, &b})
    ASSERT_TRUE(p->watch.Await([](const NewsWatch& w) { return w.serials.size() == 200; }))
        << p->watch.serials.size() << " refused " << p->watch.serialsRefused;
  std::vector<int> all = a.watch.serials;
  all.insert(all.end(), b.watch.serials.begin(), b.watch.serials.end());
  std::sort(all.begin(), all.end());
  std::vector<int> expected(400);
  for (int i = 0; i < 400; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(all, expected);
  EXPECT_TRUE(std::is_sorted(a.watch.serials.begin(), a.watch.serials.end()));

  a.link.ReserveBlock(100);
  ASSERT_TRUE(a.watch.Await([](const NewsWatch& w) { return w.blocks.size() == 1; }));
  EXPECT_EQ(a.watch.blocks[0], (SerialBlock{9900, 9999}));
  b.link.ReserveBlock(9500);  // would meet 400, the last number taken
  b.link.ReserveBlock(9440);
  ASSERT_TRUE(b.watch.Await([](const NewsWatch& w) { return w.blocksRefused == 1; }));
  ASSERT_TRUE(b.watch.Await([](const NewsWatch& w) { return w.blocks.size() == 1; }));
  EXPECT_EQ(b.watch.blocks[0], (SerialBlock{460, 9899}));

  // 59 numbers are left, 401 to 459: asked for 40 and 40 blocks of one at
  // once, each goes once, and the counter stays below the blocks.
  for (int i = 0; i < 40; ++i) {
    a.link.RequestSerial();
    b.link.ReserveBlock(1);
  }
  ASSERT_TRUE(
      a.watch.Await([](const NewsWatch& w) { return w.serials.size() + w.serialsRefused == 240; }));
  ASSERT_TRUE(b.watch.Await(
      [](const NewsWatch& w) { return w.blocks.size() + w.blocksRefused == 41 + 1; }));
  std::set<int> given;
  int counted = 0;
  for (std::size_t i = 200; i < a.watch.serials.size(); ++i, ++counted)
    given.insert(a.watch.serials[i]);
  int highestSerial = *std::max_element(a.watch.serials.begin(), a.watch.serials.end());
  int lowestBlock = 10000;
  for (std::size_t i = 1; i < b.watch.blocks.size(); ++i, ++counted) {
    EXPECT_EQ(b.watch.blocks[i].first, b.watch.blocks[i].last);
    given.insert(b.watch.blocks[i].first);
    lowestBlock = std::min(lowestBlock, b.watch.blocks[i].first);
  }
  EXPECT_EQ(static_cast<int>(given.size()), counted);
  EXPECT_EQ(counted, 59);
  EXPECT_LT(highestSerial, lowestBlock);
  EXPECT_GE(*given.begin(), 401);
  EXPECT_LE(*given.rbegin(), 459);
}

// Three servers: the station's stream is kept on all of them, and a position
// goes on publishing and receiving when one of them dies.
TEST(NatsStationLink, AClusterGoesOnWhenOneServerDies) {
  SKIP_WITHOUT_NATS_SERVER();
  test::NatsCluster cluster;
  Position a(StationSettings(cluster.Urls(), "A")), b(StationSettings(cluster.Urls(), "B"));
  a.link.Publish(Record("A-1"));
  ASSERT_TRUE(b.watch.AwaitArrivals(1)) << b.watch.state.problem;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(cluster[i].Holds("OLM-TEST")) << i;
    EXPECT_TRUE(cluster[i].Holds("KV_OLM-TEST-serial")) << i;
  }
  cluster[0].Kill();
  a.link.Publish(Record("A-2"));
  b.link.Publish(Record("B-1"));
  for (Position* p : {&a, &b}) {
    ASSERT_TRUE(p->watch.AwaitArrivals(3)) << p->watch.state.problem;
    EXPECT_TRUE(p->watch.Consecutive(1));
  }
  // While the counter's bucket elects its new leader, a request may be
  // refused: the position asks again, as it would for the next contact.
  for (int refused = 0; a.watch.serials.empty() && refused < 20; ++refused) {
    ASSERT_TRUE(a.watch.AwaitConnected(true)) << a.watch.state.problem;
    a.link.RequestSerial();
    ASSERT_TRUE(a.watch.Await([refused](const NewsWatch& w) {
      return !w.serials.empty() || w.serialsRefused > refused;
    }));
  }
  ASSERT_EQ(a.watch.serials.size(), 1u);
  EXPECT_EQ(a.watch.serials[0], 1);
}

}  // namespace
}  // namespace olm
