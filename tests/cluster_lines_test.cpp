// What a cluster's lines are read as: spots by their words at any width, a
// skimmer's, the caret form, and everything else as text; a garbled line is
// never a spot.
#include "cluster/spot_line.h"

#include <gtest/gtest.h>

#include <string>

namespace olm {
namespace {

// The order must match the one in which Spot takes its values. Call and spotter are both strings,
// so swapping them would compile and only fail in the comparisons.
Spot SpotOf(std::string call, std::string spotter, long long hertz, SpotMode mode,
            SpotSource source, std::string comment, std::string time) {
  return {std::move(call), std::move(spotter), hertz,          mode,
          source,          std::move(comment), std::move(time)};
}

// Kilohertz become hertz, so 1832.55 is 1832550, and the time loses its Z. A spotter ending in
// "-#" marks a skimmer and loses just that ending: DK8NE-2-# becomes DK8NE-2. A skimmer's leading
// mode word moves out of the comment into the mode, while a cluster's comment keeps its "ssb" or
// "CW" and still sets the mode. Runs of blanks in a comment shrink to one. In the caret form the
// comment is the sixth field and the spotter the seventh.
TEST(ClusterLines, SpotsAreReadByTheirWords) {
  using enum SpotMode;
  using enum SpotSource;
  struct Case {
    const char* name;
    std::string line;
    Spot spot;
  } cases[] = {
      {"width 80", "DX de IK2XYZ:     14025.0  DL1ABC       up 2                           1352Z",
       SpotOf("DL1ABC", "IK2XYZ", 14025000, kUnsaid, kCluster, "up 2", "1352")},
      {"width 100, a locator after the time",
       "DX de IK2XYZ:     14025.0  DL1ABC       TNX QSO, strong signal into northern Italy "
       "today CW   1352Z JN45",
       SpotOf("DL1ABC", "IK2XYZ", 14025000, kCw, kCluster,
              "TNX QSO, strong signal into northern Italy today CW", "1352")},
      {"a long spotter runs into the frequency",
       "DX de IK2XYZ-15:14195.5 9A/DL1ABC/P  ssb 59+                      0801Z",
       SpotOf("9A/DL1ABC/P", "IK2XYZ-15", 14195500, kSsb, kCluster, "ssb 59+", "0801")},
      {"no comment, two decimals, a bell after the time",
       "DX de W3LPL:      1832.55  k1abc                                        2359Z\a",
       SpotOf("K1ABC", "W3LPL", 1832550, kUnsaid, kCluster, "", "2359")},
      {"a skimmer", "DX de EA5WU-#:    7021.4  DL2IAD         CW    12 dB  23 WPM  CQ      1352Z",
       SpotOf("DL2IAD", "EA5WU", 7021400, kCw, kSkimmer, "12 dB 23 WPM CQ", "1352")},
      {"a skimmer's RTTY beacon",
       "DX de DK8NE-2-#: 14083.0  4U1UN          RTTY  21 dB  45 BPS  BEACON  0000Z",
       SpotOf("4U1UN", "DK8NE-2", 14083000, kRtty, kSkimmer, "21 dB 45 BPS BEACON", "0000")},
      {"a skimmer's FT8",
       "DX de KM3T-#:    14074.0  JA1ABC         FT8   -12 dB  CQ           1100Z",
       SpotOf("JA1ABC", "KM3T", 14074000, kOther, kSkimmer, "-12 dB CQ", "1100")},
      {"the caret form",
       "CC11^14025.0^DL1ABC^ 4-May-2020^1352Z^up 2^IK2XYZ^291^^IK2XYZ-7^^^^^^^^^^",
       SpotOf("DL1ABC", "IK2XYZ", 14025000, kUnsaid, kCluster, "up 2", "1352")},
      {"the caret form of a skimmer",
       "CC11^7021.4^DL2IAD^ 4-May-2020^1352Z^CW    12 dB  23 WPM  CQ^GM6DX-#^^^DJ5CW^^^^^^^^^^",
       SpotOf("DL2IAD", "GM6DX", 7021400, kCw, kSkimmer, "12 dB 23 WPM CQ", "1352")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClusterLineRead read = ReadClusterLine(c.line);
    // Must hold before the optional is dereferenced. On failure it prints the text that was
    // returned in place of a spot.
    ASSERT_TRUE(read.spot) << read.text;
    EXPECT_EQ(*read.spot, c.spot);
    // A line gives either a spot or a text, so a spot that was read leaves the text empty.
    EXPECT_EQ(read.text, "");
  }
}

// A line that starts like a spot but lacks a usable part must not yield a half-filled one. The
// time 2575 fails on both its hour and its minutes, and the short caret line ends before the
// comment and the spotter. The frequency 9999999999.0 would be nearly ten million megahertz, which
// still fits in 64 bits, so it takes a range check to refuse it.
TEST(ClusterLines, WhatIsNoSpotIsText) {
  struct Case {
    const char* name;
    std::string line;
    // Empty means that the line itself is expected back unchanged. A row spells the text out where
    // it may differ, as in the announcement, which loses its trailing blanks.
    std::string text;
  } cases[] = {
      {"an announcement", "To ALL de IK2XYZ: OLM contest this weekend   ",
       "To ALL de IK2XYZ: OLM contest this weekend"},
      {"talk", "IK2XYZ de DL1ABC 1352Z: tnx for the spot",
       "IK2XYZ de DL1ABC 1352Z: tnx for the spot"},
      {"the node's prompt", "DL1ABC de IK2DXC-7 22-Dec-2026 1200Z dxspider >",
       "DL1ABC de IK2DXC-7 22-Dec-2026 1200Z dxspider >"},
      {"no time", "DX de IK2XYZ:     14025.0  DL1ABC       up 2", ""},
      {"no frequency", "DX de IK2XYZ:     abc  DL1ABC       up 2          1352Z", ""},
      {"a frequency past any radio", "DX de IK2XYZ: 9999999999.0 DL1ABC up 2 1352Z", ""},
      {"no call", "DX de IK2XYZ:     14025.0  ???          up 2          1352Z", ""},
      {"a time that is none", "DX de IK2XYZ:     14025.0  DL1ABC       up 2          2575Z", ""},
      {"no spotter", "DX de :14025.0 DL1ABC up 2 1352Z", ""},
      {"a caret line cut short", "CC11^14025.0^DL1ABC^ 4-May-2020^1352Z", ""},
      {"another caret line", "CC12^something^else", "CC12^something^else"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClusterLineRead read = ReadClusterLine(c.line);
    EXPECT_FALSE(read.spot);
    // A garbled spot is shown as it came.
    EXPECT_EQ(read.text, c.text.empty() ? c.line : c.text);
  }
}

// On 20 m the same unsaid mode gives CW at 14025, RTTY at 14085 and SSB at 14195 kHz, so the
// frequency alone decides. A mode the spot does name is not overruled by the segment.
TEST(ClusterLines, ASpotThatNamesNoModeTakesItsSegments) {
  struct Case {
    long long hertz;
    SpotMode mode;
    Band band;
    // Empty when the spot's mode is none of the contest's: the FT8 frequency 14074 must not fall
    // back to the segment's mode.
    std::optional<Mode> contest;
  } cases[] = {
      {14025000, SpotMode::kUnsaid, Band::M20, Mode::CW},
      {14085000, SpotMode::kUnsaid, Band::M20, Mode::RTTY},
      {14195000, SpotMode::kUnsaid, Band::M20, Mode::SSB},
      {3550000, SpotMode::kUnsaid, Band::M80, Mode::CW},
      {3750000, SpotMode::kUnsaid, Band::M80, Mode::SSB},
      {14195000, SpotMode::kCw, Band::M20, Mode::CW},  // what the spot says holds
      {14074000, SpotMode::kOther, Band::M20, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hertz);
    Spot spot;
    // Just the frequency and the mode are set, so the result may depend on these two and the band
    // alone.
    spot.hertz = c.hertz;
    spot.mode = c.mode;
    EXPECT_EQ(ContestModeOf(spot, c.band), c.contest);
  }
}

}  // namespace
}  // namespace olm
