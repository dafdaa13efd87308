/*
 * Turns the lines of the network settings file into settings and a list of problems, each with its
 * line number, or 0 when it concerns the file as a whole. Each line passes through the same steps:
 * comment removed, name looked up, value checked, value stored; a line that fails one is reported
 * and skipped, and the rest still count. Then the settings are checked against each other, and
 * last the credentials file is looked for on disk. A failure in these later checks empties the
 * server list, which leaves the logger working alone, and keeps the other settings.
 */
#include "platform/network_settings.h"

#include <array>
#include <optional>

namespace olm {

namespace {

constexpr std::size_t kMaxLineLength = 256;

// The line up to a "#" that starts it or follows a blank.
std::string_view WithoutComment(std::string_view line) {
  // A "#" inside a word stays, so a password may hold one: "ab#cd" is kept whole, while "ab #cd"
  // becomes "ab".
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return Trimmed(line.substr(0, i));
  return line;
}

// host:port, the port 1..65535; the host without blanks, slashes or '@'.
bool IsHostAndPort(std::string_view text, bool portNeeded) {
  // With no colon the whole text is the host, which passes when the port may be left out: "radio1"
  // will do for a server but not for a broadcast.
  std::size_t colon = text.rfind(':');
  std::string_view host = colon == std::string_view::npos ? text : text.substr(0, colon);
  if (host.empty() || host.find_first_of(" \t/@") != std::string_view::npos) return false;
  if (colon == std::string_view::npos) return !portNeeded;
  std::string_view port = text.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  long number = 0;
  for (char c : port) {
    if (!IsAsciiDigit(c)) return false;
    number = number * 10 + (c - '0');
  }
  return number >= 1 && number <= 65535;
}

// The order must match kNames: an index found there is cast to a Name, and a Name picks its text
// from there. A new name goes into both at the same place.
enum Name { kServer, kPosition, kOperator, kCredentials, kUser, kPassword, kToken, kBroadcast };
constexpr std::array<std::string_view, 8> kNames{"SERVER", "POSITION", "OPERATOR", "CREDENTIALS",
                                                 "USER",   "PASSWORD", "TOKEN",    "BROADCAST"};

std::optional<Name> NameOf(std::string_view name) {
  std::string upper = UpperCased(name);
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (upper == kNames[i]) return static_cast<Name>(i);
  return std::nullopt;
}

// A secret added to the names must be listed here too, or a refusal could quote its value.
bool IsSecret(Name name) {
  return name == kUser || name == kPassword || name == kToken;
}

// The text of a problem with the value: a secret's value is never quoted.
std::string NotThis(Name name, std::string_view value) {
  return IsSecret(name) ? std::string() : ", not \"" + std::string(value) + "\"";
}

// The reason a value cannot be taken, or nothing when it can.
std::optional<std::string> Refusal(Name name, std::string_view value) {
  switch (name) {
    case kServer: {
      std::string upper = UpperCased(value);
      std::string_view rest;
      if (upper.starts_with("NATS://")) {
        rest = value.substr(7);
      } else if (upper.starts_with("TLS://")) {
        rest = value.substr(6);
      } else {
        return "SERVER needs nats://host:port or tls://host:port" + NotThis(name, value);
      }
      // A user or password in the address would be shown with it.
      if (rest.find('@') != std::string_view::npos)
        return std::string(
            "SERVER holds a user or password: give them on USER and PASSWORD "
            "lines, or use CREDENTIALS");
      if (!IsHostAndPort(rest, false))
        return "SERVER needs nats://host:port or tls://host:port" + NotThis(name, value);
      return std::nullopt;
    }
    case kPosition: {
      // Lower case passes, as the test runs on an upper-case copy: "run-1" is accepted and later
      // stored as "RUN-1".
      bool fits = value.size() <= 8;
      for (char c : UpperCased(value))
        fits = fits && (IsAsciiUpper(c) || IsAsciiDigit(c) || c == '-');
      if (!fits)
        return "POSITION needs a short name of up to 8 letters, digits or '-'" +
               NotThis(name, value);
      return std::nullopt;
    }
    case kOperator: {
      bool fits = value.size() <= 12;
      for (char c : UpperCased(value))
        fits = fits && (IsAsciiUpper(c) || IsAsciiDigit(c) || c == '/');
      if (!fits) return "OPERATOR needs a call sign" + NotThis(name, value);
      return std::nullopt;
    }
    case kBroadcast:
      if (!IsHostAndPort(value, true))
        return "BROADCAST needs host:port, such as 127.0.0.1:12060" + NotThis(name, value);
      return std::nullopt;
    case kCredentials:
    case kUser:
    case kPassword:
    case kToken:
      // Any text is taken here. Whether these fit together is for CheckTogether, and whether the
      // credentials file is there for ReadNetworkFile.
      return std::nullopt;
  }
  return std::nullopt;
}

// Expects a value that Refusal has let through. Servers and broadcasts add up in the order given;
// for the other names a later value replaces the earlier one.
void Take(NetworkSettings& settings, Name name, std::string_view value) {
  switch (name) {
    case kServer:
      settings.servers.emplace_back(value);
      break;
    case kPosition:
      settings.position = UpperCased(value);
      break;
    case kOperator:
      settings.operatorCall = UpperCased(value);
      break;
    case kCredentials:
      settings.credentialsFile = value;
      break;
    case kUser:
      settings.user = value;
      break;
    case kPassword:
      settings.password = value;
      break;
    case kToken:
      settings.token = value;
      break;
    case kBroadcast:
      settings.broadcasts.emplace_back(value);
      break;
  }
}

bool GivenMoreThanOnce(Name name) {
  return name == kServer || name == kBroadcast;
}

// What the lines say together: a station needs this computer's name, and one
// way of logging in. Without them the logger works alone.
void CheckTogether(NetworkFile& file) {
  NetworkSettings& s = file.settings;
  if (!s.Networked()) return;
  // Clearing the servers is what makes the logger work alone; the broadcasts are left as they are.
  auto alone = [&](std::string why) {
    file.problems.push_back({0, why + ": the logger works alone"});
    s.servers.clear();
  };
  if (s.position.empty()) return alone("POSITION, this computer's short name, is not given");
  if (s.user.empty() != s.password.empty())
    return alone(s.user.empty() ? "PASSWORD is given without USER"
                                : "USER is given without PASSWORD");
  // USER and PASSWORD count as one way, and testing the user is enough because the check above let
  // them through only as a pair. CREDENTIALS with TOKEN gives 2 and is refused.
  const int ways =
      (s.credentialsFile.empty() ? 0 : 1) + (s.user.empty() ? 0 : 1) + (s.token.empty() ? 0 : 1);
  if (ways > 1) alone("give one way of logging in: CREDENTIALS, USER and PASSWORD, or TOKEN");
}

}  // namespace

NetworkFile ParseNetworkLines(const std::vector<std::string>& lines) {
  NetworkFile file;
  // For each name, the number of the line that first gave it. Lines count from 1, so 0 means not
  // given yet.
  std::array<int, kNames.size()> givenOn{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    auto problem = [&](std::string text) { file.problems.push_back({number, std::move(text)}); };
    // Measured on the raw line, blanks and comment included: 256 characters pass, 257 do not.
    if (lines[i].size() > kMaxLineLength) {
      problem("the line is too long");
      continue;
    }
    std::string_view line = WithoutComment(Trimmed(lines[i]));
    if (line.empty()) continue;
    // The line itself is never quoted: it may hold a secret.
    std::optional<SettingLine> setting = ReadSettingLine(line);
    if (!setting) {
      problem("the line is not NAME = value");
      continue;
    }
    std::optional<Name> name = NameOf(setting->name);
    if (!name) {
      problem("\"" + std::string(setting->name) +
              "\" is none of SERVER, POSITION, OPERATOR, CREDENTIALS, USER, PASSWORD, TOKEN, "
              "BROADCAST");
      continue;
    }
    // The name as the table spells it, whatever case the line used.
    const std::string shown(kNames[*name]);
    if (setting->value.empty()) {
      problem(shown + " is given no value");
      continue;
    }
    if (std::optional<std::string> why = Refusal(*name, setting->value)) {
      problem(*why);
      continue;
    }
    int& first = givenOn[static_cast<std::size_t>(*name)];
    if (first != 0 && !GivenMoreThanOnce(*name)) problem(GivenAgain(shown, first));
    if (first == 0) first = number;
    Take(file.settings, *name, setting->value);
  }
  // Has to wait for the last line, since the names may come in any order.
  CheckTogether(file);
  return file;
}

NetworkFile ReadNetworkFile(Files& files) {
  NetworkFile file = ReadSettingFile(files, kNetworkFileName, kMaxLineLength, ParseNetworkLines);
  NetworkSettings& s = file.settings;
  // Without a server the credentials would not be used, so their file is not looked for.
  if (!s.Networked() || s.credentialsFile.empty()) return file;
  const std::string& creds = s.credentialsFile;
  if (!files.Exists(creds)) {
    file.problems.push_back({0, "CREDENTIALS names " + creds +
                                    ", which is not in the contest folder: the logger " +
                                    "works alone"});
    s.servers.clear();
  } else if (files.OthersMayRead(creds)) {
    // This one is a warning: the servers stay, and the logger still works with them.
    file.problems.push_back(
        {0, creds + " may be read by other users of this computer: chmod 600 " + creds});
  }
  return file;
}

}  // namespace olm
