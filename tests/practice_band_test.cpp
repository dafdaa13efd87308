/*
 * Drives the practice band window with scripted keys and checks the conditions in memory, the
 * Practice.ini file and the seed of the random generator. Enter takes the edited values over and
 * writes the file, while Esc drops them. A seed, typed or read from the file, becomes the run's
 * seed and is handed to the generator; without one, a run draws its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "setup/practice_band_file.h"
#include "tests/support/contest.h"

namespace olm {
namespace {

using test::Contest;

struct Practice : Contest {
  Practice() : Contest({.loggingMode = LoggingMode::CW_PLAY}) {}
};

// The rows follow the order of the file: the four {Down} after {Space} lead from QRN past QRM,
// FLUTTER and LIDS to BANDWIDTH, and one more to PITCH.
TEST(PracticeBand, TheWindowChangesTheConditionsAndKeepsThemInAFileOfTheirOwn) {
  Practice s;
  // Activity 3, QSB 5 dB, QRN on, the band-pass at its narrowest, the pitch
  // typed.
  s.Run(
      "{Alt+G}{Right}{Right}{Down}{Right}{Down}{Space}{Down}{Down}{Down}{Down}{Right}{Down}"
      "550{Enter}");
  const BandConditions& band = s.state().practice.band;
  EXPECT_EQ(band.activity, 3);
  EXPECT_EQ(band.qsbDepthDb, 5);
  EXPECT_TRUE(band.qrn);
  EXPECT_FALSE(band.qrm);
  EXPECT_EQ(band.bandwidthHz, 300);
  EXPECT_EQ(band.pitchHz, 550);
  EXPECT_EQ(s.ReadFile("Practice.ini"),
            "ACTIVITY=3\r\nQSB=5\r\nQRN=ON\r\nQRM=OFF\r\nFLUTTER=OFF\r\nLIDS=OFF\r\n"
            "BANDWIDTH=300\r\nPITCH=550\r\nSEED=0\r\n");
  EXPECT_FALSE(s.FileExists("OLM.ini"));
  // The screen behind is back.
  EXPECT_EQ(s.Dump().find("PRACTICE BAND"), std::string::npos);

  // Starts from the defaults, so a changed setting that was written but not read back would make
  // the comparison fail.
  BandConditions read;
  ReadPracticeBandFile(s.files, read);
  EXPECT_EQ(read, band);
}

TEST(PracticeBand, EscLeavesTheConditionsAndOutsidePracticeTheKeyDoesNothing) {
  Practice dropped;
  dropped.Run("{Alt+G}{Right}{Right}{Esc}");
  EXPECT_EQ(dropped.state().practice.band, BandConditions{});
  EXPECT_FALSE(dropped.FileExists("Practice.ini"));

  Contest live;
  live.Run("{Alt+G}{Right}");
  EXPECT_EQ(live.Dump().find("PRACTICE BAND"), std::string::npos);
}

TEST(PracticeBand, ASeedTypedInTheWindowSeedsTheCallersDraws) {
  Practice s;
  // {Up} from the first row wraps round to the last, the seed. Without Enter the window stays open
  // and can be checked on the screen.
  s.Run("{Alt+G}{Up}4711");
  EXPECT_NE(s.Dump().find("Seed         4711"), std::string::npos) << s.Dump();
  EXPECT_NE(s.Dump().find("This run's seed:"), std::string::npos);
  // The whole window shows, its frame and title on its top row.
  EXPECT_EQ(s.Text(16, 5, 1), "\xC9");
  EXPECT_NE(s.Row(5).find("PRACTICE BAND"), std::string::npos) << s.Dump();

  Practice kept;
  kept.Run("{Alt+G}{Up}4711{Enter}");
  EXPECT_EQ(kept.state().practice.band.seed, 4711u);
  EXPECT_EQ(kept.state().practice.runSeed, 4711u);
  EXPECT_EQ(kept.random.SeedGiven(), 4711u);
}

TEST(PracticeBand, ARunStartsWithTheFilesSeedOrANewOneItCanShow) {
  Practice given;
  given.WriteFile("Practice.ini", "SEED=123456\r\nACTIVITY=4\r\n");
  StartPracticeRun(given.platform, given.state().practice);
  EXPECT_EQ(given.state().practice.runSeed, 123456u);
  EXPECT_EQ(given.random.SeedGiven(), 123456u);
  EXPECT_EQ(given.state().practice.band.activity, 4);

  // No file exists here, so the run draws a seed from 1 to 999999. Zero is excluded, being what
  // the file holds when no seed was chosen.
  Practice fresh;
  StartPracticeRun(fresh.platform, fresh.state().practice);
  EXPECT_GT(fresh.state().practice.runSeed, 0u);
  EXPECT_LT(fresh.state().practice.runSeed, 1'000'000u);
  EXPECT_EQ(fresh.random.SeedGiven(), fresh.state().practice.runSeed);
}

// The whole structure is compared, so a setting not named in a case must keep its default. ON, on
// and 1 all switch a condition on, and blanks around name and value are ignored. Activity 9 is
// taken but 10 is not; a value out of range is dropped, not clamped. An unknown name, a line
// without "=" or one without a name changes nothing.
TEST(PracticeBand, TheFileKeepsWhatItCanReadAndLeavesTheRestAsItWas) {
  struct Case {
    const char* text;
    BandConditions expected;
  } cases[] = {
      {"ACTIVITY=9\r\nQRM=ON\r\nFLUTTER=on\r\nLIDS=1\r\n",
       {.activity = 9, .qrm = true, .flutter = true, .lids = true}},
      {"ACTIVITY=10\r\nQSB=31\r\nPITCH=1200\r\nBANDWIDTH=200\r\n", {}},  // out of range
      {"  QSB = 20 \r\nBANDWIDTH=1000\r\nSEED=42\r\n",
       {.qsbDepthDb = 20, .bandwidthHz = 1000, .seed = 42}},
      {"NOISE=ON\r\nQRN\r\nQRN=maybe\r\n=3\r\n", {}},
  };
  for (const Case& c : cases) {
    Practice s;
    s.WriteFile("Practice.ini", c.text);
    BandConditions band;
    ReadPracticeBandFile(s.files, band);
    EXPECT_EQ(band, c.expected) << c.text;
  }
}

}  // namespace
}  // namespace olm
