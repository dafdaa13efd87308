/*
 * Pins down the lines TooSmallMessage returns, from a width that holds the whole text to sizes
 * with no room at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/too_small_message.h"

namespace olm {
namespace {

using Lines = std::vector<std::string>;

TEST(TooSmallMessage, WrapsAtBlanksToTheTerminalsWidth) {
  EXPECT_EQ(TooSmallMessage(79, 25),
            Lines{"The logger needs a terminal of at least 80x25; this one is 79x25."});
  EXPECT_EQ(TooSmallMessage(40, 25),
            (Lines{"The logger needs a terminal of at least", "80x25; this one is 40x25."}));
  // "terminal of at least" is exactly 20 characters, so a line may fill the whole width.
  EXPECT_EQ(TooSmallMessage(20, 10),
            (Lines{"The logger needs a", "terminal of at least", "80x25; this one is", "20x10."}));
}

TEST(TooSmallMessage, CutsWordsLongerThanALineAndLinesBeyondTheLastRow) {
  // The six letters of "logger" split after five, and the leftover "r" takes the third and last
  // row.
  EXPECT_EQ(TooSmallMessage(5, 3), (Lines{"The", "logge", "r"}));
  EXPECT_EQ(TooSmallMessage(8, 1), Lines{"The"});
  EXPECT_EQ(TooSmallMessage(1, 1), Lines{"T"});
  EXPECT_TRUE(TooSmallMessage(0, 25).empty());
  EXPECT_TRUE(TooSmallMessage(80, 0).empty());
  for (int width = 1; width < 80; ++width)
    for (const std::string& line : TooSmallMessage(width, 25))
      EXPECT_LE(line.size(), static_cast<std::size_t>(width)) << width;
}

}  // namespace
}  // namespace olm
