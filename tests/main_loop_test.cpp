/*
 * Scripted keys and waits run through the main loop, and the tests then look at the screen cells,
 * the cursor, the simulated clock and the session. Loop adds to a Scenario what start-up would
 * have set: the logging mode, the mode, the own call and a begun log. No contact is logged here;
 * the subjects are the clock, the exit question, the help, the colours, keys tied to a mode and
 * the editing of an entry. A script that stops at an open question or page leaves it on the screen
 * to be read.
 */
#include <gtest/gtest.h>

#include <string>

#include "logfile/working_log.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

using test::Outcome;
using test::Scenario;

// The main loop after start-up, in a given logging mode and mode, with the
// working log of DL1ABC begun.
struct Loop : Scenario {
  // The own call has to be set before StartWorkingLog, since the log is begun for that call.
  explicit Loop(LoggingMode loggingMode = LoggingMode::OPERATING, Mode mode = Mode::CW) {
    session().state.contest.loggingMode = loggingMode;
    session().state.contest.mode = mode;
    session().state.contest.ownCall = "DL1ABC";
    test::StartWorkingLog(session());
  }
  ProgramState& state() { return session().state; }
  // Queues the whole script, then runs the loop until the keys are used up or the program ends;
  // the Outcome tells which.
  Outcome Run(std::string_view keys) {
    Keys(keys);
    return RunMainLoop();
  }
};

TEST(Clock, TicksOnTheEntryLine) {
  Loop s;
  s.Run("{Wait 61500}");
  EXPECT_EQ(s.Text(11, 21, 2), "12");
  EXPECT_EQ(s.Text(14, 21, 2), "01");
  EXPECT_EQ(s.Text(17, 21, 2), "01");
  EXPECT_EQ(s.state().entry.minuteText, "01");
  EXPECT_EQ(s.crt.CursorColumn(), 20);  // back in the call field
  EXPECT_EQ(s.crt.CursorRow(), 21);
}

TEST(Clock, ShowsEverySecondAsItComes) {
  for (int second : {1, 2, 9, 59}) {
    // The new figure must be there 20 ms after the full second, and at 990 ms the old one must
    // still stand. A new Loop for each case sets the clock back to 12:00:00.
    Loop s;
    s.Run("{Wait " + std::to_string(second * 1000 + 20) + "}");
    EXPECT_EQ(s.Text(17, 21, 2), (second < 10 ? "0" : "") + std::to_string(second)) << second;
  }
  Loop before;
  before.Run("{Wait 990}");
  EXPECT_EQ(before.Text(17, 21, 2), "00");
}

TEST(Keys, AreAnsweredWhenTheyArriveNotAtAPoll) {
  Loop s;
  s.Run("{Wait 7}D{Wait 13}L{Wait 1500}1");
  EXPECT_EQ(s.Text(20, 21, 3), "DL1");
  // The waits add up to 7 + 13 + 1500 = 1520, so handling the keys took no simulated time beyond
  // them, as waiting for the next poll would.
  EXPECT_EQ(s.time.MonotonicMs(), 1520);  // the last key was handled the moment it came
}

TEST(Clock, DoesNotRunInWritelog) {
  Loop s(LoggingMode::WRITELOG);
  s.Run("{Wait 5000}1205IK");  // the typed time first, then the call
  EXPECT_EQ(s.Text(11, 21, 2), "12");
  EXPECT_EQ(s.Text(14, 21, 2), "05");
  EXPECT_EQ(s.Text(17, 21, 2), "  ");
  EXPECT_EQ(s.Text(20, 21, 2), "IK");
}

TEST(Exit, AltXThenYEndsTheProgramWithTheScreenCleared) {
  for (const char* keys : {"{Alt+X}Y", "{Alt+X}y", "{Alt+Q}Y"}) {
    Loop s;
    Outcome end = s.Run(keys);
    EXPECT_EQ(end.kind, Outcome::kProgramEnded) << keys;
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(s.Row(21), std::string(80, ' '));
    EXPECT_EQ(s.Background(1, 1), 0);
    EXPECT_GE(s.time.MonotonicMs(), 25 * 10 + 700);  // farewell, then the results
  }
}

TEST(Exit, TheQuestionAsksBeforeAnythingHappens) {
  Loop s;
  EXPECT_EQ(s.Run("{Alt+X}").kind, Outcome::kScriptUsedUp);
  EXPECT_EQ(s.Text(15, 16, 27), "Do you really want to EXIT?");
  EXPECT_EQ(s.Text(26, 17, 5), "Y/N ?");
  EXPECT_EQ(s.Background(15, 16), 4);
  // Character 201 is the upper left corner of a double-line frame in code page 437.
  EXPECT_EQ(static_cast<int>(s.crt.At(13, 15).ch), 201);
  EXPECT_EQ(s.crt.CursorColumn(), 26);
  EXPECT_EQ(s.crt.CursorRow(), 17);
}

TEST(Exit, AnyOtherAnswerReturnsToLogging) {
  for (const char* answer : {"N", "{Esc}", "{Up}", "X"}) {
    Loop s;
    Outcome end = s.Run(std::string("{Alt+X}") + answer + "DL1AB");
    EXPECT_EQ(end.kind, Outcome::kScriptUsedUp) << answer;
    EXPECT_EQ(s.Text(20, 21, 5), "DL1AB") << answer;
  }
}

TEST(Help, AltHShowsItsFirstPageAndPgDnPgUpTurnThePages) {
  Loop s;
  s.Run("{Alt+H}");
  EXPECT_EQ(s.Text(55, 1, 25), "PgUp \x18            PgDwn \x19");
  EXPECT_EQ(s.Foreground(55, 1), 14);
  EXPECT_EQ(s.Text(55, 2, 25), "Alt+A   Set AUTO-CQ delay");
  EXPECT_EQ(s.Text(55, 18, 17), "Alt+U   Undelete ");
  EXPECT_EQ(s.Background(70, 10), 7);
  EXPECT_EQ(s.Foreground(55, 2), 0);
  EXPECT_EQ(s.Foreground(55, 4), 4);  // line 3 in red

  struct Page {
    const char* keys;
    const char* top;
    const char* bottom;
  } pages[] = {
      {"{PgDn}", "Alt+U   Undelete last QSO", " (only in WriteLog mode)"},
      {"{PgDn}{PgDn}", " (only in WriteLog mode)", " Esc     STOP CW sending"},
      {"{PgDn}{PgDn}{PgDn}", " (only in WriteLog mode)", " Esc     STOP CW sending"},
      {"{PgDn}{PgDn}{PgUp}", "Alt+U   Undelete last QSO", " (only in WriteLog mode)"},
      {"{PgDn}{PgDn}{PgUp}{PgUp}", "Alt+A   Set AUTO-CQ delay", "Alt+U   Undelete last QSO"},
  };
  for (const auto& p : pages) {
    Loop t;
    t.Run(std::string("{Alt+H}") + p.keys);
    EXPECT_EQ(t.Text(55, 2, std::string(p.top).size()), p.top) << p.keys;
    EXPECT_EQ(t.Text(55, 18, std::string(p.bottom).size()), p.bottom) << p.keys;
  }
  Loop last;
  last.Run("{Alt+H}{PgDn}{PgDn}");
  EXPECT_EQ(last.Foreground(55, 4), 4);  // lines 35 and 36 in red
  EXPECT_EQ(last.Foreground(55, 5), 4);
  EXPECT_EQ(last.Foreground(55, 6), 0);
}

TEST(Help, AltHAgainClosesItAndPagingWithoutHelpDoesNothing) {
  Loop s;
  s.Run("{Alt+H}{Alt+H}");
  // The hint alone on the row: nothing of the help's header is left.
  EXPECT_EQ(s.Text(48, 1, 33), std::string(20, ' ') + "Alt+H = Help ");
  EXPECT_FALSE(s.state().display.helpShown);
  EXPECT_EQ(s.state().display.checkPaneTop, 2);

  Loop t;
  t.Run("{PgDn}");
  EXPECT_EQ(t.Text(54, 2, 23), "  ITALIAN PROVINCEs on ");  // the provinces pane stays
  EXPECT_EQ(t.state().display.helpPageOffset, 0);
}

TEST(ReceivedNumber, AltIIncreasesANumberWithLeadingZeros) {
  // The text is taken as a number, raised by one and written with at least three digits, so 0009
  // becomes 10 and shows as 010. MI and the empty field are no numbers and stay as they are.
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"9", "010 "}, {"099", "100 "}, {"0009", "010 "}, {"MI", "MI  "}, {"", "    "}};
  for (const auto& c : cases) {
    Loop s;
    s.Run(std::string("{Tab}") + c.typed + "{Alt+I}");
    EXPECT_EQ(s.Text(38, 21, 4), c.shown) << c.typed;
  }
  Loop s;
  s.Run("{Tab}9{Alt+I}5");  // the cursor follows the longer number
  EXPECT_EQ(s.Text(38, 21, 4), "0105");
}

TEST(ColourScheme, CtrlBackspaceCyclesFiveSchemesOnTheEntryLine) {
  // Scheme entries 2 and 9 for schemes 2, 3, 4, 5 and then 1 again; scheme 4
  // asks for background 15, which shows as light grey.
  const int backgrounds[] = {1, 4, 7, 4, 7};
  const int foregrounds[] = {15, 15, 0, 15, 1};
  std::string keys = "DL1AB";
  // The script grows by one press in each round and runs in a fresh Loop, so the third round
  // presses three times. The fifth press leaves scheme 5 and comes back to 1.
  for (int press = 0; press < 5; ++press) {
    keys += "{Ctrl+Backspace}";
    Loop s;
    s.Run(keys);
    EXPECT_EQ(s.Background(20, 21), backgrounds[press]) << press + 1;
    EXPECT_EQ(s.Foreground(20, 21), foregrounds[press]) << press + 1;
    EXPECT_EQ(s.Text(20, 21, 5), "DL1AB");
    EXPECT_EQ(s.state().display.colourSchemeNumber, press == 4 ? 1 : press + 2);
  }
}

TEST(ModeGating, HalfBaudWorksOnlyOnTheAirInCw) {
  struct Case {
    LoggingMode loggingMode;
    Mode mode;
    bool shown;
  } cases[] = {{LoggingMode::OPERATING, Mode::CW, true},
               {LoggingMode::CW_PLAY, Mode::CW, true},
               {LoggingMode::OPERATING, Mode::SSB, false},
               {LoggingMode::WRITELOG, Mode::CW, false}};
  for (const auto& c : cases) {
    Loop s(c.loggingMode, c.mode);
    s.Run("*");
    // Whether the text is there is compared with shown, because the cells may hold something else
    // when the key is ignored.
    EXPECT_EQ(s.Text(56, 21, 17) == "Half-baud sending", c.shown)
        << Number(c.loggingMode) << " " << Number(c.mode);
  }
  Loop twice;
  twice.Run("**");
  EXPECT_EQ(twice.Text(56, 21, 17), std::string(17, ' '));
}

TEST(ModeGating, KeysOutsideTheirModesAreIgnored) {
  {
    Loop s(LoggingMode::CW_PLAY);
    s.Run("{Alt+M}{Ctrl+F1}");
    EXPECT_EQ(s.state().contest.mode, Mode::CW);
  }
  {
    Loop s(LoggingMode::OPERATING);
    s.Run("{Alt+M}");
    EXPECT_EQ(s.state().contest.mode, Mode::SSB);
    Loop t(LoggingMode::WRITELOG);
    t.Run("{Ctrl+F1}");
    EXPECT_EQ(t.state().contest.mode, Mode::RTTY);
  }
  {
    Loop s(LoggingMode::OPERATING, Mode::SSB);
    // In SSB both keys are ignored, so the sound stays on and the style GOLD. In CW the same
    // script turns the sound off and moves the style to BLUE.
    s.Run("{Ctrl+S}{Shift+Tab}");
    EXPECT_TRUE(s.state().keyer.soundOn);
    EXPECT_EQ(s.state().keyer.settings.sendingStyle, SendingStyle::GOLD);
    Loop t(LoggingMode::OPERATING, Mode::CW);
    t.Run("{Ctrl+S}{Shift+Tab}");
    EXPECT_FALSE(t.state().keyer.soundOn);
    EXPECT_EQ(t.state().keyer.settings.sendingStyle, SendingStyle::BLUE);
  }
}

TEST(ModeGating, SimulatedSpeedMovesOnlyInCwPlayWithinItsBounds) {
  std::string slower, faster;
  // Fifteen presses are more than the way from the initial 14 to either end, so the value has to
  // stop at 22 and at 10. Ctrl+F9 raises it and Ctrl+F10 lowers it.
  for (int i = 0; i < 15; ++i) {
    slower += "{Ctrl+F9}";
    faster += "{Ctrl+F10}";
  }
  Loop up(LoggingMode::CW_PLAY);
  up.Run(slower);
  EXPECT_EQ(up.state().practice.simSpeed, 22);
  Loop down(LoggingMode::CW_PLAY);
  down.Run(faster);
  EXPECT_EQ(down.state().practice.simSpeed, 10);
  Loop elsewhere(LoggingMode::OPERATING);
  elsewhere.Run("{Ctrl+F9}{Ctrl+F10}{Ctrl+F10}");
  EXPECT_EQ(elsewhere.state().practice.simSpeed, 14);
}

TEST(Entry, TypedCallsAndExchangesKeepTheirCapacity) {
  Loop s;
  s.Run("ABCDEFGHIJKLMN{Tab}12345");
  EXPECT_EQ(s.state().entry.callText, "ABCDEFGHIJKL");
  EXPECT_EQ(s.Text(20, 21, 13), "ABCDEFGHIJKL ");
  EXPECT_EQ(s.state().entry.exchangeText, "1234");

  Loop middle;
  // Typing into a full field inserts at the cursor and pushes the last letter out: X goes in after
  // A, and L is lost.
  middle.Run("ABCDEFGHIJKL{Home}{Right}X");
  EXPECT_EQ(middle.state().entry.callText, "AXBCDEFGHIJK");
}

TEST(Entry, BackspaceAtTheStartOfTheExchangeReturnsToTheCall) {
  Loop s;
  // The exchange is empty, so Backspace leaves it and the cursor goes behind DL1AB, where C is
  // added. The exchange then counts as untouched again.
  s.Run("DL1AB{Tab}{Backspace}C");
  EXPECT_EQ(s.state().entry.callText, "DL1ABC");
  EXPECT_EQ(s.state().entry.currentField, EntryField::CALL);
  EXPECT_TRUE(s.state().entry.exchangeUntouched);
}

TEST(Entry, CtrlEnterMovesBetweenFieldsAndRefusesACallWithoutDigits) {
  Loop s;
  s.Run("{Tab}15{Ctrl+Enter}X");
  EXPECT_EQ(s.state().entry.callText, "X");
  Loop t;
  t.Run("DLABC{Tab}15{Ctrl+Enter}");
  EXPECT_EQ(t.Text(47, 21, 5), "CALL?");
  EXPECT_EQ(t.Foreground(47, 21), 4);
  EXPECT_EQ(t.state().entry.callText, "DLABC");  // not logged: the entry stays
}

TEST(Entry, CtrlWClearsTheEntry) {
  Loop s;
  s.Run("DL1AB{Tab}15{Ctrl+W}");
  EXPECT_EQ(s.Text(20, 21, 5), "     ");
  EXPECT_EQ(s.Text(38, 21, 2), "  ");
  EXPECT_TRUE(s.state().entry.callText.Empty());
  EXPECT_EQ(s.state().entry.currentField, EntryField::CALL);
}

TEST(Entry, AltWClearsTheEntryAndKeepsTheCycle) {
  Loop s;
  // OK1 is typed without a further Tab or Home and lands in the call field, so Alt+W also brings
  // the cursor back from the exchange.
  s.Run("DL1AB{Tab}15{Alt+W}OK1");
  EXPECT_EQ(s.state().entry.callText, "OK1");
  EXPECT_EQ(s.Text(20, 21, 5), "OK1  ");
  EXPECT_EQ(s.Text(38, 21, 2), "  ");
}

}  // namespace
}  // namespace olm
