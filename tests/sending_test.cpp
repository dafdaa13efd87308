// The messages on the air through the main loop: what each key keys on the
// recorded key and PTT lines, with its marks and speeds, the PTT rule, keys
// pressed while sending, Enter in both styles, AUTO-CQ and the keyboard
// sender.
#include <gtest/gtest.h>

#include <string>

#include "keyer/morse_table.h"
#include "logfile/working_log.h"
#include "tests/support/keyed_text.h"
#include "tests/support/on_air.h"

namespace olm {
namespace {

using test::KeyedText;

constexpr std::uint8_t kIdle = 0, kPtt = 2, kKeyDown = 3;

using test::OnAir;

TEST(SendMessage, KeysTheMessageWithPttAroundIt) {
  OnAir s;
  s.SetMessage(1, "CQ TEST $");
  s.Run("{F1}");
  EXPECT_EQ(s.Keyed(), "CQ TEST DL1ABC");
  const auto& w = s.keyerPort.Writes();
  ASSERT_GE(w.size(), 3u);
  // PTT first, the first element after the PTT delay, idle at the end.
  EXPECT_EQ(w[1].pattern, kPtt);
  EXPECT_EQ(w[2].pattern, kKeyDown);
  EXPECT_EQ(w[2].atUs - w[1].atUs, 40 * 1000);
  EXPECT_EQ(w.back().pattern, kIdle);
  EXPECT_EQ(s.state().keyer.exchangeState, ExchangeState::CQ_SENT);
}

TEST(SendMessage, ElementsAndGapsFollowTheSpeedTable) {
  OnAir s;
  s.SetMessage(3, "TU");
  s.Run("{F3}");
  auto d = s.Downs();
  ASSERT_EQ(d.size(), 4u);  // T: dah; U: dit dit dah
  const std::int64_t unit = s.Unit(14) * 1000;
  EXPECT_EQ(d[0].lengthUs, 3 * unit);
  EXPECT_EQ(d[1].atUs - (d[0].atUs + d[0].lengthUs), 3 * unit);  // the character gap
  EXPECT_EQ(d[1].lengthUs, unit);
  EXPECT_EQ(d[2].atUs - (d[1].atUs + d[1].lengthUs), unit);  // the element gap
}

TEST(SendMessage, MarksExpandIntoWhatTheyStandFor) {
  struct Case {
    const char* message;
    const char* call;  // typed in the call field
    int sentNumber;
    const char* lastSent;  // the number sent to the contact logged last
    const char* lastCall;
    const char* keyed;
  };
  const Case cases[] = {
      {"5NN #", "OK1AB", 109, "", "", "5NN 1TN"},  // 0 and 9 as T and N
      {"5NN #", "", 109, "087", "", "5NN T87"},    // empty entry: the last number
      {"@ TU", "OK1AB", 1, "", "", "OK1AB TU"},
      {"@ TU", "", 1, "", "I2XYZ", "I2XYZ TU"},  // empty call: the last call
      {"@TU", "", 1, "", "", "TU"},              // nothing to send for "@"
      {"tu $", "", 1, "", "", "DL1ABC"},         // lower case keys nothing
  };
  for (const auto& c : cases) {
    OnAir s;
    s.state().keyer.settings.zeroSentAs = 'T';
    s.state().keyer.settings.nineSentAs = 'N';
    s.state().counters.sentNumber = static_cast<std::uint16_t>(c.sentNumber - 1);
    s.state().entry.lastSentNumber = c.lastSent;
    s.state().entry.lastCall = c.lastCall;
    s.SetMessage(5, c.message);
    s.Run(std::string(c.call) + "{F5}");
    EXPECT_EQ(s.Keyed(), c.keyed) << c.message << " call=" << c.call;
  }
}

TEST(SendMessage, SpeedMarksAndHalfBaud) {
  // The unit of the first key-down after the words before it.
  struct Case {
    const char* message;
    bool halfBaud;
    std::size_t element;  // index of the key-down looked at
    int step;             // the speed step it must go at
  };
  const Case cases[] = {
      {"+5NN TU", false, 0, 8},   // "+" six steps faster
      {"+5NN TU", false, 9, 14},  // the blank brings the base speed back: T of TU
      {"-E", false, 0, 20},
      {"TU TEST", true, 0, 14},  // half-baud: the first word at the operator's speed
      {"TU TEST", true, 4, 8},   // the later word six steps faster: T of TEST
      {"TU $", true, 4, 14},     // an own call after a blank at the operator's speed
  };
  for (const auto& c : cases) {
    OnAir s;
    s.state().keyer.halfBaud = c.halfBaud;
    s.SetMessage(3, c.message);
    s.Run("{F3}");
    auto d = s.Downs();
    ASSERT_GT(d.size(), c.element) << c.message;
    std::int64_t unit = s.Unit(c.step) * 1000;
    EXPECT_TRUE(d[c.element].lengthUs == unit || d[c.element].lengthUs == 3 * unit)
        << c.message << " element " << c.element << " lasted " << d[c.element].lengthUs;
  }
}

TEST(SendMessage, AnEmptyMessageLeavesPttAlone) {
  OnAir s;
  s.Run("{F3}");
  EXPECT_EQ(s.keyerPort.Writes().size(), 1u);  // the idle of the opening only
}

TEST(KeysWhileSending, AFunctionKeyIsSentNextWithPttHeld) {
  OnAir s;
  s.SetMessage(1, "TEST");
  s.Run("{F1}{Wait 100}{F1}");
  EXPECT_EQ(s.Keyed(), "TEST TEST");
  EXPECT_EQ(s.PttDrops(), 1);  // only after the second
}

TEST(KeysWhileSending, EnterKeepsPttOnInBlueAndLetsItDropInGold) {
  for (SendingStyle style : {SendingStyle::GOLD, SendingStyle::BLUE}) {
    OnAir s(style);
    s.SetMessage(3, "TU");
    s.SetMessage(4, "DE");
    s.Run("{F3}{Wait 50}{Enter}");
    if (style == SendingStyle::GOLD) {
      EXPECT_EQ(s.Keyed(), "TU");
      EXPECT_EQ(s.PttDrops(), 1);
    } else {
      // Enter on an empty search entry sends message 4 right after.
      EXPECT_EQ(s.Keyed(), "TU DE");
      EXPECT_EQ(s.PttDrops(), 1);
    }
  }
}

TEST(KeysWhileSending, EscStopsAfterTheElementOnAir) {
  OnAir s;
  s.SetMessage(3, "TEST");
  s.Run("{F3}{Wait 60}{Esc}");
  // T's dah is finished; nothing more is keyed.
  ASSERT_EQ(s.Downs().size(), 1u);
  EXPECT_EQ(s.Downs()[0].lengthUs, 3 * s.Unit(14) * 1000);
  EXPECT_EQ(s.keyerPort.Current(), kIdle);
}

// Stopped and let go on (job control) in the middle of a message, the program
// keys nothing more of it; the next message keys whole.
TEST(KeysWhileSending, AStopOfTheProgramEndsTheMessageOnTheAir) {
  OnAir s;
  s.SetMessage(3, "EEEEEEEE");
  s.Run("{F3}{Wait 200}{Stop}{Wait 2000}{F3}");
  auto d = s.Downs();
  ASSERT_GT(d.size(), 8u);
  const std::size_t cut = d.size() - 8;  // the second message keys all eight
  EXPECT_GE(cut, 1u);
  EXPECT_LE(cut, 3u);
  EXPECT_EQ(s.Keyed().substr(s.Keyed().size() - 8), "EEEEEEEE");
  // Idle from where the first stopped: PTT dropped before the next message.
  EXPECT_EQ(s.PttDrops(), 2);
  EXPECT_EQ(s.keyerPort.Current(), kIdle);
}

// "@" is read for each character as it is keyed: a letter typed or rubbed out
// while the call goes out is keyed with it, one already keyed stays keyed.
TEST(KeysWhileSending, TheCallIsKeyedAsItIsCorrectedMeanwhile) {
  const struct {
    const char* keys;
    const char* keyed;
  } cases[] = {
      {"OK1A{F5}{Wait 100}B", "OK1AB"},
      {"OK1AX{F5}{Wait 100}{Backspace}B", "OK1AB"},
      // Rubbed out down to "O" while K goes out.
      {"OK1AB{F5}{Wait 600}{Backspace}{Backspace}{Backspace}{Backspace}", "OK"},
  };
  for (const auto& c : cases) {
    OnAir s;
    s.SetMessage(5, "@");
    s.Run(c.keys);
    EXPECT_EQ(s.Keyed(), c.keyed) << c.keys;
  }
}

TEST(KeysWhileSending, UpMakesTheNextUnitsFaster) {
  OnAir s;
  s.SetMessage(3, "EEEEEEEE");
  s.Run("{F3}{Wait 100}{Up}");
  auto d = s.Downs();
  ASSERT_EQ(d.size(), 8u);
  EXPECT_EQ(d.front().lengthUs, s.Unit(14) * 1000);
  EXPECT_EQ(d.back().lengthUs, s.Unit(13) * 1000);
  EXPECT_EQ(s.state().keyer.settings.speedStep, 13);
}

TEST(KeysWhileSending, ASpeedKeyHoldsToTheEndOfTheMessage) {
  struct Case {
    const char* key;
    bool halfBaud;
    int lastStep;  // the speed step of the last word
  };
  const Case cases[] = {
      {"{Up}", false, 13},     {"{Alt+F10}", false, 13}, {"{Down}", false, 15},
      {"{Alt+F9}", false, 15}, {"{Up}", true, 7},  // half-baud: six steps above the new speed
  };
  for (const auto& c : cases) {
    OnAir s;
    s.state().keyer.halfBaud = c.halfBaud;
    s.SetMessage(3, "EEEE EEEE EEEE");
    s.Run(std::string("{F3}{Wait 100}") + c.key);
    auto d = s.Downs();
    ASSERT_EQ(d.size(), 12u) << c.key;
    EXPECT_EQ(d.front().lengthUs, s.Unit(14) * 1000) << c.key;
    EXPECT_EQ(d[4].lengthUs, s.Unit(c.lastStep) * 1000) << c.key << " the second word";
    EXPECT_EQ(d.back().lengthUs, s.Unit(c.lastStep) * 1000) << c.key << " the last word";
  }
}

TEST(KeysWhileSending, TypingEditsTheCallWhileItIsSent) {
  OnAir s;
  s.SetMessage(3, "TU");
  s.Run("{F3}{Wait 10}OK1AB");
  EXPECT_EQ(s.state().entry.callText, "OK1AB");
  EXPECT_EQ(s.Keyed(), "TU");
}

TEST(KeysWhileSending, PlusQueuedDuringAMessageSendsItsMessageAndLogs) {
  OnAir s;
  s.SetMessage(3, "R");
  s.SetMessage(11, "TU");
  s.Run("OK1AB 001{F3}{Wait 30}+");
  EXPECT_EQ(s.Keyed(), "R TU");
  EXPECT_EQ(s.session().qsos.QsoCount(), 1);
  EXPECT_EQ(s.PttDrops(), 1);
}

// Every key that closes a contact logs it as it stood at the key and starts
// the next entry before its message goes out; the message still speaks of the
// contact it closes, and what is typed meanwhile begins the next contact.
TEST(Closing, TheContactIsLoggedAtTheKeyAndTheNextCallTypedDuringItsMessageIsKept) {
  struct Case {
    const char* what;
    SendingStyle style;
    RunMode runMode;
    const char* keys;  // up to the closing key, the entry OK1AB 001
    const char* keyed;
  };
  const Case cases[] = {
      {"+", SendingStyle::GOLD, RunMode::SEARCH, "OK1AB 001+", "TU OK1AB TT1"},
      {"-", SendingStyle::GOLD, RunMode::SEARCH, "OK1AB 001-", "TU 5NN OK1AB TT1"},
      // Through the queue: "=" at rest, and a "+" that could not close at the
      // key; they close once the message before them is out.
      {"=", SendingStyle::GOLD, RunMode::SEARCH, "OK1AB 001=", "TU OK1AB TT1"},
      {"+ before the exchange, during a message", SendingStyle::GOLD, RunMode::SEARCH,
       "OK1AB{F3}{Wait 30}+ 001{Wait 300}", "R TU OK1AB TT1"},
      // Closed at the key; its TU follows the message on the air.
      {"+ during a message", SendingStyle::GOLD, RunMode::SEARCH, "OK1AB 001{F3}{Wait 30}+",
       "R TU OK1AB TT1"},
      {"- during a message", SendingStyle::GOLD, RunMode::SEARCH, "OK1AB 001{F3}{Wait 30}-",
       "R TU 5NN OK1AB TT1"},
      {"+ while the call goes out", SendingStyle::GOLD, RunMode::SEARCH, "OK1AB 001{F5}{Wait 150}+",
       "OK1AB TU OK1AB TT1"},
      {"BLUE Enter during a message", SendingStyle::BLUE, RunMode::CQ,
       "OK1AB{Enter}{Wait 8000}001{F3}{Wait 30}{Enter}", "OK1AB R TU OK1AB TT1"},
      {"BLUE Enter, CQ", SendingStyle::BLUE, RunMode::CQ, "OK1AB{Enter}{Wait 8000}001{Enter}",
       "OK1AB TU OK1AB TT1"},
      {"BLUE Enter, search", SendingStyle::BLUE, RunMode::SEARCH,
       "OK1AB{Enter}{Wait 8000}001{Enter}", "DL1ABC OK1AB 5NN TT1"},
  };
  for (const auto& c : cases) {
    OnAir s(c.style);
    s.state().keyer.runMode = c.runMode;
    s.SetMessage(2, "@ 5NN #");
    s.SetMessage(3, "R");
    s.SetMessage(4, "$");
    s.SetMessage(5, "@");
    s.SetMessage(11, "TU @ #");
    s.SetMessage(12, "TU 5NN @ #");
    s.session().messages.messages[15] = "@";
    s.Run(std::string(c.keys) + "{Wait 100}DL2XYZ");
    EXPECT_EQ(s.Logged(), std::vector<std::string>{"OK1AB 001"}) << c.what;
    EXPECT_EQ(s.Keyed(), c.keyed) << c.what;
    EXPECT_EQ(s.state().entry.callText, "DL2XYZ") << c.what;
    EXPECT_EQ(s.state().counters.sentExchange, "002") << c.what;
  }
}

TEST(Closing, EscStopsTheMessageAndTheContactStaysLogged) {
  OnAir s;
  s.SetMessage(11, "TU TEST");
  s.Run("OK1AB 001+{Wait 100}{Esc}");
  EXPECT_EQ(s.Logged(), std::vector<std::string>{"OK1AB 001"});
  EXPECT_EQ(s.Keyed(), "T");
  EXPECT_EQ(s.keyerPort.Current(), kIdle);
  // Alt+Y takes it back out.
  OnAir undone;
  undone.SetMessage(11, "TU TEST");
  undone.Run("OK1AB 001+{Wait 100}{Esc}{Alt+Y}");
  EXPECT_TRUE(undone.Logged().empty());
}

TEST(Closing, InsAndBlueEnterOnACallMoveToTheExchangeBeforeTheMessage) {
  struct Case {
    const char* what;
    SendingStyle style;
    RunMode runMode;
    const char* key;
  };
  const Case cases[] = {
      {"Ins", SendingStyle::GOLD, RunMode::SEARCH, "{Ins}"},
      {"BLUE Enter, CQ", SendingStyle::BLUE, RunMode::CQ, "{Enter}"},
      {"BLUE Enter, search", SendingStyle::BLUE, RunMode::SEARCH, "{Enter}"},
  };
  for (const auto& c : cases) {
    OnAir s(c.style);
    s.state().keyer.runMode = c.runMode;
    s.SetMessage(4, "DE $");
    s.session().messages.messages[15] = "@ 5NN #";
    s.Run(std::string("OK1AB") + c.key + "{Wait 100}044");
    EXPECT_EQ(s.state().entry.callText, "OK1AB") << c.what;
    EXPECT_EQ(s.state().entry.exchangeText, "044") << c.what;
    EXPECT_EQ(s.state().entry.currentField, EntryField::EXCHANGE) << c.what;
  }
}

// No key is lost while a message is on the air: a key that logs logs at once,
// a key that leaves the frequency or the program stops the message first, a
// window opens, and a paste never makes the keys behind it wait.
TEST(KeysDuringAMessage, EveryLoggingKeyLogsAtOnce) {
  struct Case {
    const char* what;
    const char* keys;
    std::vector<std::string> logged;
    const char* keyed;
  };
  const Case cases[] = {
      {"F12 during TU",
       "OK1AB 001+{Wait 100}DL2XYZ{F12}002{F12}",
       {"OK1AB 001", "DL2XYZ 002"},
       "TU OK1AB TT1"},
      {"Ctrl+Enter during TU",
       "OK1AB 001+{Wait 100}DL2XYZ{Ctrl+Enter}002{Ctrl+Enter}",
       {"OK1AB 001", "DL2XYZ 002"},
       "TU OK1AB TT1"},
      {"+ during TU",
       "OK1AB 001+{Wait 100}DL2XYZ 002+",
       {"OK1AB 001", "DL2XYZ 002"},
       "TU OK1AB TT1 TU DL2XYZ TT2"},
      // Ins moves to the exchange at the key; its message follows.
      {"Ins during a message",
       "OK1AB{F3}{Wait 10}{Ins}{Wait 1000}001+",
       {"OK1AB 001"},
       "R OK1AB 5NN TT1 TU OK1AB TT1"},
      // The rest of the exchange still names the station it was sent to.
      {"F12 while the exchange goes out",
       "OK1AB{Ins}{Wait 100}001{F12}",
       {"OK1AB 001"},
       "OK1AB 5NN TT1"},
  };
  for (const auto& c : cases) {
    OnAir s;
    s.SetMessage(3, "R");
    s.SetMessage(11, "TU @ #");
    s.session().messages.messages[15] = "@ 5NN #";
    s.Run(c.keys);
    EXPECT_EQ(s.Logged(), c.logged) << c.what;
    EXPECT_EQ(s.Keyed(), c.keyed) << c.what;
    EXPECT_TRUE(s.state().entry.callText.Empty()) << c.what;
  }
}

TEST(KeysDuringAMessage, KeysThatLeaveStopTheMessageThenAct) {
  struct Case {
    const char* what;
    const char* keys;
    std::vector<std::string> logged;
    Band band;
    Mode mode;
    test::Outcome::Kind end;
    const char* keyed = "T";  // cut within its first word, and nothing after it
  };
  const Case cases[] = {
      {"Alt+X",
       "OK1AB 001+{Wait 100}{Alt+X}Y",
       {"OK1AB 001"},
       Band::M20,
       Mode::CW,
       test::Outcome::kProgramEnded},
      {"Alt+X declined",
       "OK1AB 001+{Wait 100}{Alt+X}N",
       {"OK1AB 001"},
       Band::M20,
       Mode::CW,
       test::Outcome::kScriptUsedUp},
      {"Alt+B",
       "OK1AB 001+{Wait 100}{Alt+B}",
       {"OK1AB 001"},
       Band::M15,
       Mode::CW,
       test::Outcome::kScriptUsedUp},
      {"Alt+M",
       "OK1AB 001+{Wait 100}{Alt+M}",
       {"OK1AB 001"},
       Band::M20,
       Mode::SSB,
       test::Outcome::kScriptUsedUp},
      {"Alt+Y",
       "OK1AB 001+{Wait 100}{Alt+Y}",
       {},
       Band::M20,
       Mode::CW,
       test::Outcome::kScriptUsedUp},
      // A queued message goes with the one on the air.
      {"Alt+B with F2 queued",
       "{F1}{Wait 100}{F2}{Alt+B}",
       {},
       Band::M15,
       Mode::CW,
       test::Outcome::kScriptUsedUp},
      {"Alt+X in the AUTO-CQ pause",
       "{F10}{Wait 3000}{Alt+X}Y",
       {},
       Band::M20,
       Mode::CW,
       test::Outcome::kProgramEnded,
       "CQ TEST"},
  };
  for (const auto& c : cases) {
    OnAir s;
    s.state().contest.band = Band::M20;
    s.SetMessage(1, "CQ CQ CQ TEST");
    s.SetMessage(2, "5NN");
    s.SetMessage(10, "CQ TEST");
    s.SetMessage(11, "TU TEST TEST TEST");
    test::Outcome end = s.Run(c.keys);
    EXPECT_EQ(end.kind, c.end) << c.what;
    EXPECT_EQ(s.Logged(), c.logged) << c.what;
    EXPECT_EQ(s.state().contest.band, c.band) << c.what;
    EXPECT_EQ(s.state().contest.mode, c.mode) << c.what;
    EXPECT_EQ(s.Keyed(), c.keyed) << c.what;
    EXPECT_EQ(s.keyerPort.Current(), kIdle) << c.what;
  }
}

TEST(KeysDuringAMessage, WindowKeysOpenTheirWindow) {
  // A pane opens between the units, and the message goes on.
  OnAir help;
  help.SetMessage(1, "CQ TEST");
  help.Run("{F1}{Wait 100}{Alt+H}");
  EXPECT_TRUE(help.state().display.helpShown);
  EXPECT_EQ(help.Keyed(), "CQ TEST");
  // A window that takes keys opens once the message is out, and what is typed
  // after its key goes into it.
  OnAir notes;
  notes.SetMessage(1, "CQ TEST");
  notes.Run("OK1AB{F1}{Wait 100}{Alt+R}QSB{Enter}");
  EXPECT_EQ(notes.Keyed(), "CQ TEST");
  EXPECT_EQ(notes.state().entry.callText, "OK1AB");
  EXPECT_NE(notes.ReadFile("DL1ABC.NOT").find("QSB"), std::string::npos);
}

TEST(KeysDuringAMessage, APasteOfClosingKeysLeavesAltXHeard) {
  OnAir s;
  s.SetMessage(3, "TU");
  s.SetMessage(11, "TU");
  s.SetMessage(12, "TU");
  std::string paste;
  for (int i = 0; i < 500; ++i) paste += "+-";
  s.Keys("{F3}{Wait 10}" + paste + "{Alt+X}Y");
  test::Outcome end = s.RunMainLoop();
  EXPECT_EQ(end.kind, test::Outcome::kProgramEnded);
  EXPECT_LE(s.Keyed().size(), 2u) << s.Keyed();
}

TEST(Enter, GoldLogsACompleteEntryAndSendsNothing) {
  OnAir s;
  s.SetMessage(11, "TU");
  s.Run("OK1AB 001{Enter}");
  EXPECT_EQ(s.session().qsos.QsoCount(), 1);
  EXPECT_EQ(s.Keyed(), "");
}

TEST(Enter, ABlueCqContactRunsOnEnterAlone) {
  OnAir s(SendingStyle::BLUE);
  s.state().keyer.runMode = RunMode::CQ;
  s.SetMessage(1, "CQ TEST $");
  s.SetMessage(2, "@ 5NN #");
  s.SetMessage(5, "@");
  s.SetMessage(11, "TU $");
  s.session().messages.messages[15] = "@ @ 5NN #";
  s.Run("{Enter}{Wait 8000}OK1AB{Enter}{Wait 8000}001{Enter}");
  EXPECT_EQ(s.Keyed(), "CQ TEST DL1ABC OK1AB OK1AB 5NN TT1 TU DL1ABC");
  EXPECT_EQ(s.session().qsos.QsoCount(), 1);
}

TEST(Enter, ABlueSearchContactRunsOnEnterAlone) {
  OnAir s(SendingStyle::BLUE);
  s.SetMessage(2, "5NN #");
  s.SetMessage(4, "$");
  s.Run("OK1AB{Enter}{Wait 8000}001{Enter}");
  EXPECT_EQ(s.Keyed(), "DL1ABC 5NN TT1");
  EXPECT_EQ(s.session().qsos.QsoCount(), 1);
  EXPECT_EQ(s.state().keyer.runMode, RunMode::SEARCH);
}

TEST(AutoCq, RepeatsUntilACallIsTyped) {
  OnAir s;
  s.SetMessage(10, "TEST");
  s.state().keyer.autoCqPauseUnits = 10;  // one second between the CQs
  s.Run("{F10}{Wait 3500}O");
  EXPECT_EQ(s.Keyed(), "TEST TEST");
  EXPECT_EQ(s.state().entry.callText, "O");
  EXPECT_FALSE(s.state().keyer.autoCqActive);
  EXPECT_EQ(s.keyerPort.Current(), kIdle);
}

TEST(AutoCq, DoesNotStartWithoutMessage10) {
  OnAir s;
  s.Run("{F10}");
  EXPECT_EQ(s.keyerPort.Writes().size(), 1u);
  EXPECT_FALSE(s.state().keyer.autoCqActive);
}

TEST(KeyboardSender, KeysWhatIsTypedWithPttHeldUntilItEnds) {
  OnAir s;
  s.Run("{Alt+K}TE{Wait 1000}ST{Alt+K}");
  EXPECT_EQ(s.Keyed(), "TE ST");
  EXPECT_EQ(s.PttDrops(), 1);  // on leaving
  EXPECT_EQ(s.Text(55, 22, 17), " FuncKeys sender:");
}

TEST(KeyboardSender, ItsHelpPagesGoByFifteenLines) {
  OnAir s;
  s.Run("{Alt+K}{Alt+H}{PgDn}");
  EXPECT_TRUE(s.state().display.helpShown);
  EXPECT_EQ(s.state().display.helpPageOffset, 15);
  OnAir last;
  last.Run("{Alt+K}{Alt+H}{PgDn}{PgDn}");
  EXPECT_EQ(last.state().display.helpPageOffset, 30);
}

}  // namespace
}  // namespace olm
