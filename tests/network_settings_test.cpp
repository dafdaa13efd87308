#include "platform/network_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace olm {
namespace {

TEST(NetworkSettings, NoFileMeansNoNetwork) {
  test::Scenario s;
  NetworkFile file = ReadNetworkFile(s.files);
  EXPECT_FALSE(file.settings.Networked());
  EXPECT_TRUE(file.problems.empty());
}

TEST(NetworkSettings, AStationFileInAnyCaseWithItsComments) {
  test::Scenario s;
  s.WriteFile("network.TXT",
              "# the station's log\r\n"
              "SERVER = nats://192.168.1.10:4222      # one line per server of a cluster\r\n"
              "server = tls://nats2.example.org:4222\r\n"
              "POSITION = run                          # this computer's short name\r\n"
              "OPERATOR = dl2xyz\r\n"
              "CREDENTIALS = station.creds\r\n"
              "BROADCAST = 127.0.0.1:12060\r\n"
              "BROADCAST = 192.168.1.255:12060\r\n");
  s.WriteFile("station.creds", "-----BEGIN NATS USER JWT-----\n");
  std::filesystem::permissions(s.files.PathOf("station.creds"), std::filesystem::perms::owner_read);
  NetworkFile file = ReadNetworkFile(s.files);
  EXPECT_TRUE(file.problems.empty()) << file.problems.front().text;
  const NetworkSettings& n = file.settings;
  EXPECT_TRUE(n.Networked());
  EXPECT_EQ(n.servers,
            (std::vector<std::string>{"nats://192.168.1.10:4222", "tls://nats2.example.org:4222"}));
  EXPECT_EQ(n.position, "RUN");
  EXPECT_EQ(n.operatorCall, "DL2XYZ");
  EXPECT_EQ(n.credentialsFile, "station.creds");
  EXPECT_EQ(n.broadcasts, (std::vector<std::string>{"127.0.0.1:12060", "192.168.1.255:12060"}));
}

TEST(NetworkSettings, ASecretKeepsItsHashAndBlanksInside) {
  NetworkFile file = ParseNetworkLines(
      {"SERVER = nats://localhost:4222", "POSITION = MULT", "USER = op", "PASSWORD = a#b c"});
  EXPECT_TRUE(file.problems.empty());
  EXPECT_EQ(file.settings.user, "op");
  EXPECT_EQ(file.settings.password, "a#b c");
}

// Each bad line is told with its number and what is wrong; a secret's value
// is never in the text, and the lines that can be read still are.
TEST(NetworkSettings, BadLinesAreToldByNumberWithoutTheirSecrets) {
  struct Case {
    std::string line;
    std::string problem;
  } cases[] = {
      {"SERVER 192.168.1.10", "the line is not NAME = value"},
      {"PASSWORD hunter2", "the line is not NAME = value"},
      {"PORT = 4222",
       "\"PORT\" is none of SERVER, POSITION, OPERATOR, CREDENTIALS, USER, "
       "PASSWORD, TOKEN, BROADCAST"},
      {"SERVER = 192.168.1.10:4222",
       "SERVER needs nats://host:port or tls://host:port, not \"192.168.1.10:4222\""},
      {"SERVER = nats://op:hunter2@192.168.1.10:4222",
       "SERVER holds a user or password: give them on USER and PASSWORD lines, or use "
       "CREDENTIALS"},
      {"SERVER = nats://host:99999",
       "SERVER needs nats://host:port or tls://host:port, not "
       "\"nats://host:99999\""},
      {"POSITION = RUN STATION",
       "POSITION needs a short name of up to 8 letters, digits or '-', not \"RUN STATION\""},
      {"OPERATOR = DL 2XYZ", "OPERATOR needs a call sign, not \"DL 2XYZ\""},
      {"BROADCAST = 127.0.0.1",
       "BROADCAST needs host:port, such as 127.0.0.1:12060, not \"127.0.0.1\""},
      {"TOKEN =", "TOKEN is given no value"},
      {std::string(300, 'x'), "the line is too long"},
  };
  for (const Case& c : cases) {
    NetworkFile file = ParseNetworkLines(
        {"SERVER = nats://localhost:4222", c.line, "POSITION = RUN", "TOKEN = s3cret"});
    ASSERT_EQ(file.problems.size(), 1u) << c.line;
    EXPECT_EQ(file.problems[0].line, 2) << c.line;
    EXPECT_EQ(file.problems[0].text, c.problem) << c.line;
    EXPECT_EQ(file.problems[0].text.find("hunter2"), std::string::npos);
    EXPECT_EQ(file.settings.position, "RUN") << c.line;
    EXPECT_EQ(file.settings.token, "s3cret") << c.line;
  }
}

TEST(NetworkSettings, ASettingGivenTwiceKeepsTheLaterLine) {
  NetworkFile file = ParseNetworkLines(
      {"SERVER = nats://localhost:4222", "POSITION = RUN", "POSITION = MULT", "TOKEN = t"});
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].line, 3);
  EXPECT_EQ(file.problems[0].text, "POSITION is given again (first on line 2); this line holds");
  EXPECT_EQ(file.settings.position, "MULT");
}

// What the lines must say together: the logger then works alone rather than
// join the station unnamed or half logged in.
TEST(NetworkSettings, AStationWithoutANameOrAWayInWorksAlone) {
  struct Case {
    std::vector<std::string> lines;
    std::string problem;
  } cases[] = {
      {{"SERVER = nats://localhost:4222"},
       "POSITION, this computer's short name, is not given: the logger works alone"},
      {{"SERVER = nats://localhost:4222", "POSITION = RUN", "USER = op"},
       "USER is given without PASSWORD: the logger works alone"},
      {{"SERVER = nats://localhost:4222", "POSITION = RUN", "PASSWORD = x"},
       "PASSWORD is given without USER: the logger works alone"},
      {{"SERVER = nats://localhost:4222", "POSITION = RUN", "TOKEN = t", "CREDENTIALS = a.creds"},
       "give one way of logging in: CREDENTIALS, USER and PASSWORD, or TOKEN: the logger works "
       "alone"},
  };
  for (const Case& c : cases) {
    NetworkFile file = ParseNetworkLines(c.lines);
    ASSERT_EQ(file.problems.size(), 1u) << c.problem;
    EXPECT_EQ(file.problems[0].line, 0);
    EXPECT_EQ(file.problems[0].text, c.problem);
    EXPECT_FALSE(file.settings.Networked());
  }
  // Broadcasts need no server: a single computer may feed a score board.
  NetworkFile broadcastOnly = ParseNetworkLines({"BROADCAST = 127.0.0.1:12060"});
  EXPECT_TRUE(broadcastOnly.problems.empty());
  EXPECT_FALSE(broadcastOnly.settings.Networked());
  EXPECT_EQ(broadcastOnly.settings.broadcasts.size(), 1u);
}

// The credentials file must be there; one that others may read is warned of,
// and the station is joined all the same.
TEST(NetworkSettings, TheCredentialsFileIsThereAndOnlyItsOwnerReadsIt) {
  namespace fs = std::filesystem;
  const std::string lines =
      "SERVER = nats://localhost:4222\nPOSITION = RUN\nCREDENTIALS = station.creds\n";
  struct Case {
    const char* name;
    std::optional<fs::perms> creds;  // none: no file
    std::string problem;             // empty: none
    bool networked;
  } cases[] = {
      {"only the owner reads it", fs::perms::owner_read | fs::perms::owner_write, "", true},
      {"anybody reads it", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
       "station.creds may be read by other users of this computer: chmod 600 station.creds", true},
      {"missing", std::nullopt,
       "CREDENTIALS names station.creds, which is not in the contest folder: the logger works "
       "alone",
       false},
  };
  for (const Case& c : cases) {
    test::Scenario s;
    s.WriteFile("Network.txt", lines);
    if (c.creds) {
      s.WriteFile("station.creds", "-----BEGIN NATS USER JWT-----\n");
      fs::permissions(s.files.PathOf("station.creds"), *c.creds);
    }
    NetworkFile file = ReadNetworkFile(s.files);
    if (c.problem.empty()) {
      EXPECT_TRUE(file.problems.empty()) << c.name;
    } else {
      ASSERT_EQ(file.problems.size(), 1u) << c.name;
      EXPECT_EQ(file.problems[0].text, c.problem) << c.name;
    }
    EXPECT_EQ(file.settings.Networked(), c.networked) << c.name;
  }
}

}  // namespace
}  // namespace olm
