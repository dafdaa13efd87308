// Reads back the Morse code in a WAV file of 16-bit samples, as the
// end-to-end tests capture the speaker through ALSA's file plugin. Prints one
// line for each finished transmission (one followed by most of a second of
// silence): "<pitch in Hz> <unit in ms> <text>". A file still being written
// is read up to its end. On a band of several stations and noise:
// "--pitches" lists the pitches keyed, strongest first, and a pitch in Hz as
// the second argument reads only what was keyed there.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/keyed_text.h"
#include "tests/support/tone_level.h"

namespace {

constexpr int kBreakMs = 900;  // the speaker writes a second of silence before it idles

struct Samples {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> first;  // the first channel
};

std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

bool Read(const char* name, Samples& out) {
  std::ifstream in(name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return false;
  int bits = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::string id = bytes.substr(at, 4);
    std::size_t size = Le(bytes, at + 4, 4);
    std::size_t body = at + 8;
    if (id == "fmt " && body + 16 <= bytes.size()) {
      out.channels = static_cast<int>(Le(bytes, body + 2, 2));
      out.rate = static_cast<int>(Le(bytes, body + 4, 4));
      bits = static_cast<int>(Le(bytes, body + 14, 2));
    } else if (id == "data") {
      if (bits != 16 || out.channels < 1 || out.rate < 1000) return false;
      // While the file is written its sizes are not final: read to its end.
      std::size_t end = bytes.size();
      std::size_t frame = 2 * static_cast<std::size_t>(out.channels);
      for (std::size_t p = body; p + frame <= end; p += frame)
        out.first.push_back(static_cast<std::int16_t>(Le(bytes, p, 2)));
      return true;
    }
    at = body + size + (size & 1);
  }
  return false;
}

struct Run {
  bool on;
  int ms;
  long crossings;  // of the tone, while on
};

// The signal in runs of tone and silence, a millisecond at a time.
std::vector<Run> Runs(const Samples& s) {
  const std::size_t perMs = static_cast<std::size_t>(s.rate / 1000);
  int peak = 0;
  for (std::int16_t v : s.first) peak = std::max(peak, std::abs(int{v}));
  std::vector<Run> runs;
  if (peak == 0) return runs;
  for (std::size_t start = 0; start + perMs <= s.first.size(); start += perMs) {
    int loudest = 0;
    long crossings = 0;
    for (std::size_t i = start; i < start + perMs; ++i) {
      loudest = std::max(loudest, std::abs(int{s.first[i]}));
      if (i > 0 && (s.first[i - 1] < 0) != (s.first[i] < 0)) ++crossings;
    }
    bool on = loudest * 10 > peak * 3;
    if (runs.empty() || runs.back().on != on) runs.push_back({on, 0, 0});
    ++runs.back().ms;
    if (on) runs.back().crossings += crossings;
  }
  return runs;
}

// The strength at `hertz` every `hopMs`, from the 25 ms before it: narrow
// enough, and with low enough side lobes, to tell apart stations 70 Hz apart.
std::vector<double> Strength(const Samples& s, double hertz, int hopMs = 1) {
  return olm::test::ToneLevels(s.first, hertz, s.rate, 25, hopMs);
}

// The runs of one pitch, its tone counted as on above a third of its peak.
std::vector<Run> RunsAt(const Samples& s, double hertz) {
  std::vector<double> strength = Strength(s, hertz);
  std::vector<Run> runs;
  if (strength.empty()) return runs;
  const double peak = *std::max_element(strength.begin(), strength.end());
  const long crossingsPerMs = std::lround(2 * hertz / 1000);
  for (double value : strength) {
    bool on = value > peak / 3;
    if (runs.empty() || runs.back().on != on) runs.push_back({on, 0, 0});
    ++runs.back().ms;
    if (on) runs.back().crossings += crossingsPerMs;
  }
  return runs;
}

// The pitches keyed between 200 and 1200 Hz, strongest first: the peaks of
// the spectrum of the loudest moments, 60 Hz apart at least.
std::vector<int> Pitches(const Samples& s) {
  std::vector<std::pair<double, int>> spectrum;
  for (int hertz = 200; hertz <= 1200; hertz += 10) {
    // A look every 10 ms is enough for the spectrum.
    std::vector<double> strength = Strength(s, hertz, 10);
    std::sort(strength.begin(), strength.end());
    // Keyed tones stand out in the loudest few per cent of the time.
    double loud = strength.empty() ? 0 : strength[strength.size() * 97 / 100];
    spectrum.push_back({loud, hertz});
  }
  std::vector<std::pair<double, int>> peaks;
  for (std::size_t i = 1; i + 1 < spectrum.size(); ++i)
    if (spectrum[i].first > spectrum[i - 1].first && spectrum[i].first >= spectrum[i + 1].first)
      peaks.push_back(spectrum[i]);
  std::sort(peaks.rbegin(), peaks.rend());
  std::vector<int> pitches;
  for (const auto& [strength, hertz] : peaks) {
    if (strength < peaks.front().first / 4) break;
    bool apart = true;
    for (int p : pitches) apart = apart && std::abs(p - hertz) >= 60;
    if (apart) pitches.push_back(hertz);
  }
  return pitches;
}

// One transmission: tones and the gaps between them, from its first tone.
void Print(const std::vector<Run>& part) {
  int shortest = part.front().ms;
  for (const Run& r : part) shortest = std::min(shortest, r.ms);
  // Dits and the gaps inside a character are one unit: the runs near the
  // shortest give it.
  double total = 0;
  int count = 0;
  long crossings = 0, toneMs = 0;
  std::vector<olm::test::KeyDown> downs;
  std::int64_t atMs = 0;
  for (const Run& r : part) {
    if (r.ms * 10 <= shortest * 16) total += r.ms, ++count;
    if (r.on) {
      crossings += r.crossings, toneMs += r.ms;
      downs.push_back({atMs * 1000, std::int64_t{r.ms} * 1000});
    }
    atMs += r.ms;
  }
  const double unitMs = total / count;
  std::printf("%ld %ld %s\n", std::lround(crossings * 1000.0 / 2 / toneMs), std::lround(unitMs),
              olm::test::MorseText(downs, std::llround(unitMs * 1000)).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Samples samples;
  if (argc < 2 || argc > 3 || !Read(argv[1], samples)) {
    std::fprintf(stderr, "usage: wav_morse FILE.wav [--pitches | HZ] (16-bit PCM)\n");
    return 2;
  }
  const std::string mode = argc == 3 ? argv[2] : "";
  if (mode == "--pitches") {
    for (int hertz : Pitches(samples)) std::printf("%d\n", hertz);
    return 0;
  }
  std::vector<Run> part;
  for (const Run& r : mode.empty() ? Runs(samples) : RunsAt(samples, std::stod(mode))) {
    if (!r.on && r.ms >= kBreakMs) {
      if (!part.empty()) Print(part);
      part.clear();
    } else if (r.on || !part.empty()) {
      part.push_back(r);
    }
  }
  return 0;
}
