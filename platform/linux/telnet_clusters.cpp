/*
 * Keeps telnet connections to a list of clusters on one background thread and trades lines and
 * states with the rest of the program through a mailbox. Each connection is a small state machine:
 * addresses are tried in turn, an open socket goes through a login conversation, and a failure
 * leads to a timed wait before the name is looked up again. One poll loop sleeps until a socket,
 * the eventfd or the earliest deadline needs attention, then hands queued lines and socket events
 * to the connections. A request to the thread changes the mailbox first and wakes the thread
 * second.
 */
#include "platform/linux/telnet_clusters.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/cluster_conversation.h"
#include "platform/linux/signals.h"

namespace olm {

namespace {

// What a node may have waiting to be sent to it: a few spots.
constexpr std::size_t kMostUnsent = 16384;

std::int64_t NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // The division drops the rest of a millisecond: 12 s and 345678901 ns give 12345.
  return std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1000000;
}

struct Resolved {
  sockaddr_storage address{};
  socklen_t length = 0;
  int family = 0;
};

// The addresses of a name; none when it cannot be looked up.
std::vector<Resolved> Resolve(const ClusterAddress& cluster) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type the same address would come back once for each type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  std::vector<Resolved> all;
  if (getaddrinfo(cluster.host.c_str(), cluster.port.c_str(), &hints, &found) != 0) return all;
  for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
    Resolved r;
    // Copied out, as freeaddrinfo releases the list; sockaddr_storage has room for an IPv4 or an
    // IPv6 address.
    std::copy_n(reinterpret_cast<const unsigned char*>(a->ai_addr), a->ai_addrlen,
                reinterpret_cast<unsigned char*>(&r.address));
    r.length = a->ai_addrlen;
    r.family = a->ai_family;
    all.push_back(r);
  }
  freeaddrinfo(found);
  return all;
}

// One cluster's connection, made, read, written and made again, on the
// clusters' thread alone.
class Connection {
 public:
  Connection(std::size_t index, ClusterAddress cluster, std::string login,
             const ClusterTiming& timing, ClusterMailbox& mailbox)
      : index_(index),
        cluster_(std::move(cluster)),
        login_(std::move(login)),
        timing_(timing),
        mailbox_(mailbox),
        delay_(timing.firstRetry) {}
  ~Connection() { Close(); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Start() {
    candidates_ = Resolve(cluster_);  // may wait on a name server
    next_ = 0;
    const std::int64_t now = NowMs();
    if (candidates_.empty()) {
      Fail(kClusterUnknownHost, now);
      return;
    }
    TryNext(now);
  }

  // What poll is to watch; -1 for nothing.
  pollfd Watch() const {
    // poll skips a negative descriptor, so the entry can stay in the list and keep fds[i + 1]
    // matched to connection i.
    if (fd_ < 0) return {-1, 0, 0};
    // A connect under way reports its end, good or bad, as writability. Afterwards POLLOUT is
    // asked for only with text left over: an idle socket is normally writable and would make poll
    // return at once, over and over.
    short events = phase_ == ClusterPhase::kConnecting ? POLLOUT : POLLIN;
    if (phase_ != ClusterPhase::kConnecting && !unsent_.empty()) events |= POLLOUT;
    return {fd_, events, 0};
  }

  // The next moment something is due without the socket's news.
  std::optional<std::int64_t> Due() const {
    switch (phase_) {
      case ClusterPhase::kConnecting:
      case ClusterPhase::kWaiting:
        return deadline_;
      case ClusterPhase::kLoggingIn:
        return talk_ ? talk_->LoggedInFrom() : std::nullopt;
      case ClusterPhase::kConnected:
        return std::nullopt;
    }
    return std::nullopt;
  }

  void Handle(short revents, std::int64_t now) {
    // Queue may have closed the socket earlier in the same pass, which makes the reported events
    // stale.
    if (fd_ >= 0 && revents != 0) {
      if (phase_ == ClusterPhase::kConnecting) {
        Opened(now);
      } else {
        if (revents & (POLLIN | POLLHUP | POLLERR)) Read(now);
        // Read may have failed and closed the socket, so it is checked again.
        if (fd_ >= 0 && (revents & POLLOUT)) Write(now);
      }
    }
    Tick(now);
  }

  void Tick(std::int64_t now) {
    if (phase_ == ClusterPhase::kWaiting && now >= deadline_) {
      Start();
    } else if (phase_ == ClusterPhase::kConnecting && now >= deadline_) {
      // This address took too long; the next one gets a full time limit of its own.
      Close();
      TryNext(now);
    } else if (phase_ == ClusterPhase::kLoggingIn && talk_) {
      std::optional<std::int64_t> from = talk_->LoggedInFrom();
      if (from && now >= *from) {
        loggedInAt_ = now;
        SetPhase(ClusterPhase::kConnected);
      }
    }
  }

  void Queue(const std::string& line, std::int64_t now) {
    // A line that does not fit is dropped whole rather than cut, and so is a line for a cluster
    // that is not logged in.
    if (phase_ != ClusterPhase::kConnected || unsent_.size() + line.size() > kMostUnsent) return;
    unsent_ += line + "\r\n";
    Write(now);
  }

 private:
  void TryNext(std::int64_t now) {
    while (next_ < candidates_.size()) {
      // next_ moves on before the attempt, so a failure found later, by Opened or by the deadline,
      // continues with the following address.
      const Resolved& r = candidates_[next_++];
      int s = socket(r.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (s < 0) continue;
      // A connect that succeeds at once takes the same road as one in progress: the socket is
      // writable, so the next poll leads to Opened.
      if (connect(s, reinterpret_cast<const sockaddr*>(&r.address), r.length) == 0 ||
          errno == EINPROGRESS) {
        fd_ = s;
        deadline_ = now + timing_.connectWithin.count();
        SetPhase(ClusterPhase::kConnecting);
        return;
      }
      close(s);
    }
    Fail(kClusterNoAnswer, now);
  }

  void Opened(std::int64_t now) {
    int error = 0;
    socklen_t length = sizeof error;
    // Writability does not tell success from failure; SO_ERROR holds the outcome of the connect.
    if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
      Close();
      TryNext(now);
      return;
    }
    int on = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(fd_, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    talk_.emplace(login_, cluster_.password, timing_.settle.count());
    SetPhase(ClusterPhase::kLoggingIn);
  }

  void Read(std::int64_t now) {
    char buffer[4096];
    ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) {
      Fail(kClusterClosed, now);
      return;
    }
    ClusterConversation::Heard heard = talk_->Hear({buffer, static_cast<std::size_t>(n)}, now);
    // Posted before the password check, so what the node said last still reaches the mailbox when
    // the connection is given up.
    mailbox_.Post(index_, std::move(heard.lines), heard.cut);
    if (talk_->PasswordMissing()) {
      Fail(kClusterNoPassword, now);
      return;
    }
    if (!heard.reply.empty()) {
      unsent_ += heard.reply;
      Write(now);
    }
  }

  void Write(std::int64_t now) {
    while (fd_ >= 0 && !unsent_.empty()) {
      // MSG_NOSIGNAL turns a write to a closed connection into an error here instead of a SIGPIPE,
      // whose default action ends the program.
      ssize_t n = send(fd_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      // The rest stays in unsent_, and Watch asks for POLLOUT until it is gone.
      if (n < 0 && errno == EAGAIN) return;
      if (n <= 0) {
        Fail(kClusterClosed, now);
        return;
      }
      unsent_.erase(0, static_cast<std::size_t>(n));
    }
  }

  void Fail(std::string_view why, std::int64_t now) {
    // Worked out before Close, which forgets the login time.
    const bool held = loggedInAt_ && now - *loggedInAt_ >= timing_.heldFor.count();
    Close();
    if (held) delay_ = timing_.firstRetry;
    deadline_ = now + delay_.count();
    // With the default timing, failures in a row wait 2, 4, 8, 16, 32, 64 and then 120 seconds, as
    // 128 is over the limit. After a connection that held, the wait is 2 again and the next one 4.
    delay_ = std::min(delay_ * 2, timing_.longestRetry);
    phase_ = ClusterPhase::kWaiting;
    mailbox_.PostState(index_, {ClusterPhase::kWaiting, std::string(why), deadline_});
  }

  // Does no harm with nothing open. It leaves phase_ alone, so a caller that goes on must follow
  // it with TryNext or set the phase itself, as Fail does.
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    talk_.reset();
    unsent_.clear();
    loggedInAt_.reset();
  }

  void SetPhase(ClusterPhase phase) {
    phase_ = phase;
    mailbox_.PostState(index_, {phase, "", 0});
  }

  std::size_t index_;
  ClusterAddress cluster_;
  std::string login_;
  const ClusterTiming& timing_;
  ClusterMailbox& mailbox_;
  std::chrono::milliseconds delay_;
  ClusterPhase phase_ = ClusterPhase::kWaiting;
  // While connecting, when to give up on this address; while waiting, when to start again. The
  // other phases do not look at it.
  std::int64_t deadline_ = 0;
  std::vector<Resolved> candidates_;
  std::size_t next_ = 0;
  int fd_ = -1;
  std::optional<ClusterConversation> talk_;
  std::optional<std::int64_t> loggedInAt_;
  std::string unsent_;
};

}  // namespace

TelnetClusters::Shared::Shared(ClusterTiming t) : timing(t) {
  wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd < 0) throw std::runtime_error("cannot make the clusters' wake-up channel");
}

// Runs when the last owner lets go, so a detached thread still has a valid descriptor.
TelnetClusters::Shared::~Shared() {
  close(wakeFd);
}

void TelnetClusters::Shared::WakeThread() {
  std::uint64_t one = 1;
  // A full counter already wakes the thread.
  if (write(wakeFd, &one, sizeof one) < 0) return;
}

TelnetClusters::TelnetClusters(ClusterTiming timing) : shared_(std::make_shared<Shared>(timing)) {}

TelnetClusters::~TelnetClusters() {
  // The callback is cleared first, as the thread may go on posting while this waits and after it
  // is detached.
  shared_->mailbox.WakeOnChange({});
  if (!thread_.joinable()) return;
  // Stopped before the wake: the other way round, the thread could use up the wake, find itself
  // not stopped and go back to sleep.
  shared_->mailbox.Stop();
  shared_->WakeThread();
  if (done_.wait_for(shared_->timing.endWait) == std::future_status::ready) {
    thread_.join();
  } else {
    thread_.detach();  // the program ends without waiting for a name server
  }
}

void TelnetClusters::Connect(const std::vector<ClusterAddress>& clusters,
                             std::string_view ownCall) {
  if (thread_.joinable() || clusters.empty()) return;
  std::promise<void> done;
  done_ = done.get_future();
  thread_ = ThreadWithoutSignals(Run, shared_, clusters, std::string(ownCall), std::move(done));
}

void TelnetClusters::Send(std::size_t to, std::string_view line) {
  if (!thread_.joinable()) return;
  shared_->mailbox.RequestSend(to, std::string(line));
  shared_->WakeThread();
}

void TelnetClusters::Run(std::shared_ptr<Shared> shared, std::vector<ClusterAddress> clusters,
                         std::string ownCall, std::promise<void> done) {
  ClusterMailbox& mailbox = shared->mailbox;
  std::vector<std::unique_ptr<Connection>> connections;
  for (std::size_t i = 0; i < clusters.size(); ++i) {
    std::string login = clusters[i].login.empty() ? ownCall : clusters[i].login;
    connections.push_back(
        std::make_unique<Connection>(i, clusters[i], std::move(login), shared->timing, mailbox));
  }
  for (auto& c : connections) c->Start();
  std::vector<pollfd> fds;
  while (!mailbox.Stopped()) {
    fds.assign(1, {shared->wakeFd, POLLIN, 0});
    std::optional<std::int64_t> due;
    for (auto& c : connections) {
      fds.push_back(c->Watch());
      if (std::optional<std::int64_t> at = c->Due(); at && (!due || *at < *due)) due = at;
    }
    int timeout = -1;
    // A moment already past gives 0, so poll returns at once. The upper bound keeps the value
    // within an int; a longer wait merely goes round the loop again.
    if (due) timeout = static_cast<int>(std::clamp<std::int64_t>(*due - NowMs(), 0, 1 << 30));
    // An interrupted poll leaves revents at the 0 they were set to, so that pass only handles
    // queued lines and what is due.
    if (poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) break;
    const std::int64_t now = NowMs();
    if (fds[0].revents & POLLIN) {
      std::uint64_t count = 0;
      // The read sets the counter back to 0, so one pass answers several wakes. It comes before
      // TakeSends: a line queued after that wakes the next poll.
      if (read(shared->wakeFd, &count, sizeof count) < 0) count = 0;
    }
    for (const ClusterText& send : mailbox.TakeSends())
      if (send.from < connections.size()) connections[send.from]->Queue(send.line, now);
    for (std::size_t i = 0; i < connections.size(); ++i)
      connections[i]->Handle(fds[i + 1].revents, now);
  }
  // The sockets are closed before the promise is kept, so a destructor that sees it kept has only
  // the thread's return left to join.
  connections.clear();
  done.set_value();
}

}  // namespace olm
