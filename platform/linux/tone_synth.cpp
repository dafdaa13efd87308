/*
 * Advances a sine's phase frame by frame and scales it by the keying ramp, so a stopped tone keeps
 * rendering until its ramp is back at zero.
 */
#include "platform/linux/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace olm {

namespace {

constexpr double kEdgeSeconds = 0.005;

}  // namespace

KeyingEdge::KeyingEdge(double sampleRate)
    : frames_(std::max(1, static_cast<int>(std::lround(sampleRate * kEdgeSeconds)))) {}

// At 48000 Hz the ramp has 240 frames, and position 120 gives 0.5. A key change in mid-ramp turns
// back from the current position, so the gain does not jump.
double KeyingEdge::Step(bool down) {
  const double gain =
      position_ < frames_ ? 0.5 - 0.5 * std::cos(std::numbers::pi * position_ / frames_) : 1.0;
  if (down && position_ < frames_) ++position_;
  if (!down && position_ > 0) --position_;
  return gain;
}

ToneSynth::ToneSynth(int sampleRate)
    : sampleRate_(std::max(sampleRate, 1000)), edge_(sampleRate_) {}

void ToneSynth::SetTone(int hertz) {
  if (hertz <= 0) {
    on_ = false;  // the fall keeps the old frequency
    return;
  }
  // From silence the wave starts at its zero crossing; a tone still fading keeps its phase.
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
    double value = kToneAmplitude * edge_.Step(on_) * std::sin(2 * std::numbers::pi * phase_);
    out[i] = static_cast<std::int16_t>(std::lround(value));
    phase_ += step_;
    if (phase_ >= 1) phase_ -= 1;
  }
}

}  // namespace olm
