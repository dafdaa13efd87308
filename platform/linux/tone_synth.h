// The speaker's sound as 16-bit mono samples: a sine tone that starts and
// stops with a short raised-cosine ramp, so keying it does not click.
#pragma once

#include <cstddef>
#include <cstdint>

namespace olm {

// A tone at full level, with headroom below full scale; the practice band's
// strong station is as loud.
inline constexpr double kToneAmplitude = 0.35 * 32767;

// Where a keyed tone stands on its raised-cosine edge of 5 ms: long enough
// to keep the spectrum narrow, short enough for 48 WPM. It rises while the
// key is down and falls after it.
class KeyingEdge {
 public:
  explicit KeyingEdge(double sampleRate);
  // The gain of this frame, 0..1; then one frame on, up or down.
  double Step(bool down);
  bool Silent() const { return position_ == 0; }

 private:
  int frames_;
  int position_ = 0;  // 0 silent .. frames_ full level
};

class ToneSynth {
 public:
  explicit ToneSynth(int sampleRate);

  // Sounds hertz from the next rendered frame on; 0 or less fades the tone out.
  // A new frequency while sounding continues the wave where it is.
  void SetTone(int hertz);
  void Render(std::int16_t* out, std::size_t frames);
  // True once a stopped tone has faded to exact zero.
  bool Silent() const { return !on_ && edge_.Silent(); }

 private:
  double sampleRate_;
  KeyingEdge edge_;
  bool on_ = false;
  double phase_ = 0;  // in cycles, [0, 1)
  double step_ = 0;   // cycles per frame
};

}  // namespace olm
