#include "platform/linux/nats_station_link.h"

#include <nats/nats.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/signals.h"
#include "platform/station_mailbox.h"

namespace olm {

namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

// Two pings missed mark a server that hangs as lost in about two seconds; a
// server that ends closes the socket and is lost at once.
constexpr int64_t kPingEveryMs = 1000;
constexpr int kPingsOut = 2;
constexpr int64_t kReconnectWaitMs = 500;
// A LAN server answers in a few milliseconds, TLS included; waited this long
// for each server, the end is never held up for long by one that hangs.
constexpr int64_t kConnectTimeoutMs = 1000;
constexpr int64_t kRequestWaitMs = 2000;
constexpr auto kRetryAfter = 1s;
// A refused login (or a credentials file or certificate that does not do) is
// tried again, in case it is mended, but seldom: a server counts failed logins.
constexpr auto kLoginRetryAfter = 5s;
// The servers drop a record whose id they have stored within this window. A
// record is published again when its acknowledgement was lost, at once when
// the connection is back; an hour covers a server restarted or a LAN cable
// put back, and costs the servers a few thousand ids. A repeat after longer
// is stored twice and dropped by its id above the link.
constexpr int64_t kDuplicateWindowNs = 3600LL * 1000 * 1000 * 1000;
// The consumer waits for the records it delivered to be kept on the local
// disk; it stops delivering this many ahead of the last one kept.
constexpr int64_t kMaxUnkept = 65536;
constexpr int64_t kHeartbeatNs = 5LL * 1000 * 1000 * 1000;
// The counter's numbers and the blocks' start here: the blocks are taken
// from the top, downwards, and the two never meet.
constexpr const char* kFirstTaken = "0";
constexpr const char* kFirstReserved = "10000";
// A number or block lost to another position's is asked for again after a
// pause of up to a millisecond, drawn afresh each time: positions asking in
// step would otherwise lose to each other in step. A position keeps losing
// only while the others keep taking numbers.
constexpr int kCounterAttempts = 1000;
constexpr int kMostPauseUs = 1000;

bool IsName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

// Where the station's things are on the servers.
struct Names {
  Names(const std::string& station, const std::string& position)
      : stream("OLM-" + station),
        subject("olm." + station + ".records"),
        consumer("OLM-" + station + "-" + position),
        bucket("OLM-" + station + "-serial"),
        counterStream("KV_" + bucket),
        taken("$KV." + bucket + ".taken"),
        reserved("$KV." + bucket + ".reserved"),
        client("OLM " + station + " " + position) {}
  std::string stream, subject, consumer, bucket, counterStream, taken, reserved, client;
};

struct Plan {
  NetworkSettings settings;
  std::string station;
  std::string credentialsPath;
  std::uint64_t keptUpTo = 0;
};

// Why no server took the connection. A credentials file is read at each
// connect: a library error then is most likely the file's.
std::string ConnectProblem(natsStatus status, const std::string& credentialsPath) {
  switch (status) {
    case NATS_CONNECTION_AUTH_FAILED:
      return std::string(kLoginRefused);
    case NATS_ERR:
      if (credentialsPath.empty()) return std::string(kNoServer);
      // Short: the top row shows them.
      return access(credentialsPath.c_str(), R_OK) == 0 ? "bad creds file" : "creds not read";
    case NATS_SSL_ERROR:
    case NATS_SECURE_CONNECTION_WANTED:
    case NATS_SECURE_CONNECTION_REQUIRED:
      return "TLS failed";
    default:
      return std::string(kNoServer);
  }
}

// Why the station's stream, consumer or counter could not be had.
std::string SetUpProblem(natsStatus status) {
  switch (status) {
    case NATS_NO_RESPONDERS:
      return "no JetStream";
    case NATS_NOT_PERMITTED:
      return "not allowed";
    case NATS_TIMEOUT:
      return "no answer";
    case NATS_CONNECTION_CLOSED:
    case NATS_CONNECTION_DISCONNECTED:
      return std::string(kNoServer);
    default:
      return "station stream refused";
  }
}

std::optional<long long> NumberOf(std::string_view view) {
  long long number = 0;
  auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), number);
  if (error != std::errc() || end != view.data() + view.size()) return std::nullopt;
  return number;
}

}  // namespace

struct NatsStationLink::Shared {
  StationMailbox mailbox;
  // The connection, for the end to close from its own thread: that wakes a
  // request the link's thread waits on. Held only to set or close it.
  std::mutex connectionMutex;
  natsConnection* connection = nullptr;
  bool ending = false;
};

namespace {

using Shared = std::shared_ptr<NatsStationLink::Shared>;

// What a callback of the library holds: the shared state, alive as long as
// the library may call. A connection's is freed by its closed callback, the
// last one; a subscription's by its completion.
struct ConnectionHold {
  Shared shared;
};
struct SubscriptionHold {
  Shared shared;
  int generation = 0;
};

StationMailbox& MailboxOf(void* closure) {
  return static_cast<ConnectionHold*>(closure)->shared->mailbox;
}

void OnDisconnected(natsConnection*, void* closure) {
  MailboxOf(closure).LinkLost(std::string(kNoServer));
}

void OnReconnected(natsConnection*, void* closure) {
  MailboxOf(closure).Report({.up = true});
}

void OnClosed(natsConnection*, void* closure) {
  MailboxOf(closure).Report({.closed = true});
  delete static_cast<ConnectionHold*>(closure);
}

void OnError(natsConnection*, natsSubscription*, natsStatus status, void* closure) {
  switch (status) {
    case NATS_CONNECTION_AUTH_FAILED:
      MailboxOf(closure).Report({.authFailed = true});
      break;
    // Records were dropped, or the consumer no longer delivers.
    case NATS_SLOW_CONSUMER:
    case NATS_MISSED_HEARTBEAT:
    case NATS_MISMATCH:
      MailboxOf(closure).Report({.refollow = true});
      break;
    default:
      break;
  }
}

void OnRecord(natsConnection*, natsSubscription*, natsMsg* message, void* closure) {
  auto* hold = static_cast<SubscriptionHold*>(closure);
  jsMsgMetaData* meta = nullptr;
  if (natsMsg_GetMetaData(&meta, message) == NATS_OK) {
    const char* id = nullptr;
    natsMsgHeader_Get(message, "Nats-Msg-Id", &id);
    const char* reply = natsMsg_GetReply(message);
    StationRecord record{id != nullptr ? id : "",
                         std::string(natsMsg_GetData(message),
                                     static_cast<std::size_t>(natsMsg_GetDataLength(message)))};
    Delivery delivery = hold->shared->mailbox.Offer(hold->generation, meta->Sequence.Stream,
                                                    std::move(record), reply ? reply : "");
    // Delivered again although kept: the acknowledgement was lost.
    if (delivery == Delivery::kRepeatKept) natsMsg_Ack(message, nullptr);
    jsMsgMetaData_Destroy(meta);
  }
  natsMsg_Destroy(message);
}

void OnSubscriptionComplete(void* closure) {
  delete static_cast<SubscriptionHold*>(closure);
}

// The link's side of one connection and what it holds.
class Connection {
 public:
  Connection(Shared shared, const Names& names, int replicas)
      : shared_(std::move(shared)), names_(names), replicas_(replicas) {}
  ~Connection() { Close(); }

  bool Open() const { return nc_ != nullptr; }
  bool Closed() const {
    return nc_ != nullptr && natsConnection_Status(nc_) == NATS_CONN_STATUS_CLOSED;
  }
  bool Up() const {
    return nc_ != nullptr && natsConnection_Status(nc_) == NATS_CONN_STATUS_CONNECTED;
  }
  bool LoginRefused() const {
    return nc_ != nullptr &&
           natsConnection_GetLastError(nc_, nullptr) == NATS_CONNECTION_AUTH_FAILED;
  }

  natsStatus Connect(natsOptions* options) {
    auto* hold = new ConnectionHold{shared_};
    natsOptions_SetDisconnectedCB(options, OnDisconnected, hold);
    natsOptions_SetReconnectedCB(options, OnReconnected, hold);
    natsOptions_SetClosedCB(options, OnClosed, hold);
    natsOptions_SetErrorHandler(options, OnError, hold);
    natsConnection* nc = nullptr;
    natsStatus status = natsConnection_Connect(&nc, options);
    if (status != NATS_OK) {
      delete hold;  // no callback comes for a connection never made
      return status;
    }
    std::lock_guard lock(shared_->connectionMutex);
    nc_ = shared_->connection = nc;
    if (shared_->ending) natsConnection_Close(nc);
    return NATS_OK;
  }

  void Close() {
    if (sub_ != nullptr) {
      natsSubscription_Unsubscribe(sub_);
      natsSubscription_Destroy(sub_);
      sub_ = nullptr;
    }
    if (js_ != nullptr) jsCtx_Destroy(js_);
    js_ = nullptr;
    if (nc_ == nullptr) return;
    {
      std::lock_guard lock(shared_->connectionMutex);
      shared_->connection = nullptr;
    }
    natsConnection_Close(nc_);
    natsConnection_Destroy(nc_);
    nc_ = nullptr;
  }

  // The stream, the counter and the arrivals; a problem, or empty.
  std::string SetUp() {
    natsStatus status = NATS_OK;
    if (js_ == nullptr) {
      jsOptions options;
      jsOptions_Init(&options);
      options.Wait = kRequestWaitMs;
      if ((status = natsConnection_JetStream(&js_, nc_, &options)) != NATS_OK)
        return SetUpProblem(status);
    }
    jsStreamConfig stream;
    jsStreamConfig_Init(&stream);
    stream.Name = names_.stream.c_str();
    const char* subjects[] = {names_.subject.c_str()};
    stream.Subjects = subjects;
    stream.SubjectsLen = 1;
    stream.Storage = js_FileStorage;
    stream.Replicas = replicas_;
    stream.Duplicates = kDuplicateWindowNs;
    // One made meanwhile by another position, or with other settings (by a
    // station that has grown), is used as it is.
    if ((status = js_AddStream(nullptr, js_, &stream, nullptr, nullptr)) != NATS_OK) {
      jsStreamInfo* info = nullptr;
      natsStatus found = js_GetStreamInfo(&info, js_, names_.stream.c_str(), nullptr, nullptr);
      jsStreamInfo_Destroy(info);
      if (found != NATS_OK) return SetUpProblem(status);
    }
    if (std::string problem = SetUpCounter(); !problem.empty()) return problem;
    return Follow();
  }

  // Arrivals anew: after the last record handed on, by the durable consumer
  // as it stands when it would deliver nothing later than that first, else
  // by one made again to deliver from there.
  std::string Follow() {
    if (sub_ != nullptr) {
      natsSubscription_Unsubscribe(sub_);
      natsSubscription_Destroy(sub_);
      sub_ = nullptr;
    }
    jsStreamInfo* info = nullptr;
    jsErrCode error = static_cast<jsErrCode>(0);
    natsStatus status = js_GetStreamInfo(&info, js_, names_.stream.c_str(), nullptr, &error);
    if (status != NATS_OK) return SetUpProblem(status);
    const std::uint64_t last = info->State.LastSeq;
    jsStreamInfo_Destroy(info);
    auto [generation, next] = shared_->mailbox.Refollow(last);

    jsConsumerInfo* consumer = nullptr;
    status = js_GetConsumerInfo(&consumer, js_, names_.stream.c_str(), names_.consumer.c_str(),
                                nullptr, &error);
    if (status != NATS_OK && status != NATS_NOT_FOUND) return SetUpProblem(status);
    bool keep = false;
    if (consumer != nullptr) {
      const jsConsumerConfig* config = consumer->Config;
      keep = config != nullptr && config->DeliverSubject != nullptr && !consumer->PushBound &&
             config->AckPolicy != js_AckNone && consumer->Delivered.Stream < next;
      jsConsumerInfo_Destroy(consumer);
      if (!keep)
        js_DeleteConsumer(js_, names_.stream.c_str(), names_.consumer.c_str(), nullptr, &error);
    }
    if (!keep) {
      char* inbox = nullptr;
      natsInbox_Create(&inbox);
      jsConsumerConfig config;
      jsConsumerConfig_Init(&config);
      config.Durable = names_.consumer.c_str();
      config.DeliverSubject = inbox;
      config.DeliverPolicy = js_DeliverByStartSequence;
      config.OptStartSeq = next;
      config.AckPolicy = js_AckAll;
      config.MaxAckPending = kMaxUnkept;
      config.FlowControl = true;
      config.Heartbeat = kHeartbeatNs;
      status = js_AddConsumer(nullptr, js_, names_.stream.c_str(), &config, nullptr, &error);
      natsInbox_Destroy(inbox);
      if (status != NATS_OK) return SetUpProblem(status);
    }
    jsSubOptions options;
    jsSubOptions_Init(&options);
    options.Stream = names_.stream.c_str();
    options.Consumer = names_.consumer.c_str();
    options.ManualAck = true;
    auto* hold = new SubscriptionHold{shared_, generation};
    status =
        js_Subscribe(&sub_, js_, names_.subject.c_str(), OnRecord, hold, nullptr, &options, &error);
    if (status != NATS_OK) {
      delete hold;
      sub_ = nullptr;
      return SetUpProblem(status);
    }
    // A subscription closed already may still be in its handler: its hold
    // is then left, rather than freed under it.
    natsSubscription_SetOnCompleteCB(sub_, OnSubscriptionComplete, hold);
    return "";
  }

  void Acknowledge(const std::string& token) {
    natsConnection_PublishString(nc_, token.c_str(), "+ACK");
  }

  // Published and acknowledged by a server, in order, until one is not.
  natsStatus PublishQueued() {
    while (std::optional<StationRecord> record = shared_->mailbox.NextToPublish()) {
      jsPubOptions options;
      jsPubOptions_Init(&options);
      options.MsgId = record->id.c_str();
      options.MaxWait = kRequestWaitMs;
      jsPubAck* ack = nullptr;
      jsErrCode error = static_cast<jsErrCode>(0);
      natsStatus status = js_Publish(&ack, js_, names_.subject.c_str(), record->body.data(),
                                     static_cast<int>(record->body.size()), &options, &error);
      jsPubAck_Destroy(ack);
      if (status != NATS_OK) return status;
      shared_->mailbox.Published();
    }
    return NATS_OK;
  }

  std::optional<int> TakeSerial() {
    for (int attempt = 0; attempt < kCounterAttempts; ++attempt) {
      std::optional<Counter> counter = ReadCounter();
      if (!counter || counter->taken + 1 >= counter->reserved) return std::nullopt;
      const long long number = counter->taken + 1;
      std::optional<bool> written = Write(names_.taken, number, counter->revision);
      if (!written) return std::nullopt;
      if (*written) return static_cast<int>(number);
      PauseAfterLosing();
    }
    return std::nullopt;
  }

  std::optional<SerialBlock> Reserve(int size) {
    for (int attempt = 0; attempt < kCounterAttempts; ++attempt) {
      std::optional<Counter> counter = ReadCounter();
      if (!counter || counter->reserved - size <= counter->taken) return std::nullopt;
      const long long first = counter->reserved - size;
      std::optional<bool> written = Write(names_.reserved, first, counter->revision);
      if (!written) return std::nullopt;
      if (*written)
        return SerialBlock{static_cast<int>(first), static_cast<int>(counter->reserved - 1)};
      PauseAfterLosing();
    }
    return std::nullopt;
  }

 private:
  struct Counter {
    long long taken = 0, reserved = 0;
    std::uint64_t revision = 0;  // the bucket's last: a change of either key since moves it
  };

  void PauseAfterLosing() {
    std::uniform_int_distribution<int> pause(0, kMostPauseUs);
    std::this_thread::sleep_for(std::chrono::microseconds(pause(jitter_)));
  }

  // The bucket, and its two keys where they are missing: another position
  // may make them at the same moment, and either one stands.
  std::string SetUpCounter() {
    kvStore* kv = nullptr;
    kvConfig config;
    kvConfig_Init(&config);
    config.Bucket = names_.bucket.c_str();
    config.History = 1;
    config.StorageType = js_FileStorage;
    config.Replicas = replicas_;
    // Made by two positions at once, the bucket is for a moment in neither's
    // reach: a second try finds it.
    natsStatus status = NATS_OK;
    for (int attempt = 0; attempt < 3; ++attempt) {
      if ((status = js_CreateKeyValue(&kv, js_, &config)) == NATS_OK) break;
      if ((status = js_KeyValue(&kv, js_, names_.bucket.c_str())) == NATS_OK) break;
    }
    kvStore_Destroy(kv);
    if (status != NATS_OK) return SetUpProblem(status);
    for (auto [subject, first] :
         {std::pair{&names_.taken, kFirstTaken}, std::pair{&names_.reserved, kFirstReserved}}) {
      jsPubOptions options;
      jsPubOptions_Init(&options);
      options.ExpectNoMessage = true;
      jsErrCode error = static_cast<jsErrCode>(0);
      status =
          js_Publish(nullptr, js_, subject->c_str(), first,
                     static_cast<int>(std::char_traits<char>::length(first)), &options, &error);
      if (status != NATS_OK && error != JSStreamWrongLastSequenceErr) return SetUpProblem(status);
    }
    return "";
  }

  // Read from the bucket's stream itself, not from a copy a server may hold
  // of it: in a cluster that one may be behind.
  std::optional<Counter> ReadCounter() {
    Counter counter;
    for (auto [subject, value] : {std::pair{&names_.taken, &counter.taken},
                                  std::pair{&names_.reserved, &counter.reserved}}) {
      natsMsg* message = nullptr;
      if (js_GetLastMsg(&message, js_, names_.counterStream.c_str(), subject->c_str(), nullptr,
                        nullptr) != NATS_OK)
        return std::nullopt;
      std::optional<long long> number = NumberOf(std::string_view(
          natsMsg_GetData(message), static_cast<std::size_t>(natsMsg_GetDataLength(message))));
      counter.revision = std::max(counter.revision, natsMsg_GetSequence(message));
      natsMsg_Destroy(message);
      if (!number) return std::nullopt;
      *value = *number;
    }
    return counter;
  }

  // Written only if neither key has changed since it was read: the two are
  // compared and set together, so a number and a block never meet. True when
  // written, false when it changed (to be read again), nothing on a failure.
  std::optional<bool> Write(const std::string& subject, long long number, std::uint64_t revision) {
    jsPubOptions options;
    jsPubOptions_Init(&options);
    options.ExpectLastSeq = revision;
    options.MaxWait = kRequestWaitMs;
    const std::string text = std::to_string(number);
    jsErrCode error = static_cast<jsErrCode>(0);
    natsStatus status = js_Publish(nullptr, js_, subject.c_str(), text.data(),
                                   static_cast<int>(text.size()), &options, &error);
    if (status == NATS_OK) return true;
    if (error == JSStreamWrongLastSequenceErr) return false;
    return std::nullopt;
  }

  Shared shared_;
  const Names& names_;
  int replicas_;
  natsConnection* nc_ = nullptr;
  jsCtx* js_ = nullptr;
  natsSubscription* sub_ = nullptr;
  // Only the moments of the retries are drawn: nothing a number depends on.
  std::minstd_rand jitter_{
      static_cast<std::minstd_rand::result_type>(steady_clock::now().time_since_epoch().count())};
};

// The servers and the login; the callbacks are set for each connection.
natsOptions* MakeOptions(const Plan& plan, const Names& names) {
  natsOptions* options = nullptr;
  if (natsOptions_Create(&options) != NATS_OK) return nullptr;
  std::vector<const char*> servers;
  for (const std::string& server : plan.settings.servers) servers.push_back(server.c_str());
  natsOptions_SetServers(options, servers.data(), static_cast<int>(servers.size()));
  natsOptions_SetName(options, names.client.c_str());
  natsOptions_SetTimeout(options, kConnectTimeoutMs);
  natsOptions_SetMaxReconnect(options, -1);
  natsOptions_SetReconnectWait(options, kReconnectWaitMs);
  natsOptions_SetPingInterval(options, kPingEveryMs);
  natsOptions_SetMaxPingsOut(options, kPingsOut);
  natsOptions_SetFailRequestsOnDisconnect(options, true);
  const NetworkSettings& s = plan.settings;
  if (!plan.credentialsPath.empty()) {
    natsOptions_SetUserCredentialsFromFiles(options, plan.credentialsPath.c_str(), nullptr);
  } else if (!s.user.empty()) {
    natsOptions_SetUserInfo(options, s.user.c_str(), s.password.c_str());
  } else if (!s.token.empty()) {
    natsOptions_SetToken(options, s.token.c_str());
  }
  return options;
}

void Run(Shared shared, Plan plan) {
  StationMailbox& mailbox = shared->mailbox;
  const Names names(plan.station, plan.settings.position);
  natsOptions* options = MakeOptions(plan, names);
  if (options == nullptr) {
    mailbox.Down("no network library");
    while (mailbox.WaitForWork(std::nullopt)) mailbox.TakeEvents();
    return;
  }
  mailbox.FollowFrom(plan.keptUpTo);
  Connection connection(shared, names, plan.settings.servers.size() >= 3 ? 3 : 1);
  auto connectAt = steady_clock::now();
  std::optional<steady_clock::time_point> pause = connectAt;
  bool serving = false;
  while (mailbox.WaitForWork(pause)) {
    pause.reset();
    LinkEvents events = mailbox.TakeEvents();
    if (events.down || events.up) serving = false;
    if (events.closed && connection.Closed()) {
      // The library gives a connection up when a server refuses the login.
      const bool refused = events.authFailed || connection.LoginRefused();
      connection.Close();
      serving = false;
      mailbox.Down(std::string(refused ? kLoginRefused : kNoServer));
      connectAt = steady_clock::now() + (refused ? kLoginRetryAfter : kRetryAfter);
    }
    if (!connection.Open()) {
      if (steady_clock::now() < connectAt) {
        pause = connectAt;
        continue;
      }
      if (natsStatus status = connection.Connect(options); status != NATS_OK) {
        const std::string problem = ConnectProblem(status, plan.credentialsPath);
        mailbox.Down(problem);
        connectAt = steady_clock::now() + (problem == kNoServer ? kRetryAfter : kLoginRetryAfter);
        pause = connectAt;
        continue;
      }
    }
    if (!serving) {
      // While the library reconnects, its callback brings the next turn.
      if (!connection.Up()) continue;
      if (std::string problem = connection.SetUp(); !problem.empty()) {
        mailbox.Down(problem);
        pause = steady_clock::now() + kRetryAfter;
        continue;
      }
      serving = mailbox.Serve();
      if (!serving) continue;
    } else if (events.refollow) {
      if (std::string problem = connection.Follow(); !problem.empty()) {
        serving = false;
        mailbox.Down(problem);
        pause = steady_clock::now() + kRetryAfter;
        continue;
      }
    }
    if (std::optional<std::string> token = mailbox.TakeAck()) connection.Acknowledge(*token);
    for (int n = mailbox.TakeSerialRequests(); n > 0; --n) {
      if (std::optional<int> number = connection.TakeSerial()) {
        mailbox.SerialTaken(*number);
      } else {
        mailbox.SerialRefused();
      }
    }
    for (int size : mailbox.TakeBlockRequests()) {
      if (std::optional<SerialBlock> block = connection.Reserve(size)) {
        mailbox.BlockReserved(*block);
      } else {
        mailbox.BlockRefused();
      }
    }
    if (natsStatus status = connection.PublishQueued(); status != NATS_OK) {
      // Nothing takes the station's subject: the stream is gone, made again.
      if (status == NATS_NO_RESPONDERS) {
        serving = false;
        mailbox.Down(SetUpProblem(status));
      }
      pause = steady_clock::now() + kRetryAfter;
    }
  }
  connection.Close();
  natsOptions_Destroy(options);
}

}  // namespace

NatsStationLink::NatsStationLink(Files& files)
    : files_(files), shared_(std::make_shared<Shared>()) {}

NatsStationLink::~NatsStationLink() {
  shared_->mailbox.WakeOnChange({});
  if (!thread_.joinable()) return;
  shared_->mailbox.Stop();
  {
    std::lock_guard lock(shared_->connectionMutex);
    shared_->ending = true;
    if (shared_->connection != nullptr) natsConnection_Close(shared_->connection);
  }
  thread_.join();
}

void NatsStationLink::Connect(const NetworkSettings& settings, std::string_view station,
                              std::uint64_t keptUpTo) {
  if (thread_.joinable() || !settings.Networked()) return;
  if (!IsName(station) || !IsName(settings.position)) {
    shared_->mailbox.Down(IsName(station) ? "bad position name" : "bad station name");
    return;
  }
  shared_->mailbox.Down("connecting");
  Plan plan{settings, std::string(station),
            settings.credentialsFile.empty() ? "" : files_.PathOf(settings.credentialsFile),
            keptUpTo};
  thread_ = ThreadWithoutSignals(Run, shared_, std::move(plan));
}

void NatsStationLink::Publish(const StationRecord& record) {
  shared_->mailbox.Publish(record);
}

StationNews NatsStationLink::TakeNews() {
  return shared_->mailbox.TakeNews();
}

void NatsStationLink::Kept(std::uint64_t sequence) {
  shared_->mailbox.Kept(sequence);
}

void NatsStationLink::RequestSerial() {
  shared_->mailbox.RequestSerial();
}

void NatsStationLink::ReserveBlock(int size) {
  shared_->mailbox.ReserveBlock(size);
}

void NatsStationLink::WakeOnChange(std::function<void()> wake) {
  shared_->mailbox.WakeOnChange(std::move(wake));
}

}  // namespace olm
