/*
 * Types scripted keys into a contest on a simulated text screen and checks what the keyer dialogs
 * leave behind in the settings, the counters and the screen cells. A desk is set up with a logging
 * mode, a mode and sometimes changed settings, its script is run, and then state, text, colours
 * and cursor are read back. A script that stops before a closing key shows the dialog still open,
 * while one that ends with Enter, Esc or a similar key shows what was kept. Table cases get a
 * fresh desk, so no value carries over from one to the next. A few tests call the drawing
 * functions directly instead of going through keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "keyer/keyer_dialogs.h"
#include "keyer/morse_table.h"
#include "panes/keyer_status.h"
#include "tests/support/contest.h"

namespace olm {
namespace {

using test::Contest;
using test::Outcome;

// Colour numbers for cells whose colour is expected to be fixed; the other colours are looked up
// in the scheme in use.
constexpr int kRed = 4, kLightGrey = 7, kWhite = 15;

// A contest on the main screen in a logging mode and mode; the time fields of
// a paper log are filled first, so what follows reaches the main loop.
struct Desk : Contest {
  explicit Desk(LoggingMode loggingMode = LoggingMode::OPERATING, Mode mode = Mode::CW)
      : Contest({.loggingMode = loggingMode}) {
    // The constructor of the base takes the logging mode alone here, so the mode is set in the
    // state before any key is run.
    state().contest.mode = mode;
    if (loggingMode == LoggingMode::WRITELOG) {
      state().entry.previousHour = "12";
      state().entry.previousMinute = "58";
    }
  }
  Outcome Run(const std::string& keys) {
    // In WRITELOG the minutes are typed ahead of the caller's keys, so the same script can be used
    // in every logging mode.
    return Contest::Run((state().contest.loggingMode == LoggingMode::WRITELOG ? "59" : "") + keys);
  }
  int Scheme(SchemeEntry entry) { return session().Scheme(entry); }
};

TEST(LetterDialogs, AChosenLetterIsKeptAndOthersAreIgnored) {
  // All three letters are compared in every case, so a dialog that changed a neighbour's letter
  // would fail too. Untouched they are T, 1 and 9. In the last case n becomes N, then 9 puts the
  // digit back, and Right changes nothing.
  struct Case {
    const char* keys;
    char zero, one, nine;
  } cases[] = {
      {"{Alt+0}OX{Enter}", 'O', '1', '9'},  // X is no choice for 0
      {"{Alt+0}o0{Esc}", '0', '1', '9'},    // upper-cased; the digit itself
      {"{Alt+1}A{Enter}", 'T', 'A', '9'},  {"{Alt+1}N{Esc}", 'T', '1', '9'},
      {"{Alt+9}N{Enter}", 'T', '1', 'N'},  {"{Alt+9}n9{Right}{Enter}", 'T', '1', '9'},
  };
  for (const auto& c : cases) {
    Desk d;
    d.Run(c.keys);
    EXPECT_EQ(d.state().keyer.settings.zeroSentAs, c.zero) << c.keys;
    EXPECT_EQ(d.state().keyer.settings.oneSentAs, c.one) << c.keys;
    EXPECT_EQ(d.state().keyer.settings.nineSentAs, c.nine) << c.keys;
  }
}

TEST(LetterDialogs, ShowTheLetterBetweenQuotesAndClearTheLineAfter) {
  Desk open;
  // No closing key, so the dialog is still on the screen. Its text starts at column 55, which puts
  // the chosen letter between the quotes at column 69, the one place expected in white.
  open.Run("{Alt+9}N");
  EXPECT_EQ(open.Text(55, 21, 25), " Send \"9\" as \"N\" (+Esc)  ");
  EXPECT_EQ(open.Foreground(69, 21), kWhite);
  EXPECT_EQ(open.Foreground(56, 21), open.Scheme(SchemeEntry::kStatusText));
  EXPECT_EQ(open.Background(56, 21), open.Scheme(SchemeEntry::kStatusBackground));

  Desk closed;
  // The call typed after the dialog shows that the cursor and the entry colours are back where
  // they were, not just that the dialog's text is gone.
  closed.Run("{Alt+0}{Enter}DL1");
  EXPECT_EQ(closed.Text(55, 21, 25), std::string(25, ' '));
  EXPECT_EQ(closed.Text(20, 21, 3), "DL1");
  EXPECT_EQ(closed.Background(20, 21), closed.Scheme(SchemeEntry::kEntryBackground));
  EXPECT_EQ(closed.Foreground(20, 21), closed.Scheme(SchemeEntry::kEntryText));
}

TEST(Dialogs, BringHalfBaudSendingBackWhenItIsOn) {
  for (const char* dialog : {"{Alt+0}{Esc}", "{Alt+1}{Enter}", "{Alt+9}{Esc}", "{Alt+L}{Esc}",
                             "{Alt+L}{Enter}", "{Alt+A}{Esc}"}) {
    Desk d;
    // One star switches half-baud sending on and a second switches it off again, so the two desks
    // differ in nothing but that switch when the dialog closes.
    d.Run(std::string("*") + dialog);
    EXPECT_EQ(d.Text(55, 21, 25), " Half-baud sending       ") << dialog;
    Desk off;
    off.Run(std::string("**") + dialog);
    EXPECT_EQ(off.Text(55, 21, 25), std::string(25, ' ')) << dialog;
  }
  // The PTT and AUTO-CQ dialogs leave column 55 as it was.
  Desk ptt;
  ptt.Run("{Alt+L}");
  EXPECT_EQ(ptt.Text(55, 21, 25), "   PTT delay = 40  Ms    ");
}

TEST(PttDelay, DigitsAreInsertedIntoThreePlacesAndReadAsMilliseconds) {
  // The field opens as "40 " with the cursor on its first place, and a digit pushes the rest to
  // the right. For 7500 it reads "740", "754", "750", and the last 0 replaces the third place,
  // which gives 750 again.
  struct Case {
    const char* keys;
    int ms;
  } cases[] = {
      {"5{Enter}", 540},                      // the 0 of "40 " drops out
      {"{Del}{Del}5{Enter}", 5},              // a short number means milliseconds
      {"{Del}{Del}50{Enter}", 50},            //
      {"7500{Enter}", 750},                   // the fourth digit goes in at the last place
      {"{Del}{Del}{Enter}", 0},               // an empty field
      {"{End} {Enter}", 40},                  // a blank at the last place
      {"{Right}{Right}{Right}9{Enter}", 40},  // past the field digits do nothing
      {"{Right}{Backspace}{Enter}", 0},       // "0  ": Backspace took the 4
      {"9{Alt+X}", 940},                      // Alt+X accepts too
      {"5{Esc}", 40},                         // Esc leaves the old value
      {"XY{F1}{Enter}", 40},                  // other keys do nothing
  };
  for (const auto& c : cases) {
    Desk d;
    d.Run(std::string("{Alt+L}") + c.keys);
    EXPECT_EQ(d.state().keyer.settings.pttDelayMs, c.ms) << c.keys;
    EXPECT_EQ(d.state().keyer.pttDelayUnits, c.ms) << c.keys;  // factor 100
  }
  Desk typing;
  // The 5 lands at column 70 and the cursor moves on to 71, still inside the three places at 70 to
  // 72.
  typing.Run("{Alt+L}5");
  EXPECT_EQ(typing.Text(56, 21, 20), "  PTT delay = 540 Ms");
  EXPECT_EQ(typing.Foreground(70, 21), kWhite);
  EXPECT_EQ(typing.crt.CursorColumn(), 71);
}

TEST(PttDelay, UnitsFollowTheTimingFactorBeyondSixteenBits) {
  Desk d;
  // Units are milliseconds x factor / 100 with the fraction dropped: 999 x 250 = 249750, which is
  // more than 65535, and / 100 gives 2497.
  d.state().keyer.settings.timingCalibration = 250;
  d.Run("{Alt+L}{Del}{Del}999{Enter}");
  EXPECT_EQ(d.state().keyer.settings.pttDelayMs, 999);
  EXPECT_EQ(d.state().keyer.pttDelayUnits, 2497);
}

TEST(AutoCqPause, ADigitReplacesTheValueAndAnyEndKeepsIt) {
  // The field has one place, so 37 ends as 7, and a 0 is refused, which leaves the starting value
  // of 2. Unlike the PTT delay, Esc keeps the digit typed.
  struct Case {
    const char* keys;
    int seconds;
  } cases[] = {
      {"5{Enter}", 5},
      {"0X{Esc}", 2},
      {"37{Alt+X}", 7},
      {"9{Esc}", 9},
      {"{Del}{Backspace}{Left}{End}{Enter}", 2},
  };
  for (const auto& c : cases) {
    Desk d;
    // A factor other than 100 shows that the units are scaled: a second is 10 units at factor 100
    // and 25 at 250, so 5 seconds give 125.
    d.state().keyer.settings.timingCalibration = 250;
    d.Run(std::string("{Alt+A}") + c.keys);
    EXPECT_EQ(d.state().keyer.settings.autoCqPauseSec, c.seconds) << c.keys;
    EXPECT_EQ(d.state().keyer.autoCqPauseUnits, c.seconds * 25) << c.keys;
  }
  Desk open;
  // The cursor stays on the digit at column 72 after typing, since the next digit replaces it.
  open.Run("{Alt+A}4");
  EXPECT_EQ(open.Text(56, 21, 21), "AUTO-CQ pause = 4 Sec");
  EXPECT_EQ(open.Foreground(72, 21), kWhite);
  EXPECT_EQ(open.crt.CursorColumn(), 72);
  Desk closed;
  closed.Run("{Alt+A}{Enter}");
  EXPECT_EQ(closed.Text(56, 21, 21), std::string(21, ' '));
}

TEST(SpeedEntry, TheTypedSpeedChoosesTheStepOfItsEvenLabel) {
  // The labels here follow 50 - 2 x step, so step 14 reads 22 and step 8 reads 34. Digits
  // overwrite the label in place: from "22", a 3 gives 32 and so step 9. From step 21 the label is
  // "8 ", so a 5 leaves "5 ", which is below the slowest speed and ends at 6, step 22.
  struct Case {
    int startStep;
    const char* keys;
    int step;
    const char* shown;
  } cases[] = {
      {14, "35{Enter}", 8, "34 WpM  "},                   // odd: lowered
      {14, "60{Enter}", 1, "48 WpM  "},                   // limited to 48
      {21, "5{Enter}", 22, "6 WpM   "},                   // 5, lowered to 4, raised to 6
      {14, "{Del}{Del}{Enter}", 14, "22 WpM  "},          // empty: nothing changes
      {14, "{Del}{Del}{Esc}", 14, "22 WpM  "},            // Esc brings the label back
      {14, "3{Alt+S}", 9, "32 WpM  "},                    // typed over the first place
      {14, "{End}6{Enter}", 12, "26 WpM  "},              // the second place
      {14, "{Right}{Backspace}4{Enter}", 4, "42 WpM  "},  // Backspace only moves
      {14, "35{Esc}", 8, "34 WpM  "},                     // Esc ends with what was typed
      {14, "A{F2}{Enter}", 14, "22 WpM  "},               // other keys do nothing
  };
  for (const auto& c : cases) {
    Desk d;
    d.state().keyer.settings.speedStep = static_cast<std::uint8_t>(c.startStep);
    d.Run(std::string("{Alt+S}") + c.keys);
    EXPECT_EQ(d.state().keyer.settings.speedStep, c.step) << c.keys;
    EXPECT_EQ(d.Text(73, 22, 8), c.shown) << c.keys;
  }
  Desk typing;
  // Before the entry is closed the second digit of the old label is still there, with the cursor
  // on it at column 74.
  typing.Run("{Alt+S}3");
  EXPECT_EQ(typing.Text(73, 22, 3), "32 ");
  EXPECT_EQ(typing.Foreground(73, 22), kWhite);
  EXPECT_EQ(typing.crt.CursorColumn(), 74);
}

TEST(SpeedDisplay, StepsFasterAndSlowerWithinTheTable) {
  Desk start;
  start.Run("");
  EXPECT_EQ(start.Text(73, 22, 8), "22 WpM  ");
  EXPECT_EQ(start.Foreground(73, 22), start.Scheme(SchemeEntry::kStatusText));
  std::string faster, slower;
  // Fifteen presses overrun both ends: from step 14 the fastest is 13 steps away and the slowest
  // 8. The extra presses must stop at the end, not wrap round.
  for (int i = 0; i < 15; ++i) {
    faster += "{Alt+F10}";
    slower += "{Alt+F9}";
  }
  Desk fast;
  fast.Run(faster);
  EXPECT_EQ(fast.state().keyer.settings.speedStep, 1);
  EXPECT_EQ(fast.Text(73, 22, 8), "48 WpM  ");
  Desk slow;
  slow.Run(slower);
  EXPECT_EQ(slow.state().keyer.settings.speedStep, 22);
  EXPECT_EQ(slow.Text(73, 22, 8), "6 WpM   ");

  Desk every;
  // The same screen is redrawn for each step without a key. The label is compared with its padding
  // to eight columns, so a character left over from a longer label would show when the speeds drop
  // to one digit.
  for (int k = 1; k <= kSpeedCount; ++k) {
    every.state().keyer.settings.speedStep = static_cast<std::uint8_t>(k);
    ChangeSpeed(every.session().crt, every.session().state.display.scheme,
                every.session().state.keyer.settings.speedStep, Step::kNone);
    EXPECT_EQ(every.Text(73, 22, 8), (SpeedTable::Label(k) + " WpM    ").substr(0, 8)) << k;
  }
}

// An Italian station, whose sent exchange is its province.
struct ItalianDesk : Desk {
  explicit ItalianDesk(LoggingMode loggingMode = LoggingMode::OPERATING) : Desk(loggingMode) {
    state().contest.ownIsItalian = true;
    state().counters.sentExchange = "MI";
    // A number other than the usual start of 1, so that a province entry that reset it would be
    // noticed.
    state().counters.sentNumber = 7;
  }
};

TEST(SentExchange, AProvinceTakesTheFirstTwoPlacesAndKeepsTheNumber) {
  ItalianDesk typing;
  // The old province is deleted first, the lower-case letters come out as capitals, and the cursor
  // waits at column 35, the third place, where a letter is refused. The text is red as long as the
  // field is open.
  typing.Run("{Alt+N}{Del}{Del}rmX");
  EXPECT_EQ(typing.Text(33, 21, 5), "RM   ");  // the X at the third place is ignored
  EXPECT_EQ(typing.Foreground(33, 21), kRed);
  EXPECT_EQ(typing.Background(33, 21), typing.Scheme(SchemeEntry::kEntryBackground));
  EXPECT_EQ(typing.crt.CursorColumn(), 35);

  ItalianDesk accepted;
  accepted.Run("{Alt+N}{Del}{Del}RMX{Enter}");
  EXPECT_EQ(accepted.state().counters.sentExchange, "RM");
  EXPECT_EQ(accepted.state().counters.sentNumber, 7);
  EXPECT_EQ(accepted.Text(33, 21, 5), "RM   ");
  EXPECT_EQ(accepted.Foreground(33, 21), accepted.Scheme(SchemeEntry::kEntryText));

  ItalianDesk same;
  // The old province is not deleted here, and typing it again still leaves just MI.
  same.Run("{Alt+N}MI{Enter}");
  EXPECT_EQ(same.state().counters.sentExchange, "MI");
  EXPECT_EQ(same.state().counters.sentNumber, 7);
}

TEST(SentExchange, ADigitFirstTextBecomesTheSerialNumber) {
  // The field opens as "001" and digits overwrite it. What stands before the first blank is read
  // as a number and stored again with at least three digits: "5" becomes "005", and 7 at the
  // fourth place makes "0017", stored as "017". Esc accepts like the other ends, and nothing
  // before the blank keeps the old exchange.
  struct Case {
    const char* keys;
    const char* exchange;
    int number;
  } cases[] = {
      {"025{Enter}", "025", 25},
      {"025{Esc}", "025", 25},
      {"025{Ins}", "025", 25},
      {"025{Alt+X}", "025", 25},
      {"025{Alt+Ins}", "025", 25},
      {"1234{Enter}", "1234", 1234},
      {"5{Del}{Del}{Enter}", "005", 5},      // "5 " : cut at the blank
      {"{End}7{Enter}", "017", 17},          // End: the first blank, here the fourth place
      {"{Del}{Del}{Del}{Enter}", "001", 1},  // emptied: unchanged
      {"{Del}{Del}{Del}{Right}{Right}5{Enter}", "001", 1},  // nothing before the blank
  };
  for (const auto& c : cases) {
    Desk d;
    d.Run(std::string("{Alt+N}") + c.keys);
    EXPECT_EQ(d.state().counters.sentNumber, c.number) << c.keys;
    EXPECT_EQ(d.state().counters.sentExchange, c.exchange) << c.keys;
    // Padding to five columns also catches a digit left on the screen behind the new exchange.
    EXPECT_EQ(d.Text(33, 21, 5), (std::string(c.exchange) + "  ").substr(0, 5)) << c.keys;
  }
}

TEST(SentExchange, IsBrightWhiteInSchemeFour) {
  Desk d;
  // The scheme number is checked first, so that a change in how the schemes are stepped through is
  // not mistaken for a wrong colour.
  d.Run("{Ctrl+Backspace}{Ctrl+Backspace}{Ctrl+Backspace}{Alt+N}");
  EXPECT_EQ(d.state().display.colourSchemeNumber, 4);
  EXPECT_EQ(d.Foreground(33, 21), kWhite);
}

TEST(ModeGating, KeyerDialogsOnlyOnTheAirInCwAndTheSentExchangeEverywhere) {
  // Each check holds for a value that differs from the starting one, so it tells whether the
  // dialog took effect: 30 WpM is step 10, and a 1 before "40" makes 140.
  struct Dialog {
    const char* keys;
    bool (*changed)(const ProgramState&);
    bool everywhere;
  } dialogs[] = {
      {"{Alt+A}5{Enter}",
       [](const ProgramState& s) { return s.keyer.settings.autoCqPauseSec == 5; }, false},
      {"{Alt+S}30{Enter}", [](const ProgramState& s) { return s.keyer.settings.speedStep == 10; },
       false},
      {"{Alt+F10}", [](const ProgramState& s) { return s.keyer.settings.speedStep == 13; }, false},
      {"{Alt+F9}", [](const ProgramState& s) { return s.keyer.settings.speedStep == 15; }, false},
      {"{Alt+L}1{Enter}", [](const ProgramState& s) { return s.keyer.settings.pttDelayMs == 140; },
       false},
      {"{Alt+0}O{Enter}", [](const ProgramState& s) { return s.keyer.settings.zeroSentAs == 'O'; },
       false},
      {"{Alt+1}A{Enter}", [](const ProgramState& s) { return s.keyer.settings.oneSentAs == 'A'; },
       false},
      {"{Alt+9}N{Enter}", [](const ProgramState& s) { return s.keyer.settings.nineSentAs == 'N'; },
       false},
      {"{Alt+N}042{Enter}", [](const ProgramState& s) { return s.counters.sentNumber == 42; },
       true},
  };
  struct Where {
    LoggingMode loggingMode;
    Mode mode;
    bool keyer;
  } places[] = {{LoggingMode::OPERATING, Mode::CW, true},
                {LoggingMode::CW_PLAY, Mode::CW, true},
                {LoggingMode::OPERATING, Mode::SSB, false},
                {LoggingMode::OPERATING, Mode::RTTY, false},
                {LoggingMode::WRITELOG, Mode::CW, false}};
  for (const auto& w : places) {
    // Comparing for equality tests both directions: a dialog that fails to open where it belongs
    // and one that opens where it does not. CW_PLAY counts as on the air, while the paper log has
    // no keyer even in CW.
    for (const auto& dialog : dialogs) {
      Desk d(w.loggingMode, w.mode);
      d.Run(dialog.keys);
      EXPECT_EQ(dialog.changed(d.state()), w.keyer || dialog.everywhere)
          << dialog.keys << " in " << int(w.loggingMode) << "/" << int(w.mode);
    }
  }
}

TEST(SendingStyle, ThePanelShowsTheStyleAndTheCqSearchSwitch) {
  // Negative, so they cannot be taken for a colour number: one stands for the scheme's status
  // colour, looked up once the desk exists, the other for a blank switch whose text colour is not
  // checked.
  constexpr int kStatusText = -1, kUnseen = -2;
  struct Case {
    const char* keys;
    const char* switchText;  // columns 67..72 of line 24
    int switchColour;
    const char* hint;   // columns 75..79
    const char* style;  // columns 70..73 of line 25
    RunMode runMode;
  } cases[] = {
      {"", "      ", kUnseen, "     ", "GOLD", RunMode::SEARCH},
      {"{Shift+Tab}", "Search", kStatusText, "Alt+C", "BLUE", RunMode::SEARCH},
      {"{Shift+Tab}{Alt+C}", "  CQ  ", kWhite, "Alt+C", "BLUE", RunMode::CQ},
      {"{Shift+Tab}{F11}{F11}", "Search", kLightGrey, "Alt+C", "BLUE", RunMode::SEARCH},
      {"{Shift+Tab}{Alt+C}{Ctrl+Ins}", "      ", kUnseen, "     ", "GOLD", RunMode::CQ},
      {"{Shift+Tab}{Alt+C}{Shift+Tab}{Shift+Tab}", "  CQ  ", kWhite, "Alt+C", "BLUE", RunMode::CQ},
      {"{Shift+Tab}{Alt+C}{F4}", "Search", kLightGrey, "Alt+C", "BLUE", RunMode::SEARCH},
  };
  for (const auto& c : cases) {
    Desk d;
    d.Run(c.keys);
    EXPECT_EQ(d.Text(67, 24, 6), c.switchText) << c.keys;
    EXPECT_EQ(d.Text(75, 24, 5), c.hint) << c.keys;
    EXPECT_EQ(d.Text(70, 25, 4), c.style) << c.keys;
    EXPECT_EQ(d.state().keyer.runMode, c.runMode) << c.keys;
    EXPECT_EQ(d.Background(67, 24), d.Scheme(SchemeEntry::kStatusBackground)) << c.keys;
    if (c.switchColour != kUnseen) {
      int want =
          c.switchColour == kStatusText ? d.Scheme(SchemeEntry::kStatusText) : c.switchColour;
      // Column 69 holds a letter in both texts, the a of Search and the C of CQ, whereas column 67
      // is blank when CQ is shown.
      EXPECT_EQ(d.Foreground(69, 24), want) << c.keys;
    }
  }
}

TEST(SendingStyle, SetRunModeInGoldChangesNothing) {
  Desk d;
  d.Run("{F1}");
  EXPECT_EQ(d.state().keyer.runMode, RunMode::SEARCH);
  // A copy of the whole screen, so that a stray write in any cell is found, along with a changed
  // text attribute, which would colour whatever is written next.
  Crt before = d.crt;
  SetRunMode({d.crt, d.state().display.scheme, d.state().keyer}, RunMode::CQ);
  EXPECT_EQ(d.state().keyer.runMode, RunMode::SEARCH);
  for (int y = 1; y <= Crt::kRows; ++y)
    for (int x = 1; x <= Crt::kColumns; ++x) ASSERT_EQ(d.crt.At(x, y), before.At(x, y));
  EXPECT_EQ(d.crt.TextAttr(), before.TextAttr());
}

TEST(Indicators, DrawInTheStatusColoursAndLeaveTheEntryColoursAlone) {
  Desk d;
  // The wait lets the clock draw a new second after the indicators. If one of them had left its
  // own colours set, those digits would show it.
  d.Run("{Shift+Tab}{Alt+C}{Alt+F9}{Wait 1500}");
  // The clock's seconds drawn after the indicators are in the entry colours.
  EXPECT_EQ(d.Text(17, 21, 2), "01");
  EXPECT_EQ(d.Background(17, 21), d.Scheme(SchemeEntry::kEntryBackground));
  EXPECT_EQ(d.Foreground(17, 21), d.Scheme(SchemeEntry::kEntryText));

  EXPECT_EQ(d.Text(55, 22, 17), " FuncKeys sender:");
  EXPECT_EQ(d.Foreground(56, 22), d.Scheme(SchemeEntry::kStatusText));
  // Kept to check that the label puts the attribute back, even though it draws in white on the
  // status background.
  int attr = d.crt.TextAttr();
  ShowKeyboardSenderLabel(d.session().crt, d.session().state.display.scheme, true);
  EXPECT_EQ(d.Text(55, 22, 17), " KeyBoard sender:");
  EXPECT_EQ(d.Foreground(56, 22), kWhite);
  EXPECT_EQ(d.Background(56, 22), d.Scheme(SchemeEntry::kStatusBackground));
  EXPECT_EQ(d.crt.TextAttr(), attr);
}

TEST(Indicators, ThePaperLogShowsTheStyleButNoSpeed) {
  Desk d(LoggingMode::WRITELOG);
  // No keys of its own, but the desk still types the minutes, so the main loop is reached before
  // the panel is read.
  d.Run("");
  EXPECT_EQ(d.Text(70, 25, 4), "GOLD");
  EXPECT_EQ(d.Text(55, 22, 17), " FuncKeys sender:");
  EXPECT_EQ(d.Text(73, 22, 8), std::string(8, ' '));
}

}  // namespace
}  // namespace olm
