#include "platform/linux/rigctld_rig.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/linux/hamlib_rig.h"

namespace olm {

namespace {

// A rigctld that takes longer than this for an answer counts as not answering.
constexpr auto kAnswerWithin = std::chrono::milliseconds(1000);

// rigctld's lines are a few dozen characters.
constexpr std::size_t kLongestLine = 1024;

// Names are compared whole, so a variant such as PKTUSB counts as kOther.
RigMode ModeOf(const std::string& name) {
  if (name == "CW" || name == "CWR") return RigMode::kCw;
  if (name == "USB" || name == "LSB") return RigMode::kSsb;
  if (name == "RTTY" || name == "RTTYR") return RigMode::kRtty;
  return RigMode::kOther;
}

// A frequency as rigctld writes it ("14025000", "14025000.000000"); nothing
// for a text that is not a number, or not one a radio can be on.
std::optional<long long> HertzOf(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  double hertz = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, hertz);
  if (error != std::errc() || stop != end) return std::nullopt;
  return TunedHertz(hertz);
}

class RigctldRig : public Rig {
 public:
  explicit RigctldRig(std::string address) : address_(std::move(address)) {}
  ~RigctldRig() override { Close(); }

  std::string Open() override {
    Close();
    // The last colon separates the port, so an IPv6 host keeps its own: "::1:4532" splits into
    // "::1" and "4532".
    std::size_t colon = address_.rfind(':');
    if (colon == std::string::npos) return kNoAnswer;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address_.substr(0, colon).c_str(), address_.substr(colon + 1).c_str(), &hints,
                    &found) != 0)
      return kNoAnswer;
    // A name may resolve to several addresses, IPv6 and IPv4 for example. They are tried in turn
    // until one connects, each with its own time limit.
    for (addrinfo* a = found; a != nullptr && socket_ < 0; a = a->ai_next) {
      int s = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
      if (s < 0) continue;
      if (Connect(s, *a)) {
        socket_ = s;
      } else {
        close(s);
      }
    }
    freeaddrinfo(found);
    if (socket_ < 0) return kNoAnswer;
    int on = 1;
    // Sends each short request at once instead of holding it back to be merged with later data.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return {};
  }

  std::optional<RigReading> Read() override {
    std::optional<Answer> answer;
    if (vfoInfo_) {
      answer = AskVfoInfo();
      // A rigctld without the command: the two plain ones from now on.
      if (!answer) vfoInfo_ = false;
    } else {
      answer = AskFrequencyAndMode();
    }
    if (!answer) return Lost();
    std::optional<long long> hertz = HertzOf(answer->hertz);
    if (!hertz) return Lost();
    return RigReading{*hertz, ModeOf(answer->mode)};
  }

  bool Tune(long long hertz) override {
    std::string reply;
    if (!Send("F " + std::to_string(hertz) + "\n") || !Line(reply)) {
      Lost();
      return false;
    }
    // A refused tuning keeps the connection: its reply has been taken whole, so the next request
    // starts on a fresh line.
    return reply == "RPRT 0";
  }

  std::string SendMorse(const std::string& text) override { return Ask("b " + text + "\n"); }
  std::string StopMorse() override { return Ask("\\stop_morse\n"); }
  std::string SetKeySpeed(int wordsPerMinute) override {
    return Ask("L KEYSPD " + std::to_string(wordsPerMinute) + "\n");
  }

  bool SetMode(RigMode mode, long long hertz) override {
    const char* name = mode == RigMode::kCw     ? "CW"
                       : mode == RigMode::kRtty ? "RTTY"
                       : mode == RigMode::kSsb  ? (LowerSideband(hertz) ? "LSB" : "USB")
                                                : nullptr;
    if (name == nullptr) return false;
    std::string reply;
    // Passband 0: the radio's own for the mode.
    if (!Send(std::string("M ") + name + " 0\n") || !Line(reply)) {
      Lost();
      return false;
    }
    return reply == "RPRT 0";
  }

  void Close() override {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
    pending_.clear();
  }

 private:
  struct Answer {
    std::string hertz, mode;  // as rigctld wrote them
  };

  // Frequency and mode in one answer, which rigctld sends in one packet: one
  // wake-up a reading instead of two or three. The extended form ends with
  // its RPRT line.
  std::optional<Answer> AskVfoInfo() {
    if (!Send("+\\get_vfo_info currVFO\n")) return std::nullopt;
    Answer answer;
    for (std::string line; Line(line);) {
      if (line.starts_with("Freq: ")) answer.hertz = line.substr(6);
      if (line.starts_with("Mode: ")) answer.mode = line.substr(6);
      if (line.starts_with("RPRT")) {
        if (line != "RPRT 0") return std::nullopt;
        return answer;
      }
    }
    return std::nullopt;
  }

  std::optional<Answer> AskFrequencyAndMode() {
    Answer answer;
    std::string passband;
    if (!Send("f\nm\n") || !Line(answer.hertz) || !Line(answer.mode) || !Line(passband))
      return std::nullopt;
    if (answer.hertz.starts_with("RPRT") || answer.mode.starts_with("RPRT")) return std::nullopt;
    return answer;
  }

  // Within the answer time, so that a host that is not there is retried soon.
  static bool Connect(int s, const addrinfo& a) {
    // Non-blocking only while connecting, so that poll can limit the wait; the original flags are
    // put back on success.
    int flags = fcntl(s, F_GETFL);
    if (flags < 0 || fcntl(s, F_SETFL, flags | O_NONBLOCK) < 0) return false;
    if (connect(s, a.ai_addr, a.ai_addrlen) != 0) {
      if (errno != EINPROGRESS) return false;
      pollfd fd{s, POLLOUT, 0};
      int error = 0;
      socklen_t length = sizeof error;
      // The socket also turns writable when the connection fails, so SO_ERROR has to tell the two
      // apart.
      if (poll(&fd, 1, static_cast<int>(kAnswerWithin.count())) != 1 ||
          getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
        return false;
    }
    return fcntl(s, F_SETFL, flags) == 0;
  }

  // A command that answers only its RPRT line: empty for "RPRT 0", else
  // what rigctld's code means.
  std::string Ask(const std::string& command) {
    std::string reply;
    if (!Send(command) || !Line(reply)) {
      Lost();
      return kNoAnswer;
    }
    if (reply == "RPRT 0") return {};
    if (reply == "RPRT -11") return "the radio cannot do it (Hamlib: not available)";
    if (reply == "RPRT -4") return "the radio cannot do it (Hamlib: not implemented)";
    return "the radio refused it (" + reply + ")";
  }

  std::optional<RigReading> Lost() {
    Close();
    return std::nullopt;
  }

  bool Send(const std::string& text) {
    if (socket_ < 0) return false;
    std::size_t sent = 0;
    while (sent < text.size()) {
      // May take only part of the text, hence the loop. MSG_NOSIGNAL makes a closed connection an
      // error here instead of a SIGPIPE that could end the program.
      ssize_t n = send(socket_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  // The next line of the answer, within the time a rigctld answers in. A line
  // longer than any of rigctld's is not waited out: it may never end.
  bool Line(std::string& line) {
    auto until = std::chrono::steady_clock::now() + kAnswerWithin;
    for (;;) {
      if (std::size_t end = pending_.find('\n'); end != std::string::npos) {
        line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return true;
      }
      if (pending_.size() > kLongestLine) return false;
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                      until - std::chrono::steady_clock::now())
                      .count();
      if (left <= 0) return false;
      pollfd fd{socket_, POLLIN, 0};
      int ready = poll(&fd, 1, static_cast<int>(left));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return false;
      char buffer[256];
      ssize_t n = recv(socket_, buffer, sizeof buffer, 0);
      if (n <= 0) return false;
      pending_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  std::string address_;
  bool vfoInfo_ = true;  // until the rigctld turns out not to know it
  int socket_ = -1;
  std::string pending_;  // received, not yet taken as lines
};

}  // namespace

std::unique_ptr<Rig> MakeRigctldRig(const std::string& address) {
  return std::make_unique<RigctldRig>(address);
}

std::unique_ptr<Rig> MakeRig(const RigDescription& description) {
  // For this model the device field holds the host and port, not a serial device.
  if (description.model == kRigctldModel) return MakeRigctldRig(description.device);
  return MakeHamlibRig(description);
}

}  // namespace olm
