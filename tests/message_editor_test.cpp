/*
 * Drives EditMessages with scripted keys on a simulated terminal and checks the screen, the
 * messages in memory and the Texts.lst it writes. A test sets its messages, queues the keys and
 * then opens the window, in that order, because the editor takes its keys from the queue. A
 * finishing key returns from the editor after the save; a queue that runs dry throws ScriptEnded
 * and leaves the screen as it was drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "keyer/message_editor.h"
#include "keyer/message_file.h"
#include "panes/right_column.h"
#include "platform/program_end.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::Scenario;

// The editor over messages 1..14 "M1".."M14", unless a test sets its own.
struct Editor : Scenario {
  Editor() {
    for (int k = 1; k <= kStoredMessageCount; ++k) Set(k, "M" + std::to_string(k));
    ComposeInsMessage(session().messages);
  }
  // Writes past the editor's own rules and leaves the Ins message as the constructor composed it.
  // A test that changes message 2 or 5 gets a fresh message 15 from the editor's save.
  void Set(int k, const std::string& text) { session().messages.messages[k] = text; }
  const std::string& Message(int k) {
    return session().messages.Message(FromNumber<MessageSlot>(k));
  }
  void Open() {
    Session& s = session();
    EditMessages(platform, s.messages, s.state.display,
                 {s.state.entry, s.dupes, s.qsos, s.state.contest});
  }
  void Edit(const std::string& keys) {
    Keys(keys);
    Open();
  }
};

TEST(EditMessages, TheWindowShowsEveryMessageWithItsKey) {
  Editor e;
  e.Set(2, "@ 5NN #");
  e.Keys("");
  EXPECT_THROW(e.Open(), test::ScriptEnded);  // waiting for a key
  EXPECT_EQ(e.Text(55, 1, 26), "  SENDING TEXTs EDITION:  ");
  EXPECT_EQ(static_cast<int>(e.crt.At(55, 2).ch), 201);  // the frame
  EXPECT_EQ(static_cast<int>(e.crt.At(80, 18).ch), 217);
  EXPECT_EQ(e.Text(57, 3, 2), "F1");
  EXPECT_EQ(e.Text(57, 12, 3), "F10");
  EXPECT_EQ(e.Text(56, 13, 2), " +");
  EXPECT_EQ(e.Text(56, 14, 2), " -");
  EXPECT_EQ(e.Text(56, 15, 2), " \\");
  EXPECT_EQ(e.Text(56, 16, 2), " ~");
  EXPECT_EQ(e.Text(56, 17, 3), "Ins");
  // Message k stands on row k + 2, so message 14 is on row 16. The Ins line follows on row 17 and
  // shows the recipe, not the composed text.
  EXPECT_EQ(e.Text(61, 3, 3), "M1 ");
  EXPECT_EQ(e.Text(61, 4, 8), "@ 5NN # ");
  EXPECT_EQ(e.Text(61, 16, 4), "M14 ");
  EXPECT_EQ(e.Text(61, 17, 10), "= F5 + F2 ");
  EXPECT_NE(e.Dump().find("$ = Own Call,"), std::string::npos);
  EXPECT_NE(e.Dump().find("@ = Stn,  # = Sent Nr"), std::string::npos);
  EXPECT_EQ(e.Background(61, 3), 7);
  EXPECT_EQ(e.Foreground(61, 3), 0);
  EXPECT_EQ(e.Background(55, 20), 7);
  EXPECT_EQ(e.crt.CursorColumn(), 63);  // at the end of message 1
  EXPECT_EQ(e.crt.CursorRow(), 3);
}

TEST(EditMessages, EnterSavesTheFileThatLoadsBackTheSameMessages) {
  Editor e;
  e.Set(1, "CQ TEST $");
  e.Set(5, "@");
  e.Set(2, "@ 5NN #");
  // The cursor starts at the end of message 1, so " dl" is added there and upper-cased; in message
  // 2 the Backspace takes the "#" before "TT" is typed. Message 15 must follow: message 5 "@", a
  // blank, then the new message 2.
  e.Edit(" dl{Down}{End}{Backspace}TT{Enter}");
  EXPECT_EQ(e.Message(1), "CQ TEST $ DL");
  EXPECT_EQ(e.Message(2), "@ 5NN TT");
  EXPECT_EQ(e.Message(15), "@ @ 5NN TT");
  std::string rule(54, '_');
  EXPECT_EQ(e.ReadFile("Texts.lst"),
            "F1:  CQ TEST $ DL\r\nF2:  @ 5NN TT\r\nF3:  M3\r\nF4:  M4\r\nF5:  @\r\nF6:  M6\r\n"
            "F7:  M7\r\nF8:  M8\r\nF9:  M9\r\nF10: M10\r\n + : M11\r\n - : M12\r\n \\ : M13\r\n"
            " ~ : M14\r\nIns = F5 + F2\r\n" +
                rule + "\r\n\r\n$ = Own CallSign,  @ = Other station,  # = Sent Number\r\n" + rule +
                "\r\n");
  // Copied first, since LoadMessages overwrites the same set.
  MessageSet edited = e.session().messages;
  LoadMessages(e.session().platform, e.session().messages);
  EXPECT_EQ(e.session().messages.messages, edited.messages);
}

TEST(EditMessages, MovingBetweenMessages) {
  struct Case {
    const char* keys;
    int edited;  // the message that gets the X
  } cases[] = {
      {"{Down}{Down}", 3},      {"{Up}", 1},
      {"{Down}{Up}", 1},        {"{PgDn}", 14},
      {"{PgDn}{Down}", 14},     {"{PgDn}{Up}", 13},
      {"{Down}{PgUp}", 1},      {"{Ctrl+End}", 14},
      {"{Ctrl+PgDn}", 14},      {"{PgDn}{Ctrl+Home}", 1},
      {"{PgDn}{Ctrl+PgUp}", 1},
  };
  for (const auto& c : cases) {
    Editor e;
    // End makes the X land behind the text: PgDn from the end of "M1" arrives at column 3 of
    // "M14", where the X would otherwise give "M1X4".
    e.Edit(std::string(c.keys) + "{End}X{Enter}");
    for (int k = 1; k <= kStoredMessageCount; ++k) {
      std::string plain = "M" + std::to_string(k);
      EXPECT_EQ(e.Message(k), k == c.edited ? plain + "X" : plain) << c.keys << " message " << k;
    }
  }
}

TEST(EditMessages, EditingRules) {
  struct Case {
    const char* start;
    const char* keys;
    const char* result;
  } cases[] = {
      {"", " #$+-/09?@AZaz", " #$+-/09?@AZAZ"},                 // what may be typed, upper-cased
      {"", ";:\"*=,.!<>_'|\\~`", ""},                           // what may not
      {"ABCDEFGHIJKLMNOPQ", "XY", "ABCDEFGHIJKLMNOPQX"},        // at most 18
      {"ABCDEFGHIJKLMNOPQR", "{Home}X", "ABCDEFGHIJKLMNOPQR"},  // nothing drops off
      {"ABC", "{Home}X", "XABC"},
      {"ABC", "{Left}{Left}X", "AXBC"},
      {"ABC", "{Home}{Del}", "BC"},
      {"ABC", "{Left}{Backspace}", "AC"},
      {"ABC", "{Right}X", "ABCX"},  // no further than one past the end
      {"ABC", "{Home}{End}X", "ABCX"},
      {"cq", "{Home}X", "Xcq"},  // lower case from the file stays until it is edited
  };
  for (const auto& c : cases) {
    Editor e;
    // Set is not bound by what may be typed, which is how "cq" gets in as lower case.
    e.Set(1, c.start);
    e.Edit(std::string(c.keys) + "{Enter}");
    EXPECT_EQ(e.Message(1), c.result) << c.keys;
  }
}

TEST(EditMessages, TheColumnStaysOnTheNextLineUnlessItsTextIsShorter) {
  Editor e;
  e.Set(1, "ABCDEF");
  e.Set(2, "AB");
  e.Set(3, "ABCDEFGH");
  e.Set(4, "ABCDEFGH");
  // From the end of message 1 (column 7): message 2 is shorter, so its end;
  // from column 2 of message 3, column 2 of message 4.
  e.Edit("{Down}X{Down}{Home}{Right}{Down}Y{Enter}");
  EXPECT_EQ(e.Message(2), "ABX");
  EXPECT_EQ(e.Message(4), "AYBCDEFGH");
}

TEST(EditMessages, EveryFinishingKeySaves) {
  // Esc does not discard the edit and Alt+X does not end the program here: both save and return
  // like Enter.
  for (const char* finish : {"{Enter}", "{Esc}", "{Alt+T}", "{Alt+X}"}) {
    Editor e;
    e.Edit(std::string("{Down}Z") + finish);
    EXPECT_EQ(e.Message(2), "M2Z") << finish;
    EXPECT_EQ(e.ReadFile("Texts.lst").substr(0, 23), "F1:  M1\r\nF2:  M2Z\r\nF3: ") << finish;
  }
}

TEST(EditMessages, AfterwardsTheRightColumnHoldsTheCheckPaneAndTheHelpHint) {
  Editor e;
  Session& session = e.session();
  // Both flags start as true, so that finding them false proves the editor cleared them.
  session.state.display.provincesShown = true;
  session.state.display.helpShown = true;
  e.Edit("{Enter}");
  EXPECT_FALSE(session.state.display.helpShown);
  EXPECT_FALSE(session.state.display.provincesShown);
  EXPECT_EQ(e.Text(55, 1, 26), "             Alt+H = Help ");
  EXPECT_EQ(e.Background(60, 1), 0);
  EXPECT_EQ(session.state.display.checkPaneTop, kAfterHelp.top);
  EXPECT_EQ(session.state.display.checkPaneCapacity, kAfterHelp.capacity);
  EXPECT_EQ(session.state.display.checkPaneRows, kAfterHelp.rows);
  // The cleared area is columns 54 to 80, one column further left than the window, and runs to row
  // 20, below the frame's last row 18.
  for (int y = 2; y <= 20; ++y) {
    EXPECT_EQ(e.Text(54, y, 27), std::string(27, ' ')) << y;
    EXPECT_EQ(e.Background(70, y), session.Scheme(SchemeEntry::kCheckBackground)) << y;
  }
}

TEST(EditMessages, AFailedSaveIsFatalWithTheMessagesAlreadyChanged) {
  Editor e;
  e.files.FailOpeningFor("Texts.lst");
  e.Keys("Q{Enter}");
  EXPECT_THROW(e.Open(), FatalIoError);
  // The edit reaches the messages before the file is opened, so after the error memory is ahead of
  // the disk. Message 15 reads as before because neither 5 nor 2 was edited.
  EXPECT_EQ(e.Message(1), "M1Q");
  EXPECT_EQ(e.Message(15), "M5 M2");
  EXPECT_FALSE(e.FileExists("Texts.lst"));
}

}  // namespace
}  // namespace olm
