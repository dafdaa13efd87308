// One connection's talk with a cluster node, as pure logic: the telnet
// options the node offers refused, the call and the password given at their
// prompts, and what the node sends cut into lines of printable text. Times
// are the monotonic clock's milliseconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace olm {

class ClusterConversation {
 public:
  // Longer than any spot at any width a node offers: a line past it is cut.
  static constexpr std::size_t kLongestLine = 512;

  // `settleMs`: how long after the login the connection must stay open to
  // count as logged in when no spot says so sooner; a node that refuses a
  // call says so and closes within it.
  ClusterConversation(std::string login, std::string password, std::int64_t settleMs);

  struct Heard {
    std::vector<std::string> lines;  // whole lines, without their ends; empty ones left out
    std::string reply;               // to send back: telnet refusals, the login, the password
    std::size_t cut = 0;             // lines that were too long
  };
  Heard Hear(std::string_view bytes, std::int64_t nowMs);

  // From when the connection counts as logged in; nothing before the login
  // has been given, or while a password is asked that the line has none of.
  std::optional<std::int64_t> LoggedInFrom() const;
  bool PasswordMissing() const { return passwordMissing_; }

 private:
  enum class Telnet : std::uint8_t { kText, kCommand, kOption, kSub, kSubCommand };
  void Take(unsigned char c, Heard& heard);
  void EndLine(Heard& heard);
  void Answer(unsigned char command, unsigned char option, Heard& heard);
  // Looks at a line, or at the text after the last line end, for a prompt;
  // true when it was one.
  bool Prompted(std::string_view text, Heard& heard);

  std::string login_, password_;
  std::int64_t settleMs_;
  std::int64_t nowMs_ = 0;
  Telnet telnet_ = Telnet::kText;
  unsigned char command_ = 0;
  std::vector<unsigned char> refused_;  // options answered once already
  std::string line_;                    // the line so far
  bool cutting_ = false;                // the rest of a line too long is dropped
  bool afterCr_ = false;                // an LF right after a CR ends nothing more
  bool loginSent_ = false, passwordSent_ = false, passwordMissing_ = false;
  std::optional<std::int64_t> loginAt_;
  bool spotSeen_ = false;
};

}  // namespace olm
