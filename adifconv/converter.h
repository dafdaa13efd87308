// The converter's state, handed to each step of its run.
#pragma once

#include <string>

#include "base/fixed_text.h"
#include "platform/platform.h"

namespace olm {

struct Converter {
  explicit Converter(Platform& p) : platform(p), crt(p.crt) {}

  Platform& platform;
  Crt& crt;
  // The typed name without its extension; the output is baseName + ".adi".
  FixedText<8> baseName;
  // The input as the directory search found it, whatever its length, so the
  // file it names is the file that is opened.
  std::string inputName;
  // Lines beginning with "QSO:" (in any case) that gave no contact.
  int skippedLines = 0;
};

// The ADIF file the conversion writes.
inline std::string OutputName(const Converter& cv) {
  return cv.baseName.Str() + ".adi";
}

}  // namespace olm
