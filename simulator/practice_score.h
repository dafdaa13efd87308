// How a practice run goes, counted as each contact's mistakes are written by
// the mistakes list beside it.
#pragma once

#include <cstdint>

namespace olm {

// How a practice run goes: the contacts logged, those copied right, the
// mistakes by kind and the callers who went away unworked.
struct PracticeScore {
  int logged = 0;
  int copiedRight = 0;
  int callMistakes = 0;
  int exchangeMistakes = 0;
  int gaveUp = 0;
  std::int64_t startMs = 0;  // when the run began, on the monotonic clock
};

}  // namespace olm
