/*
 * Reads the words of a RIG line, at most three, into a radio description: the first word picks the
 * form, rigctld with an optional address or a model number with an optional device and speed, and
 * one word that does not fit refuses the whole text.
 */
#include "platform/rig_description.h"

#include <vector>

#include "console/ascii.h"

namespace olm {

namespace {

// A whole positive number of at most 7 digits, else 0.
int Positive(std::string_view word) {
  // Seven digits reach at most 9999999, so the sum below cannot overflow an int.
  if (word.empty() || word.size() > 7) return 0;
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
  return true;
}

}  // namespace

std::optional<RigDescription> ParseRigDescription(std::string_view text) {
  std::vector<std::string_view> w = WordsOf(text);
  if (w.empty() || w.size() > 3) return std::nullopt;
  if (SameLetters(w[0], "rigctld")) {
    if (w.size() > 2) return std::nullopt;
    return RigDescription{kRigctldModel, std::string(w.size() == 2 ? w[1] : "localhost:4532"), 0};
  }
  RigDescription rig{Positive(w[0]), w.size() >= 2 ? std::string(w[1]) : std::string(), 0};
  if (rig.model == 0) return std::nullopt;
  // A speed of 0 is refused when written out, since 0 stands for the model's own.
  if (w.size() == 3 && (rig.serialSpeed = Positive(w[2])) == 0) return std::nullopt;
  return rig;
}

}  // namespace olm
