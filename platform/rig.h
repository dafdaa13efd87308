// A radio under CAT control, as the rig's own thread sees it: made on the main
// thread, then used by the rig's thread alone. Every call may wait on the
// radio, so nothing on the main loop's path calls one.
#pragma once

#include <cmath>
#include <optional>
#include <string>

namespace olm {

// The reason given for a radio that does not answer.
inline constexpr const char* kNoAnswer = "no answer";

// What the radio's mode means to the logger; every other mode is kOther.
enum class RigMode { kCw, kSsb, kRtty, kOther };

// The top of the radio spectrum: a radio reporting more reports nonsense.
inline constexpr double kHighestHertz = 300e9;

// A frequency a radio reported, in whole hertz; nothing when no radio can be
// there (0 or less, above 300 GHz, not a number), so it counts as no reading.
inline std::optional<long long> TunedHertz(double hertz) {
  double whole = std::round(hertz);
  if (!(whole > 0 && whole <= kHighestHertz)) return std::nullopt;
  return static_cast<long long>(whole);
}

// Where the radio is asked to go: a frequency, and its mode when that changes
// too (a spot worked in another mode).
struct RigTuning {
  long long hertz = 0;
  std::optional<RigMode> mode;
  bool operator==(const RigTuning&) const = default;
};

// SSB is the lower sideband below 10 MHz, the upper one above.
inline bool LowerSideband(long long hertz) {
  return hertz < 10'000'000;
}

struct RigReading {
  long long hertz = 0;  // as TunedHertz gives it
  RigMode mode = RigMode::kOther;
  bool operator==(const RigReading&) const = default;
};

class Rig {
 public:
  virtual ~Rig() = default;
  // Opens the radio; empty when it is open, else a short reason.
  virtual std::string Open() = 0;
  // Nothing when the radio did not answer, or answered a frequency no radio
  // can be on (TunedHertz).
  virtual std::optional<RigReading> Read() = 0;
  virtual bool Tune(long long hertz) = 0;
  // CW, SSB (the sideband of `hertz`) or RTTY; kOther changes nothing.
  virtual bool SetMode(RigMode mode, long long hertz) = 0;
  virtual void Close() = 0;
  // The radio's own keyer: empty when the radio took the request, else why
  // not. A radio read some other way has none.
  virtual std::string SendMorse(const std::string& /*text*/) { return kNoKeyer; }
  virtual std::string StopMorse() { return kNoKeyer; }
  virtual std::string SetKeySpeed(int /*wordsPerMinute*/) { return kNoKeyer; }

 private:
  static constexpr const char* kNoKeyer = "this radio has no keyer";
};

}  // namespace olm
