/*
 * Writes to a text screen through windows, colours and cursor moves, then reads single cells back.
 * Two ways of counting meet here, both from 1: GotoXY, WhereX and WhereY are relative to the
 * current window, while Window, At, Text, CursorColumn and CursorRow refer to the whole screen.
 */
#include "console/crt.h"

#include <gtest/gtest.h>

namespace olm {
namespace {

TEST(Crt, WritesAtTheCursorInTheCurrentColours) {
  Crt crt;
  crt.Window(10, 5, 20, 7);
  crt.TextColor(14);
  crt.TextBackground(1);
  // With the window's corner at column 10, row 5, this is screen column 12, row 6.
  crt.GotoXY(3, 2);
  crt.Write("AB");
  EXPECT_EQ(crt.Text(12, 6, 2), "AB");
  EXPECT_EQ(crt.At(12, 6).Foreground(), 14);
  EXPECT_EQ(crt.At(12, 6).Background(), 1);
  EXPECT_EQ(crt.WhereX(), 5);
  EXPECT_EQ(crt.CursorColumn(), 14);
}

TEST(Crt, BackgroundKeepsOnlyItsLowThreeBits) {
  Crt crt;
  crt.TextBackground(15);
  crt.TextColor(12);
  crt.Write("X");
  // 15 is 1111 in binary, and its low three bits give 7.
  EXPECT_EQ(crt.At(1, 1).Background(), 7);
  EXPECT_EQ(crt.At(1, 1).Foreground(), 12);
}

TEST(Crt, ClearingFillsOnlyTheWindowWithTheBackground) {
  Crt crt;
  crt.Write("outside");
  crt.Window(3, 2, 6, 3);
  crt.TextBackground(4);
  crt.ClrScr();
  EXPECT_EQ(crt.At(3, 2).Background(), 4);
  EXPECT_EQ(crt.At(6, 3).Background(), 4);
  EXPECT_EQ(crt.At(7, 3).Background(), 0);
  EXPECT_EQ(crt.At(3, 4).Background(), 0);
  EXPECT_EQ(crt.Text(1, 1, 7), "outside");
  EXPECT_EQ(crt.CursorColumn(), 3);
  EXPECT_EQ(crt.CursorRow(), 2);
}

TEST(Crt, TextWrapsAtTheWindowsRightEdge) {
  Crt crt;
  crt.Window(5, 1, 8, 3);
  crt.Write("abcdef");
  EXPECT_EQ(crt.Text(5, 1, 4), "abcd");
  EXPECT_EQ(crt.Text(5, 2, 2), "ef");
  EXPECT_EQ(crt.Text(9, 1, 1), " ");
}

TEST(Crt, FillingTheLastRowScrollsTheWindowOnly) {
  Crt crt;
  crt.GotoXY(1, 5);
  crt.Write("keep");
  crt.Window(1, 1, 3, 2);
  crt.WriteLine("one");  // fills row 1 exactly: wraps, then the line end moves on
  crt.Write("two");      // fills row 2: the wrap scrolls
  // The line end after "one" has already scrolled it away, so "two" on the last row moves up to
  // row 1.
  EXPECT_EQ(crt.Text(1, 1, 3), "two");
  EXPECT_EQ(crt.Text(1, 2, 3), "   ");
  EXPECT_EQ(crt.Text(1, 5, 4), "keep");
  EXPECT_EQ(crt.WhereY(), 2);
}

TEST(Crt, LineEndReturnsToTheWindowsLeftEdge) {
  Crt crt;
  crt.Window(10, 10, 30, 12);
  crt.WriteLine("first");
  crt.Write("second");
  EXPECT_EQ(crt.Text(10, 11, 6), "second");
  // A backspace moves the cursor without erasing; the new letters replace "nd".
  crt.Write("\b\bXY");
  EXPECT_EQ(crt.Text(10, 11, 6), "secoXY");
}

TEST(Crt, InvalidWindowsAndPositionsAreIgnored) {
  Crt crt;
  crt.Window(10, 10, 20, 12);
  // Column 0, column 81 and a left edge beyond the right one are each refused, leaving the earlier
  // window in force.
  crt.Window(0, 1, 80, 25);
  crt.Window(5, 5, 81, 6);
  crt.Window(9, 3, 8, 4);
  EXPECT_EQ(crt.WindowLeft(), 10);
  crt.GotoXY(12, 1);  // beyond the window's 11 columns
  EXPECT_EQ(crt.WhereX(), 1);
}

TEST(Crt, ControlCodesOtherThanLineEndsShowAsCharacters) {
  Crt crt;
  crt.Write("\x18\x19");
  EXPECT_EQ(crt.At(1, 1).ch, 24);
  EXPECT_EQ(crt.At(2, 1).ch, 25);
}

}  // namespace
}  // namespace olm
