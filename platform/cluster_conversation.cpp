/*
 * Takes the bytes of one connection and turns them into text lines and the replies to send back.
 * Hear feeds each byte to Take, which filters out telnet commands and collects the rest in line_;
 * EndLine hands a finished line on after looking for prompts and spots. All state is kept between
 * calls, so a telnet command, a line or a prompt may be split over several reads. The caller must
 * send the reply, and asks LoggedInFrom when the login counts as accepted.
 */
#include "platform/cluster_conversation.h"

#include <algorithm>
#include <utility>

namespace olm {

namespace {

constexpr unsigned char kIac = 255, kDont = 254, kDo = 253, kWont = 252, kWill = 251, kSb = 250,
                        kSe = 240;

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// "login: ", "Please enter your call: ", "callsign>": what a node asks
// before anything else.
bool AsksForCall(std::string_view text) {
  std::string lower = Lower(text);
  while (!lower.empty() && lower.back() == ' ') lower.pop_back();
  // The closing colon or ">" tells a prompt from a greeting that merely mentions a call.
  if (lower.empty() || (lower.back() != ':' && lower.back() != '>')) return false;
  return lower.find("login") != std::string::npos || lower.find("call") != std::string::npos;
}

bool AsksForPassword(std::string_view text) {
  std::string lower = Lower(text);
  while (!lower.empty() && lower.back() == ' ') lower.pop_back();
  return !lower.empty() && lower.back() == ':' && lower.find("password") != std::string::npos;
}

bool IsSpot(std::string_view line) {
  return line.starts_with("DX de ") || line.starts_with("CC11^");
}

}  // namespace

ClusterConversation::ClusterConversation(std::string login, std::string password,
                                         std::int64_t settleMs)
    : login_(std::move(login)), password_(std::move(password)), settleMs_(settleMs) {}

ClusterConversation::Heard ClusterConversation::Hear(std::string_view bytes, std::int64_t nowMs) {
  // Set before any byte is taken, since the login is dated with it further down.
  nowMs_ = nowMs;
  Heard heard;
  for (char c : bytes) Take(static_cast<unsigned char>(c), heard);
  // A prompt ends with no line end: the node waits for the answer, and
  // what it sends next begins anew.
  if (!line_.empty() && !cutting_ && Prompted(line_, heard)) line_.clear();
  return heard;
}

std::optional<std::int64_t> ClusterConversation::LoggedInFrom() const {
  if (!loginAt_ || passwordMissing_) return std::nullopt;
  // The moment may lie ahead: a login at 10000 with a settleMs of 5000 counts from 15000, but from
  // 10000 once a spot has come.
  return spotSeen_ ? *loginAt_ : *loginAt_ + settleMs_;
}

void ClusterConversation::Take(unsigned char c, Heard& heard) {
  switch (telnet_) {
    case Telnet::kCommand:
      telnet_ = Telnet::kText;
      // The state is already back at kText, so the break lets the byte go on as text.
      if (c == kIac) break;  // a doubled IAC: the byte 255, as text
      if (c >= kWill && c <= kDont) {
        command_ = c;
        telnet_ = Telnet::kOption;
      } else if (c == kSb) {
        telnet_ = Telnet::kSub;
      }
      // Any other command has no option byte and is dropped here.
      return;
    case Telnet::kOption:
      Answer(command_, c, heard);
      telnet_ = Telnet::kText;
      return;
    case Telnet::kSub:
      if (c == kIac) telnet_ = Telnet::kSubCommand;
      return;
    case Telnet::kSubCommand:
      // Only IAC SE ends a subnegotiation; any other byte after an IAC, a doubled one included,
      // belongs to its contents.
      telnet_ = c == kSe ? Telnet::kText : Telnet::kSub;
      return;
    case Telnet::kText:
      if (c == kIac) {
        telnet_ = Telnet::kCommand;
        return;
      }
      break;
  }
  const bool lf = c == '\n';
  // CR LF ends one line, not two, even when the LF comes in a later read.
  if (lf && std::exchange(afterCr_, false)) return;
  afterCr_ = c == '\r';
  if (lf || c == '\r') {
    EndLine(heard);
    return;
  }
  // Tested after the line ends, as one of them must still get through to stop the cutting.
  if (cutting_) return;
  if (c == '\t') c = ' ';
  if (c < 0x20 || c == 0x7F) return;  // BEL and the like
  line_.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  if (line_.size() == kLongestLine) {
    ++heard.cut;
    heard.lines.push_back(std::exchange(line_, {}));
    cutting_ = true;
  }
}

void ClusterConversation::EndLine(Heard& heard) {
  // The rest of a line that was cut is dropped with its end.
  if (std::exchange(cutting_, false)) return;
  std::string line = std::exchange(line_, {});
  if (line.find_first_not_of(' ') == std::string::npos) return;
  // Some prompts do end with a line end. The answer goes into the reply, and the line is handed on
  // like any other.
  Prompted(line, heard);
  if (IsSpot(line)) {
    spotSeen_ = true;
    // A feed that asks for no call is logged in by its first spot.
    if (!loginAt_) loginAt_ = nowMs_;
  }
  heard.lines.push_back(std::move(line));
}

void ClusterConversation::Answer(unsigned char command, unsigned char option, Heard& heard) {
  // DO is answered with WONT and WILL with DONT: 255 253 1 brings back 255 252 1. WONT and DONT
  // need no answer, as no option is ever agreed to.
  if (command != kDo && command != kWill) return;
  // One answer for each option, so a node that repeats its offer cannot start an endless exchange.
  if (std::find(refused_.begin(), refused_.end(), option) != refused_.end()) return;
  refused_.push_back(option);
  heard.reply += static_cast<char>(kIac);
  heard.reply += static_cast<char>(command == kDo ? kWont : kDont);
  heard.reply += static_cast<char>(option);
}

// The login and the password are each given once, and the password only after the login. Later
// text that looks like a prompt is therefore not answered again.
bool ClusterConversation::Prompted(std::string_view text, Heard& heard) {
  if (!loginSent_ && AsksForCall(text)) {
    loginSent_ = true;
    heard.reply += login_ + "\r\n";
    loginAt_ = nowMs_;
    return true;
  }
  if (loginSent_ && !passwordSent_ && AsksForPassword(text)) {
    passwordSent_ = true;
    if (password_.empty()) {
      // Nothing is sent, and LoggedInFrom stays empty from here on.
      passwordMissing_ = true;
    } else {
      heard.reply += password_ + "\r\n";
      // The settling time starts anew, since the node judges the login only after the password.
      loginAt_ = nowMs_;
    }
    return true;
  }
  return false;
}

}  // namespace olm
