// Reads back the Morse code in a WAV file of 16-bit samples, as the
// end-to-end tests capture the speaker through ALSA's file plugin. Prints one
// line for each finished transmission (one followed by most of a second of
// silence): "<pitch in Hz> <unit in ms> <text>". A file still being written
// is read up to its end.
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
  if (argc != 2 || !Read(argv[1], samples)) {
    std::fprintf(stderr, "usage: wav_morse FILE.wav (16-bit PCM)\n");
    return 2;
  }
  std::vector<Run> part;
  for (const Run& r : Runs(samples)) {
    if (!r.on && r.ms >= kBreakMs) {
      if (!part.empty()) Print(part);
      part.clear();
    } else if (r.on || !part.empty()) {
      part.push_back(r);
    }
  }
  return 0;
}
