/*
 * Checks the calculations behind Morse keying: code patterns, speed labels and unit delays, the
 * speed check, and the bytes that set the keying lines. The speed check has two steps:
 * ElapsedHundredths turns two clock readings into a time, and CalibrateKeyerTiming turns such a
 * time, or a stored factor, into scaled delays. The tests share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "keyer/morse_table.h"
#include "keyer/speed_calibration.h"
#include "platform/keyer_port.h"

namespace olm {
namespace {

// A pattern lists element lengths, 1 for a dot and 3 for a dash, so A is "13". A code without a
// pattern gives an empty string, not an error.
TEST(MorseTable, PatternsOfTheCoveredCodes) {
  MorseTable table = StandardMorseTable();
  struct Case {
    char code;
    const char* pattern;
  } cases[] = {{'A', "13"},     {'E', "1"},     {'T', "3"},      {'Q', "3313"},  {'Z', "3311"},
               {'0', "33333"},  {'1', "13333"}, {'5', "11111"},  {'9', "33331"}, {'/', "31131"},
               {'?', "113311"}, {'"', "11131"}, {'\'', "11131"}, {'#', ""},      {'+', ""},
               {'.', ""},       {':', ""},      {'=', ""},       {'@', ""}};
  for (const auto& c : cases) EXPECT_EQ(table.Pattern(c.code), c.pattern) << c.code;
  EXPECT_TRUE(MorseTable::Covers('"'));
  EXPECT_TRUE(MorseTable::Covers('Z'));
  EXPECT_FALSE(MorseTable::Covers('!'));
  EXPECT_FALSE(MorseTable::Covers('a'));
  // Lookup does not fold case, so text has to be upper-cased first.
  EXPECT_EQ(table.Pattern('a'), "");
}

TEST(MorseTable, EveryLetterAndDigitHasAPattern) {
  MorseTable table = StandardMorseTable();
  // The cast to char makes a failure print the letter instead of its number.
  for (int c = 'A'; c <= 'Z'; ++c) EXPECT_FALSE(table.Pattern(c).empty()) << char(c);
  for (int c = '0'; c <= '9'; ++c) EXPECT_EQ(table.Pattern(c).size(), 5u) << char(c);
}

TEST(SpeedTable, LabelsAndInitialUnits) {
  SpeedTable speeds;
  EXPECT_EQ(SpeedTable::Label(1), "48");
  EXPECT_EQ(SpeedTable::Label(14), "22");
  EXPECT_EQ(SpeedTable::Label(21), "8");
  EXPECT_EQ(SpeedTable::Label(22), "6");
  EXPECT_EQ(speeds.unitDelay[1], 18);
  EXPECT_EQ(speeds.unitDelay[14], 37);
  EXPECT_EQ(speeds.unitDelay[22], 96);
  // A higher index means a slower speed, so labels fall while delays must strictly rise.
  for (int k = 2; k <= kSpeedCount; ++k) EXPECT_GT(speeds.unitDelay[k], speeds.unitDelay[k - 1]);
}

// Both times carry the same minute, so a later reading with fewer seconds counts as having passed
// into the next one: 58.50 to 1.50 is 150 - 5850 + 6000 = 300. For the same reason a clock that
// steps back by 10 hundredths reads as 5990, not as a negative time.
TEST(SpeedCheck, ElapsedFromTwoTimesOfDay) {
  struct Case {
    int s1, h1, s2, h2, elapsed;
  } cases[] = {{10, 20, 13, 20, 300}, {10, 80, 13, 10, 230}, {58, 50, 1, 50, 300},
               {59, 90, 2, 95, 305},  {30, 0, 30, 0, 0},     {30, 50, 30, 40, 5990}};
  for (const auto& c : cases) {
    DateTime before{2026, 1, 1, 12, 0, c.s1, c.h1};
    DateTime after{2026, 1, 1, 12, 0, c.s2, c.h2};
    EXPECT_EQ(ElapsedHundredths(before, after), c.elapsed) << c.s1 << "." << c.h1;
  }
}

TEST(SpeedCheck, AnsweringNoKeepsTheFactorAndGivesTheExampleUnits) {
  KeyerTiming t = CalibrateKeyerTiming(std::nullopt, 100, 40, 2);
  EXPECT_EQ(t.timingCalibration, 100);
  EXPECT_EQ(t.speeds.unitDelay[14], 48);   // 22 WPM
  EXPECT_EQ(t.speeds.unitDelay[1], 22);    // 48 WPM
  EXPECT_EQ(t.speeds.unitDelay[22], 177);  // 6 WPM
  EXPECT_EQ(t.pttDelayUnits, 40);
  EXPECT_EQ(t.autoCqPauseUnits, 20);
}

// A measured time m gives the factor 30000 / m, so 150 gives 200; without a usable time the stored
// factor stays. Either way the result is held to 1..250. PTT units are ms x factor / 100, and
// pause units are seconds x factor / 10, with fractions dropped. The unit delay is scaled before
// its fraction is dropped: at 250 it is 121, where 48 x 2.5 would give 120.
TEST(SpeedCheck, FactorAndScaledDelays) {
  struct Case {
    std::optional<int> measured;
    int stored, pttMs, pauseSec;
    int factor, pttUnits, pauseUnits, unit22wpm;
  } cases[] = {
      {300, 50, 40, 2, 100, 40, 20, 48},                // measured: the stored factor goes
      {150, 100, 40, 2, 200, 80, 40, 96},               // a delay twice too fast
      {std::nullopt, 250, 999, 2, 250, 2497, 50, 121},  // 999 ms x 250 without overflow
      {0, 120, 40, 2, 120, 48, 24, 58},                 // a clock that did not advance
      {50, 100, 40, 2, 250, 100, 50, 121},              // a factor above 250 is taken as 250
      {5999, 100, 40, 2, 5, 2, 1, 2},                   // the slowest measurable delay
      {std::nullopt, 0, 40, 2, 1, 0, 0, 0},             // a stored 0 would divide by zero
  };
  for (const auto& c : cases) {
    KeyerTiming t = CalibrateKeyerTiming(c.measured, static_cast<std::uint16_t>(c.stored),
                                         static_cast<std::uint16_t>(c.pttMs),
                                         static_cast<std::uint16_t>(c.pauseSec));
    // A missing measurement is traced as -1 because 0 is a measured value in this table.
    SCOPED_TRACE(c.measured.value_or(-1));
    EXPECT_EQ(t.timingCalibration, c.factor);
    EXPECT_GE(t.timingCalibration, 1);
    EXPECT_LE(t.timingCalibration, 250);
    EXPECT_EQ(t.pttDelayUnits, c.pttUnits);
    EXPECT_EQ(t.autoCqPauseUnits, c.pauseUnits);
    EXPECT_EQ(t.speeds.unitDelay[14], c.unit22wpm);
  }
}

// The parallel port keeps the high four bits of the byte read and replaces the low four with 8, D
// or 5, so 0xE4 becomes 0xE8 when idle. The serial values 0, 2 and 3 take nothing from the byte
// read.
TEST(LinePattern, SerialAndParallelLineStates) {
  struct Case {
    KeyerLines lines;
    std::uint8_t controlRead, idle, ptt, keyDown;
  } cases[] = {
      {KeyerLines::kSerial, 0xE4, 0, 2, 3},
      {KeyerLines::kParallel, 0xE4, 0xE8, 0xED, 0xE5},
      {KeyerLines::kParallel, 0x0F, 0x08, 0x0D, 0x05},
  };
  for (const auto& c : cases) {
    // Printed as an int, since a std::uint8_t would come out as a character.
    SCOPED_TRACE(int(c.controlRead));
    EXPECT_EQ(LinePattern(c.lines, c.controlRead, LineState::kIdle), c.idle);
    EXPECT_EQ(LinePattern(c.lines, c.controlRead, LineState::kPtt), c.ptt);
    EXPECT_EQ(LinePattern(c.lines, c.controlRead, LineState::kKeyDown), c.keyDown);
  }
}

}  // namespace
}  // namespace olm
