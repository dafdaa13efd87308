// One connection's talk with a node: the telnet options refused once each,
// the call and the password given at their prompts, the lines cut and
// cleaned, and when the login counts as done.
#include "platform/cluster_conversation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olm {
namespace {

using Lines = std::vector<std::string>;

std::string Iac(std::initializer_list<int> bytes) {
  std::string text;
  for (int b : bytes) text += static_cast<char>(b);
  return text;
}

TEST(ClusterConversation, TheCallIsGivenAtThePromptAndTheLoginHoldsAfterASettle) {
  struct Case {
    const char* prompt;
  } cases[] = {{"login: "}, {"Please enter your call: "}, {"Enter your callsign>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    ClusterConversation talk("DL1ABC", "", 3000);
    ClusterConversation::Heard banner = talk.Hear("Welcome to the node\r\n", 100);
    EXPECT_EQ(banner.lines, Lines{"Welcome to the node"});
    EXPECT_EQ(banner.reply, "");
    EXPECT_FALSE(talk.LoggedInFrom());
    // A prompt split over two reads is answered once it is whole.
    std::string prompt = c.prompt;
    EXPECT_EQ(talk.Hear(prompt.substr(0, 3), 200).reply, "");
    ClusterConversation::Heard asked = talk.Hear(prompt.substr(3), 300);
    EXPECT_EQ(asked.reply, "DL1ABC\r\n");
    EXPECT_TRUE(asked.lines.empty());
    EXPECT_EQ(talk.LoggedInFrom(), 3300);
    EXPECT_EQ(talk.Hear("\r\nHello DL1ABC\r\n", 400).reply, "");  // asked once only
  }
}

TEST(ClusterConversation, ASpotEndsTheSettleAndAFeedWithoutALoginIsLoggedInByIt) {
  ClusterConversation asked("DL1ABC", "", 3000);
  asked.Hear("login: ", 100);
  asked.Hear("DX de EA5WU-#: 7021.4 DL2IAD CW 12 dB 23 WPM CQ 1352Z\r\n", 200);
  EXPECT_EQ(asked.LoggedInFrom(), 100);
  ClusterConversation silent("DL1ABC", "", 3000);
  silent.Hear("CC11^14025.0^DL1ABC^ 4-May-2020^1352Z^up 2^IK2XYZ^^^\r\n", 500);
  EXPECT_EQ(silent.LoggedInFrom(), 500);
}

TEST(ClusterConversation, APasswordIsGivenWhenAskedAndItsLackSaid) {
  ClusterConversation with("IK2XYZ-2", "s3cret", 3000);
  EXPECT_EQ(with.Hear("login: ", 0).reply, "IK2XYZ-2\r\n");
  EXPECT_EQ(with.Hear("\r\npassword: ", 100).reply, "s3cret\r\n");
  EXPECT_EQ(with.LoggedInFrom(), 3100);
  EXPECT_FALSE(with.PasswordMissing());
  ClusterConversation without("IK2XYZ-2", "", 3000);
  without.Hear("login: ", 0);
  EXPECT_EQ(without.Hear("Password:", 100).reply, "");
  EXPECT_TRUE(without.PasswordMissing());
  EXPECT_FALSE(without.LoggedInFrom());
}

TEST(ClusterConversation, TelnetOptionsAreRefusedOnceAndLeftOutOfTheText) {
  ClusterConversation talk("DL1ABC", "", 3000);
  // DO ECHO, WILL SUPPRESS-GO-AHEAD, a sub-negotiation, a doubled IAC.
  std::string bytes = Iac({255, 253, 1}) + "Wel" + Iac({255, 251, 3}) + "come" +
                      Iac({255, 250, 24, 1, 255, 240}) + Iac({255, 255}) + "\r\n" +
                      Iac({255, 253, 1});
  ClusterConversation::Heard first = talk.Hear(bytes.substr(0, 5), 0);
  ClusterConversation::Heard rest = talk.Hear(bytes.substr(5), 0);
  EXPECT_EQ(first.reply + rest.reply, Iac({255, 252, 1}) + Iac({255, 254, 3}));
  EXPECT_EQ(first.lines, Lines{});
  EXPECT_EQ(rest.lines, Lines{"Welcome?"});
}

TEST(ClusterConversation, LinesAreCleanedAndAnEndlessOneIsCut) {
  ClusterConversation talk("DL1ABC", "", 3000);
  ClusterConversation::Heard heard =
      talk.Hear("one\r\ntwo\n\rthree\rfour\n\n  \r\ntab\there\a\x01 caf\xc3\xa9\r\n", 0);
  EXPECT_EQ(heard.lines, (Lines{"one", "two", "three", "four", "tab here caf??"}));
  std::string endless(ClusterConversation::kLongestLine * 3, 'x');
  heard = talk.Hear(endless, 0);
  EXPECT_EQ(heard.cut, 1u);
  ASSERT_EQ(heard.lines.size(), 1u);
  EXPECT_EQ(heard.lines[0].size(), ClusterConversation::kLongestLine);
  // The rest of that line goes with its end; the next line is whole.
  EXPECT_EQ(talk.Hear("yyy\r\nnext\r\n", 0).lines, Lines{"next"});
}

}  // namespace
}  // namespace olm
