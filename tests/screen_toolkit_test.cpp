/*
 * Checks the building blocks of the text screen and keyboard: panes, the key bar, colour schemes,
 * sounds and the waits for a key. The drawing tests use a bare Crt and read its cells back by
 * screen column and row. The sound and key tests use a Scenario, whose scripted keys must be
 * queued before the call that reads them. A wait is judged by its answer and also by the keys it
 * leaves unread.
 */
#include <gtest/gtest.h>

#include "platform/program_end.h"
#include "screen/colour_scheme.h"
#include "screen/key_wait.h"
#include "screen/pane.h"
#include "screen/sound.h"
#include "tests/support/scenario.h"

namespace olm {
namespace {

TEST(Pane, OpensAClearedWindowInItsColours) {
  Crt crt;
  OpenPane(crt, 25, 9, 56, 15, 4, 15);
  EXPECT_EQ(crt.At(25, 9).Background(), 4);
  EXPECT_EQ(crt.At(56, 15).Background(), 4);
  EXPECT_EQ(crt.At(57, 15).Background(), 0);
  // The attribute holds the background in the high four bits and the text colour in the low four:
  // 4 * 16 + 15 = 0x4F.
  EXPECT_EQ(crt.TextAttr(), 0x4F);
  EXPECT_EQ(crt.CursorColumn(), 25);
}

TEST(Pane, FrameHasDoubleTopAndLeftAndSingleRightAndBottom) {
  Crt crt;
  OpenPane(crt, 25, 9, 56, 15, 4, 15);
  // The corners count from the pane's own top left: column 2 is screen column 25 + 2 - 1 = 26,
  // column 31 is 55, and row 7 is 15.
  DrawFrame(crt, 2, 1, 31, 7, 15);
  auto ch = [&](int x, int y) { return static_cast<int>(crt.At(x, y).ch); };
  // The numbers are box-drawing codes of code page 437; 201 is the corner where two double lines
  // meet, 184 the one joining a double top to a single side.
  EXPECT_EQ(ch(26, 9), 201);
  EXPECT_EQ(ch(27, 9), 205);
  EXPECT_EQ(ch(54, 9), 205);
  EXPECT_EQ(ch(55, 9), 184);
  EXPECT_EQ(ch(26, 12), 186);
  EXPECT_EQ(ch(55, 12), 179);
  EXPECT_EQ(ch(26, 15), 211);
  EXPECT_EQ(ch(40, 15), 196);
  EXPECT_EQ(ch(55, 15), 217);
  EXPECT_EQ(ch(56, 15), ' ');
  EXPECT_EQ(crt.At(26, 9).Background(), 4);  // the frame keeps the background
}

TEST(Pane, KeyBarShowsElevenBoxesAndTheStyleBox) {
  Crt crt;
  DrawKeyBar(crt, PresetScheme(1), true);
  // Captions stand on the top edges; neighbouring boxes share an edge column.
  EXPECT_EQ(crt.Text(9, 23, 6),
            "\xd5"
            "F1\xcd\xcd\xd5");
  // The literal is split because a hex escape swallows every hex digit after it, and both F and 4
  // are such digits. F4 closes with its own right corner and a blank follows, so it shares no edge
  // with the next box.
  EXPECT_EQ(crt.Text(24, 23, 7),
            "\xd5"
            "F4\xcd\xcd\xb8 ");
  EXPECT_EQ(crt.Text(10, 24, 4), "TEST");
  EXPECT_EQ(crt.Text(59, 23, 3), "F10");
  EXPECT_EQ(crt.Text(59, 24, 4), "AUTO");
  EXPECT_EQ(crt.Text(3, 23, 3), "Esc");
  EXPECT_EQ(crt.Text(3, 24, 4), "STOP");
  EXPECT_EQ(crt.Text(15, 24, 4), " NR ");
  EXPECT_EQ(crt.Text(9, 25, 6), "\xc0\xc4\xc4\xc4\xc4\xc0");
  EXPECT_EQ(crt.Text(24, 25, 7), "\xc0\xc4\xc4\xc4\xc4\xd9 ");
  EXPECT_EQ(crt.Text(65, 23, 10), "\xd5\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xb8");
  EXPECT_EQ(crt.At(10, 24).Foreground(), 3);  // scheme entry 7
  EXPECT_EQ(crt.At(10, 24).Background(), 0);  // scheme entry 0
}

TEST(Pane, HiddenKeyBarOnlyClearsItsArea) {
  Crt crt;
  DrawKeyBar(crt, PresetScheme(1), true);
  // The first drawing leaves something to erase; on an empty screen the check for blanks would
  // pass without any clearing. The other preset shows that the area takes the background of the
  // scheme passed now.
  DrawKeyBar(crt, PresetScheme(3), false);
  EXPECT_EQ(crt.Text(1, 24, 80), std::string(80, ' '));
  EXPECT_EQ(crt.At(40, 24).Background(), 1);
}

TEST(ColourScheme, PresetsCarryTheirEntries) {
  ColourScheme scheme = PresetScheme(1);
  SelectColourScheme(scheme, 4);
  EXPECT_EQ(SchemeColour(scheme, SchemeEntry::kEntryBackground), 15);
  EXPECT_EQ(SchemeColour(scheme, SchemeEntry::kEntryText), 0);
  // Selecting again overwrites the entries in the same scheme object.
  SelectColourScheme(scheme, 5);
  EXPECT_EQ(SchemeColour(scheme, SchemeEntry::kStatusText), 10);
}

TEST(Sound, BeepIsOneToneOfItsLength) {
  test::Scenario s;
  Beep(s.platform, 770, 50);
  ASSERT_EQ(s.speaker.Tones().size(), 1u);
  EXPECT_EQ(s.speaker.Tones()[0], (std::pair<int, std::int64_t>{770, 50}));
}

TEST(Sound, AlertIsAMorseQuestionMark) {
  test::Scenario s;
  PlayAlert(s.platform, false);
  std::vector<std::pair<int, std::int64_t>> expected = {{540, 30}, {540, 30}, {540, 90},
                                                        {540, 90}, {540, 30}, {540, 30}};
  EXPECT_EQ(s.speaker.Tones(), expected);
  // The tones last 4 * 30 + 2 * 90 = 300 ms, and a pause of 30 ms follows each of the six, the
  // last one included.
  EXPECT_EQ(s.time.MonotonicMs(), 300 + 6 * 30);
}

TEST(Sound, AlertWaitingForAKeyReturnsOnAPlainKey) {
  test::Scenario s;
  s.Keys("x{F1}");
  PlayAlert(s.platform, true);
  // The x ends the wait, so F1 must still be unread.
  EXPECT_FALSE(s.keyboard.Exhausted());
}

TEST(Sound, AlertWaitingForAKeyEndsTheProgramOnAltX) {
  test::Scenario s;
  // Coloured text goes on the screen first, so that the blanks and attribute 0x07 below prove a
  // clearing.
  s.crt.TextBackground(4);
  s.crt.Write("message");
  s.Keys("{Alt+X}");
  EXPECT_THROW(PlayAlert(s.platform, true), ProgramEnd);
  EXPECT_EQ(s.Text(1, 1, 7), "       ");
  EXPECT_EQ(s.Background(1, 1), 0);
  EXPECT_EQ(s.crt.TextAttr(), 0x07);
}

// Whole keys left in the keyboard, each counted once.
int KeysLeft(test::Scenario& s) {
  int left = 0;
  // Reading through ReadPcKey takes an extended key as one, where counting its codes would give
  // two. The count uses the keys up, and a key behind a scripted wait is not seen yet.
  for (; s.keyboard.KeyPressed(); ++left) ReadPcKey(s.keyboard);
  return left;
}

TEST(KeyWait, EachWaitTakesTheKeysItAnswersAndLeavesTheKeysTypedAhead) {
  enum class Wait { kAnyKey, kYesOrNo, kYesOnce, kUnlessExit };
  struct Case {
    const char* keys;
    Wait wait;
    bool yes;
    int left;
  };
  // AskYesOrNo passes over keys that are no answer: in the Home, Esc, n row nothing is left, so it
  // was n that answered and not Esc. AnswersYes takes exactly one key, whatever it is.
  const Case cases[] = {
      {"{F1}A", Wait::kAnyKey, false, 1},  // an extended key taken whole
      {"x{F1}Y{F2}", Wait::kYesOrNo, true, 1},
      {"y", Wait::kYesOrNo, true, 0},
      {"{Enter}A", Wait::kYesOrNo, true, 1},
      {"{Home}{Esc}n", Wait::kYesOrNo, false, 0},
      {"N{Enter}", Wait::kYesOrNo, false, 1},
      {"y{F1}", Wait::kYesOnce, true, 1},
      {"Y", Wait::kYesOnce, true, 0},
      {"{F1}Y", Wait::kYesOnce, false, 1},  // any other key is no
      {"{Enter}", Wait::kYesOnce, false, 0},
      {"{Alt+Q}X", Wait::kUnlessExit, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    test::Scenario s;
    s.Keys(c.keys);
    // Stays false for the waits that give no yes or no, which is why their rows expect false.
    bool yes = false;
    switch (c.wait) {
      case Wait::kAnyKey:
        WaitForAnyKey(s.keyboard);
        break;
      case Wait::kYesOrNo:
        yes = AskYesOrNo(s.crt, s.keyboard);
        break;
      case Wait::kYesOnce:
        yes = AnswersYes(s.keyboard);
        break;
      case Wait::kUnlessExit:
        EXPECT_EQ(KeyUnlessExit(s.crt, s.keyboard), (key::PcKey{true, key::kAltQ}));
        break;
    }
    EXPECT_EQ(yes, c.yes);
    EXPECT_EQ(KeysLeft(s), c.left);
  }
}

TEST(KeyWait, AltXEndsTheProgramOnACleanScreenWhereAWindowOffersIt) {
  for (bool question : {false, true}) {
    SCOPED_TRACE(question);
    test::Scenario s;
    s.crt.TextBackground(4);
    s.crt.Write("Y/N ?");
    // The question skips x and ends on Alt+X within one call; KeyUnlessExit hands x back first and
    // throws on its second call. Either way Y stays unread.
    s.Keys("x{Alt+X}Y");
    if (question) {
      EXPECT_THROW(AskYesOrNo(s.crt, s.keyboard), ProgramEnd);
    } else {
      EXPECT_EQ(KeyUnlessExit(s.crt, s.keyboard), (key::PcKey{false, 'x'}));
      EXPECT_THROW(KeyUnlessExit(s.crt, s.keyboard), ProgramEnd);
    }
    EXPECT_EQ(s.Text(1, 1, 5), "     ");
    EXPECT_EQ(s.Background(1, 1), 0);
    EXPECT_EQ(KeysLeft(s), 1);
  }
}

TEST(KeyWait, TypedKeysAreDroppedWholeAndLaterOnesKept) {
  test::Scenario s;
  s.Keys("{F1}AB{Wait 100}C");
  DropTypedKeys(s.keyboard);
  EXPECT_EQ(KeysLeft(s), 0);
  // C arrives only after the scripted 100 ms, so it was not there to be dropped, and this read
  // waits for it.
  EXPECT_EQ(ReadPcKey(s.keyboard), (key::PcKey{false, 'C'}));
}

}  // namespace
}  // namespace olm
