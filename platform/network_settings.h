// The station network's settings: the file Network.txt of the contest folder,
// one "NAME = value" line each, "#" starting a comment. Without the file, or
// without a SERVER line, the logger works alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/setting_line.h"

namespace olm {

struct NetworkSettings {
  std::vector<std::string> servers;  // nats:// or tls://, one per server of a cluster
  std::string position;              // this computer's short name in the station
  std::string operatorCall;          // who operates here; empty when not said
  std::string credentialsFile;       // a NATS credentials file of the contest folder
  // The secrets: kept for logging in, never shown, written or put on a
  // command line. USER and PASSWORD go together; TOKEN goes alone.
  std::string user, password, token;
  std::vector<std::string> broadcasts;  // host:port of each UDP listener

  bool Networked() const { return !servers.empty(); }
};

struct NetworkFile {
  NetworkSettings settings;
  std::vector<SettingLineProblem> problems;  // every line that could not be taken
};

inline constexpr std::string_view kNetworkFileName = "Network.txt";

// The lines of the file, in order. Blank lines and what follows a "#" at the
// start of a line or after a blank say nothing. A problem names the line and
// the setting, never a secret's value.
NetworkFile ParseNetworkLines(const std::vector<std::string>& lines);

// Network.txt of the contest folder (any case); no network when there is none.
// A credentials file it names must be there; one that others may read is
// warned of.
NetworkFile ReadNetworkFile(Files& files);

}  // namespace olm
