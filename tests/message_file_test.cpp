/*
 * Checks both directions of Texts.lst: how LoadMessages turns lines into messages 1 to 14 and
 * builds the Ins message, and how WriteMessages puts them back with the legend. The tests work in
 * the folder of a Scenario, some with a second one standing in for the shipped files. The two
 * halves are also joined: what is written must load back unchanged, and a failed write must leave
 * the earlier file whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "keyer/message_file.h"
#include "platform/program_end.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::Scenario;

// The messages 1..15 after loading a Texts.lst with this content.
std::vector<std::string> Loaded(const std::string& content) {
  Scenario s;
  s.WriteFile("Texts.lst", content);
  LoadMessages(s.session().platform, s.session().messages);
  const auto& m = s.session().messages.messages;
  // Entry 0 of the stored messages is skipped, so result n - 1 is message n and result 14 is the
  // Ins message.
  return {m.begin() + 1, m.end()};
}

// The 24 characters read include the label: "F10:" and five blanks take 9 of them, leaving 15 for
// "CQ TEST ABCDEFG". The blanks after the colon are dropped and the rest is cut to 18.
TEST(LoadMessages, LineRules) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"F1:  CQ TEST $ $ TEST", "CQ TEST $ $ TEST"},
      {"F10:     CQ TEST ABCDEFGHIJKLMN", "CQ TEST ABCDEFG"},  // only 24 characters are read
      {"ABCDEFGHIJKLMNOPQRSTUVWX:CQ", ""},                     // the colon is past them
      {"F1:ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQR"},      // cut to 18
      {"F3:  TU  ", "TU  "},                                   // trailing blanks stay
      {"F2: @ 5NN: #", "@ 5NN: #"},                            // from the first colon
      {"F4:    ", ""},
      {"f1:  cq test $", "cq test $"},  // lower case is kept as written
      {"NO COLON HERE", ""},
  };
  // The line's place in the file picks the message, not its label: the cases labelled F10 or F3
  // also land in message 1.
  for (const auto& c : cases) {
    EXPECT_EQ(Loaded(std::string(c.line) + "\r\n")[0], c.message) << c.line;
  }
}

TEST(LoadMessages, EachLineKeepsItsNumberAndOnlyFourteenAreRead) {
  std::string content;
  for (int n = 1; n <= 16; ++n) {
    content += n == 2 ? std::string("nothing to take")
                      : "F" + std::to_string(n) + ": M" + std::to_string(n);
    content += "\r\n";
  }
  std::vector<std::string> m = Loaded(content);
  EXPECT_EQ(m[0], "M1");
  EXPECT_EQ(m[1], "");  // a line without a colon leaves its message empty
  EXPECT_EQ(m[2], "M3");
  EXPECT_EQ(m[13], "M14");
  // Message 2 is empty here, and the joining blank stays behind "M5".
  EXPECT_EQ(m[14], "M5 ");  // the Ins message, never read from line 15
}

TEST(LoadMessages, TheInsMessageIsMessageFiveThenTwoCutTo18) {
  EXPECT_EQ(Loaded("\n:@ 5NN #\n\n\n:@\n")[14], "@ @ 5NN #");
  // Ten characters of message 5 and the blank leave room for 7 of message 2, "KLMNOPQ".
  EXPECT_EQ(Loaded("\n:KLMNOPQRST\n\n\n:ABCDEFGHIJ\n")[14], "ABCDEFGHIJ KLMNOPQ");
}

TEST(LoadMessages, TheWorkingFolderWinsOverTheShippedFile) {
  Scenario shipped;
  shipped.WriteFile("Texts.lst", "F1:  SHIPPED\r\n");
  Scenario s;
  s.disk = DiskFiles(s.Folder(), shipped.Folder());
  LoadMessages(s.session().platform, s.session().messages);
  EXPECT_EQ(s.session().messages.Message(MessageSlot::CQ), "SHIPPED");
  // Another spelling of the name is found too, so letter case does not matter in the working
  // folder.
  s.WriteFile("TEXTS.LST", "F1:  OWN\r\n");
  LoadMessages(s.session().platform, s.session().messages);
  EXPECT_EQ(s.session().messages.Message(MessageSlot::CQ), "OWN");
  EXPECT_EQ(s.speaker.Tones().size(), 0u);  // no window either time
}

TEST(LoadMessages, AMissingFileIsToldAndTheMessagesStayEmpty) {
  Scenario waiting;  // no key: the window waits
  EXPECT_THROW(LoadMessages(waiting.session().platform, waiting.session().messages),
               test::ScriptEnded);
  EXPECT_EQ(waiting.Text(42, 5, 31), "FILE \"Texts.lst\" IS NOT FOUND  ");
  EXPECT_EQ(waiting.Text(42, 6, 31), "(needed only for  CW sending)  ");
  EXPECT_EQ(waiting.Text(42, 7, 31), "  OK ?  Any key to continue    ");
  EXPECT_EQ(waiting.Text(42, 8, 31), "     or \"Alt+X\" to EXIT.       ");
  EXPECT_EQ(waiting.Background(42, 5), 1);
  EXPECT_EQ(waiting.Foreground(42, 5), 14);
  EXPECT_EQ(waiting.Background(72, 8), 1);
  EXPECT_EQ(waiting.Background(73, 8), 0);
  EXPECT_EQ(waiting.Background(42, 9), 0);

  Scenario go;
  go.Keys("x");
  LoadMessages(go.session().platform, go.session().messages);
  EXPECT_EQ(go.speaker.Tones().size(), 6u);  // the alert
  EXPECT_EQ(go.Text(42, 5, 31), std::string(31, ' '));
  EXPECT_EQ(go.Background(42, 5), 0);
  // The Ins message is checked too: without a file it lacks even the joining blank.
  for (const std::string& m : go.session().messages.messages) EXPECT_EQ(m, "");

  Scenario quit;
  quit.Keys("{Alt+X}");
  EXPECT_THROW(LoadMessages(quit.session().platform, quit.session().messages), ProgramEnd);
}

TEST(WriteMessages, FourteenMessagesThenTheLegend) {
  Scenario s;
  Session& session = s.session();
  for (int k = 1; k <= kStoredMessageCount; ++k)
    session.messages.messages[k] = "M" + std::to_string(k);
  // An empty message still gets its line, because the loader counts lines: leaving it out would
  // shift messages 5 to 14.
  session.messages.messages[4] = "";
  WriteMessages(session.platform.files, session.messages);
  std::string rule(54, '_');
  EXPECT_EQ(s.ReadFile("Texts.lst"),
            "F1:  M1\r\nF2:  M2\r\nF3:  M3\r\nF4:  \r\nF5:  M5\r\nF6:  M6\r\nF7:  M7\r\n"
            "F8:  M8\r\nF9:  M9\r\nF10: M10\r\n + : M11\r\n - : M12\r\n \\ : M13\r\n ~ : M14\r\n"
            "Ins = F5 + F2\r\n" +
                rule + "\r\n\r\n$ = Own CallSign,  @ = Other station,  # = Sent Number\r\n" + rule +
                "\r\n");
}

TEST(WriteMessages, WhatIsWrittenReadsBackTheSame) {
  Scenario s;
  Session& session = s.session();
  auto& m = session.messages.messages;
  m = {"",
       "CQ TEST $ $ TEST",
       "@ 5NN #",
       "TU  ",
       "",
       "@",
       "cl?",
       "NR? NR?",
       "ABCDEFGHIJKLMNOPQR",
       "TEST $ TEST",
       "CQ TEST $",
       "TU $ TEST",
       "TU 5NN #",
       "?",
       "5NN # #",
       ""};
  // LoadMessages composes the Ins message anew, so without this call the comparison would set ""
  // against "@ @ 5NN #". Message 8 fills all 18 characters and, with its label of 5, still fits
  // the 24 that are read.
  ComposeInsMessage(session.messages);
  MessageSet written = session.messages;
  WriteMessages(session.platform.files, session.messages);
  LoadMessages(session.platform, session.messages);
  EXPECT_EQ(session.messages.messages, written.messages);
}

TEST(WriteMessages, GoesToTheWorkingFolderAndAFailureIsFatal) {
  Scenario shipped;
  shipped.WriteFile("Texts.lst", "F1:  SHIPPED\r\n");
  Scenario s;
  s.disk = DiskFiles(s.Folder(), shipped.Folder());
  Session& session = s.session();
  LoadMessages(session.platform, session.messages);
  WriteMessages(session.platform.files, session.messages);
  EXPECT_EQ(s.ReadFile("Texts.lst").substr(0, 14), "F1:  SHIPPED\r\n");
  EXPECT_EQ(shipped.ReadFile("Texts.lst"), "F1:  SHIPPED\r\n");

  s.WriteFile("Texts.lst", "F1:  OLD\r\n");
  session.messages.messages[1] = "NEW";
  // The failure comes in the middle of the output, which would damage the old file if it were
  // overwritten in place. The folder listing below checks that no partial file stays behind.
  s.files.FailWriteNumber(3);
  EXPECT_THROW(WriteMessages(session.platform.files, session.messages), FatalIoError);
  EXPECT_EQ(s.ReadFile("Texts.lst"), "F1:  OLD\r\n");  // the old file stays whole
  EXPECT_EQ(s.FolderNames(), std::vector<std::string>{"Texts.lst"});

  s.files.FailOpeningFor("Texts.lst");
  EXPECT_THROW(WriteMessages(session.platform.files, session.messages), FatalIoError);
}

}  // namespace
}  // namespace olm
