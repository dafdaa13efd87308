#include "platform/linux/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace olm {

namespace {

// Long enough to keep the spectrum narrow, short enough for 48 WPM sidetone.
constexpr double kRampSeconds = 0.005;
// Loud enough to hear over a rig, with headroom below full scale.
constexpr double kAmplitude = 0.35 * 32767;

}  // namespace

ToneSynth::ToneSynth(int sampleRate)
    : sampleRate_(std::max(sampleRate, 1000)),
      rampFrames_(std::max(1, static_cast<int>(std::lround(sampleRate_ * kRampSeconds)))) {}

void ToneSynth::SetTone(int hertz) {
  if (hertz <= 0) {
    on_ = false;  // the fall keeps the old frequency
    return;
  }
  if (Silent()) phase_ = 0;
  on_ = true;
  // Beyond half the sample rate a tone would alias to another pitch.
  step_ = std::min(static_cast<double>(hertz), sampleRate_ / 2 - 1) / sampleRate_;
}

void ToneSynth::Render(std::int16_t* out, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    if (Silent()) {
      std::fill(out + i, out + frames, std::int16_t{0});
      return;
    }
    double gain = 1.0;
    if (ramp_ < rampFrames_) gain = 0.5 - 0.5 * std::cos(std::numbers::pi * ramp_ / rampFrames_);
    double value = kAmplitude * gain * std::sin(2 * std::numbers::pi * phase_);
    out[i] = static_cast<std::int16_t>(std::lround(value));
    phase_ += step_;
    if (phase_ >= 1) phase_ -= 1;
    if (on_ && ramp_ < rampFrames_) ++ramp_;
    if (!on_ && ramp_ > 0) --ramp_;
  }
}

}  // namespace olm
