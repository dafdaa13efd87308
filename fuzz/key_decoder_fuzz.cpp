// Whatever a terminal, a paste or line noise sends: the decoder never fails,
// an extended key always comes as 0 and a scan code, and when no further
// byte comes in time nothing stays pending.
#include <cstddef>
#include <cstdint>

#include "console/key_decoder.h"
#include "fuzz/fuzz_platform.h"

namespace {

void Drain(olm::KeyDecoder& decoder) {
  while (decoder.HasCode()) {
    if (decoder.NextCode() == 0) {
      olm::fuzz::Check(decoder.HasCode());
      olm::fuzz::Check(decoder.NextCode() != 0);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte: the erase byte the terminal uses, and how often the
  // input pauses (every n bytes; 0: never).
  olm::KeyDecoder decoder(data[0] & 1 ? 8 : 127);
  std::size_t pauseEvery = data[0] >> 4;
  for (std::size_t i = 1; i < size; ++i) {
    decoder.Feed(data[i]);
    if (pauseEvery != 0 && i % pauseEvery == 0) decoder.Flush();
    Drain(decoder);
  }
  decoder.Flush();
  Drain(decoder);
  olm::fuzz::Check(!decoder.Incomplete());
  return 0;
}
