#include "platform/linux/tone_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/alsa_speaker.h"

namespace olm {
namespace {

constexpr int kRate = 48000;

std::size_t Frames(double ms) {
  return static_cast<std::size_t>(std::lround(ms * kRate / 1000));
}

// Everything the synthesizer produced, in one run, so that checks see across
// the points where the tone was switched.
class ToneSynthTest : public testing::Test {
 protected:
  // Renders ms more, in uneven pieces as a sound thread would.
  void Play(double ms) { PlayFrames(Frames(ms)); }
  void PlayFrames(std::size_t frames) {
    for (std::size_t done = 0; done < frames;) {
      std::size_t piece = std::min<std::size_t>(frames - done, 97);
      std::size_t start = out_.size();
      out_.resize(start + piece);
      synth_.Render(out_.data() + start, piece);
      done += piece;
    }
  }
  std::size_t Now() const { return out_.size(); }

  int Peak(std::size_t from, std::size_t to) const {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int{out_[i]}));
    return peak;
  }
  int LargestStep() const {
    int step = 0;
    for (std::size_t i = 1; i < out_.size(); ++i)
      step = std::max(step, std::abs(out_[i] - out_[i - 1]));
    return step;
  }
  int UpwardCrossings(std::size_t from, std::size_t to) const {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) crossings += out_[i - 1] < 0 && out_[i] >= 0;
    return crossings;
  }
  // The largest sample-to-sample change of a steady sine of that peak: more is a click.
  static double SineStep(int peak, int hertz) {
    return peak * 2 * std::sin(std::numbers::pi * hertz / kRate) * 1.05 + 2;
  }

  ToneSynth synth_{kRate};
  std::vector<std::int16_t> out_;
};

TEST_F(ToneSynthTest, PlaysTheAskedPitchAtAModerateLevel) {
  for (int hertz : {300, 540, 770, 1000, 2500}) {
    SCOPED_TRACE(hertz);
    out_.clear();
    synth_.SetTone(hertz);
    Play(20);
    std::size_t from = Now();
    Play(1000);
    EXPECT_NEAR(UpwardCrossings(from, Now()), hertz, 1);
    EXPECT_GE(Peak(from, Now()), 0.30 * 32767);
    EXPECT_LE(Peak(from, Now()), 0.40 * 32767);
    synth_.SetTone(0);
    Play(20);
  }
}

TEST_F(ToneSynthTest, ChangingPitchWhileSoundingContinuesTheWave) {
  synth_.SetTone(770);
  Play(100);
  int peak = Peak(0, Now());
  PlayFrames(13);  // the change lands mid-cycle
  synth_.SetTone(540);
  std::size_t from = Now();
  Play(1000);
  EXPECT_NEAR(UpwardCrossings(from, Now()), 540, 1);
  EXPECT_LE(LargestStep(), SineStep(peak, 770));
}

// A tone stopped anywhere in its cycle, at the pitches the program uses.
TEST_F(ToneSynthTest, StartsAndStopsWithoutAClick) {
  for (int hertz : {300, 540, 770, 1500}) {
    for (std::size_t stopAt : {0, 7, 16, 31, 45, 60}) {
      SCOPED_TRACE(testing::Message() << hertz << " Hz, stopped " << stopAt << " frames in");
      out_.clear();
      synth_.SetTone(hertz);
      Play(50);
      PlayFrames(stopAt);
      synth_.SetTone(0);
      Play(20);
      EXPECT_LE(LargestStep(), SineStep(Peak(0, Now()), hertz));
    }
  }
}

TEST_F(ToneSynthTest, RisesAndFallsInAFewMilliseconds) {
  EXPECT_TRUE(synth_.Silent());
  synth_.SetTone(1000);  // one cycle per millisecond
  Play(50);
  int full = Peak(Frames(10), Now());
  EXPECT_LT(Peak(0, Frames(1)), 0.3 * full);
  EXPECT_GE(Peak(Frames(6), Frames(7)), 0.98 * full);

  std::size_t stop = Now();
  synth_.SetTone(0);
  Play(1);
  EXPECT_GT(Peak(stop, Now()), 0.7 * full);
  EXPECT_FALSE(synth_.Silent());
  Play(5);
  EXPECT_TRUE(synth_.Silent());
  std::size_t silent = Now();
  Play(1000);
  EXPECT_EQ(Peak(silent, Now()), 0);
}

TEST_F(ToneSynthTest, NeverSoundsWithoutAPositivePitch) {
  for (int hertz : {0, -770}) {
    synth_.SetTone(hertz);
    Play(100);
  }
  EXPECT_EQ(Peak(0, Now()), 0);
  EXPECT_TRUE(synth_.Silent());
}

TEST_F(ToneSynthTest, RestartingDuringTheFallDoesNotClick) {
  for (int restart : {770, 540}) {
    SCOPED_TRACE(restart);
    out_.clear();
    synth_.SetTone(770);
    Play(50);
    int full = Peak(0, Now());
    PlayFrames(16);  // near a crest
    synth_.SetTone(0);
    Play(2);
    synth_.SetTone(restart);
    std::size_t from = Now();
    Play(50);
    EXPECT_LE(LargestStep(), SineStep(full, 770));
    EXPECT_GE(Peak(Now() - Frames(10), Now()), 0.98 * full);
    EXPECT_NEAR(UpwardCrossings(from, Now()), restart / 20, 1);
    synth_.SetTone(0);
    Play(20);
  }
}

// This machine may have no sound card, no ALSA configuration or no libasound;
// the speaker must then keep quiet, say why, and let the program go on.
TEST(AlsaSpeakerTest, EndsAtOnceWhicheverDeviceThereIs) {
  for (const char* device : {"default", "null", "olm-no-such-device"}) {
    SCOPED_TRACE(device);
    AlsaSpeaker speaker(device);
    speaker.Sound(770);
    speaker.NoSound();
    speaker.Sound(540);
  }
}

TEST(AlsaSpeakerTest, SaysWhyItIsSilentWithoutWritingToTheTerminal) {
  testing::internal::CaptureStderr();
  std::string status;
  {
    AlsaSpeaker speaker("olm-no-such-device");
    speaker.Sound(770);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((status = speaker.Trouble()).empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    speaker.NoSound();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(status, "");
}

}  // namespace
}  // namespace olm
