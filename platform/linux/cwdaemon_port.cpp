/*
 * Keys the radio by sending datagrams to a cwdaemon over a connected, non-blocking UDP socket.
 * Open clears the daemon's state, probes for a refusal and starts the reader; Text then sends
 * numbered characters, and Reply passes the numbers that come back to the mailbox. A failed send
 * is reported to that mailbox too, and Send stays quiet while it holds a fault. The public calls
 * take mutex_, while the reader's callbacks run without it.
 */
#include "platform/linux/cwdaemon_port.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "platform/linux/idle_lines.h"

namespace olm {

namespace {

constexpr char kEscape = '\x1b';
// How long the open waits for the system to say that nothing listens there.
constexpr int kRefusalWaitMs = 100;
constexpr const char* kRemedy =
    "Check that cwdaemon runs there (cwdaemon -p PORT) and Devices.txt.";

// The value follows the request with no separator: Escape('2', "25") is ESC and then "225".
std::string Escape(char request, std::string_view value = {}) {
  return std::string(1, kEscape) + request + std::string(value);
}

// The daemon's own sign for the table's characters that it spells otherwise.
char DaemonCharacter(char c) {
  return c == '"' || c == '\'' ? '!' : c;  // SN
}

// A connected UDP socket to "host:port", or -1 with why not.
int Connect(const std::string& address, std::string& why) {
  // Splitting at the last colon keeps an IPv6 address whole: "[::1]:6789" gives "[::1]" and
  // "6789", and the brackets then come off for getaddrinfo.
  const std::size_t colon = address.rfind(':');
  std::string host = address.substr(0, colon), port = address.substr(colon + 1);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (int error = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); error != 0) {
    why = "cannot find " + host + ": " + gai_strerror(error);
    return -1;
  }
  int s = -1;
  // Connecting a UDP socket sends nothing; it fixes the peer, so that send needs no address and a
  // refusal comes back as ECONNREFUSED.
  for (addrinfo* a = found; a != nullptr && s < 0; a = a->ai_next) {
    s = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
    if (s >= 0 && connect(s, a->ai_addr, a->ai_addrlen) != 0) {
      why = std::strerror(errno);
      close(s);
      s = -1;
    }
  }
  freeaddrinfo(found);
  return s;
}

}  // namespace

CwdaemonPort::~CwdaemonPort() {
  Close();
}

KeyerPortStatus CwdaemonPort::Open(const KeyerDevice& device, const KeyerSetup& setup) {
  // Close locks mutex_ itself, and a std::mutex is not recursive, so this comes before the lock.
  Close();
  std::lock_guard lock(mutex_);
  address_ = device.device;
  mailbox_.Reset();
  std::string why;
  socket_ = Connect(address_, why);
  if (socket_ < 0) {
    status_ = "cwdaemon at " + address_ + ": " + why;
    return {false, status_, kRemedy};
  }
  // Its speed, no weighting of its own, PTT off, and nothing left of an
  // earlier client.
  wordsPerMinute_ = setup.wordsPerMinute;
  ptt_ = false;
  // Where nothing listens, the system says so at once, to a send or a read.
  bool refused = false;
  // A refusal of one datagram may surface at a later send; the short circuit then skips the
  // remaining requests.
  for (const std::string& request : {Escape('4'), Escape('2', std::to_string(wordsPerMinute_)),
                                     Escape('7', "0"), Escape('a', "0")})
    refused = refused || (send(socket_, request.data(), request.size(), MSG_NOSIGNAL) < 0 &&
                          errno == ECONNREFUSED);
  // A pending socket error wakes poll although only POLLIN is asked for, and recv fetches it.
  // Silence for the whole wait counts as success.
  pollfd fd{socket_, POLLIN, 0};
  char answer[64];
  refused = refused || (poll(&fd, 1, kRefusalWaitMs) > 0 &&
                        recv(socket_, answer, sizeof answer, 0) < 0 && errno == ECONNREFUSED);
  if (refused) {
    status_ = "cwdaemon at " + address_ + " does not answer: " + std::strerror(ECONNREFUSED);
    close(socket_);
    socket_ = -1;
    return {false, status_, kRemedy};
  }
  slot_ = RegisterKeyerBytes(socket_, Escape('4'));
  status_ = "cwdaemon at " + address_;
  reader_.Start(
      socket_, [this](std::string_view datagram) { Reply(datagram); },
      [this](const std::string& gone) { mailbox_.Lost(Name() + " does not answer: " + gone); });
  return {true, status_, {}};
}

void CwdaemonPort::Reply(std::string_view datagram) {
  // "h<number>\r\n": everything up to that character is keyed. "break" after
  // an abort says nothing more.
  if (datagram.empty() || datagram.front() != 'h') return;
  datagram.remove_prefix(1);
  // "h12\r\n" gives 12, as parsing stops at the carriage return; a number beyond 32 bits is
  // ignored.
  std::uint32_t number = 0;
  auto [end, error] = std::from_chars(datagram.data(), datagram.data() + datagram.size(), number);
  if (error == std::errc() && end != datagram.data()) mailbox_.KeyedThrough(number);
}

// Callers hold mutex_. A full socket buffer (EAGAIN) drops the datagram without declaring the
// daemon lost.
void CwdaemonPort::Send(std::string_view request) {
  if (socket_ < 0 || !mailbox_.Fault().empty()) return;
  if (send(socket_, request.data(), request.size(), MSG_NOSIGNAL) >= 0 || errno == EAGAIN) return;
  mailbox_.Lost(Name() + " does not answer: " + std::strerror(errno));
}

void CwdaemonPort::Set(LineState state) {
  std::lock_guard lock(mutex_);
  // Once the keyer lines are stopped, any state counts as off, so PTT can still be released but
  // not raised.
  const bool on = state != LineState::kIdle && !KeyerLinesStopped();
  if (on == ptt_) return;
  ptt_ = on;
  Send(Escape('a', on ? "1" : "0"));
}

void CwdaemonPort::Text(char c, int wordsPerMinute) {
  std::lock_guard lock(mutex_);
  if (socket_ < 0 || KeyerLinesStopped()) return;
  if (wordsPerMinute != wordsPerMinute_) {
    wordsPerMinute_ = wordsPerMinute;
    Send(Escape('2', std::to_string(wordsPerMinute)));
  }
  Send(Escape('h', std::to_string(mailbox_.Handed())));
  Send(std::string(1, DaemonCharacter(c)));
}

void CwdaemonPort::Abort() {
  std::lock_guard lock(mutex_);
  // With ptt_ cleared below, the next keying Set sends PTT on again instead of passing for a
  // repeat.
  Send(Escape('4'));
  // The abort lets PTT go.
  ptt_ = false;
  mailbox_.Dropped();
}

std::string CwdaemonPort::Name() const {
  return "cwdaemon at " + address_;
}

KeyerPortStatus CwdaemonPort::Status() const {
  std::lock_guard lock(mutex_);
  return StatusOf(socket_ >= 0, status_, kRemedy);
}

void CwdaemonPort::Close() {
  reader_.Stop();
  std::lock_guard lock(mutex_);
  // Without a socket status_ stays as it is, so a failed Open's reason survives.
  if (socket_ < 0) return;
  // Sent directly, not through Send, so they go out even after a fault.
  for (const std::string& request : {Escape('4'), Escape('a', "0")})
    send(socket_, request.data(), request.size(), MSG_NOSIGNAL);
  Release();
  status_ = "no keyer port";
}

void CwdaemonPort::Release() {
  // Unregistered before closing, since the system may reuse the descriptor's number.
  UnregisterKeyerLines(slot_);
  slot_ = -1;
  close(socket_);
  socket_ = -1;
}

}  // namespace olm
