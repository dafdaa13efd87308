/*
 * Accepts or rejects a text as a call sign, checking the length first and then every character.
 */
#include "base/call_sign.h"

namespace olm {

bool IsCallChar(unsigned char c) {
  return c == '/' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

std::optional<std::string> AsCallSign(std::string_view text) {
  if (text.size() < kShortestCall || text.size() > kLongestCall) return std::nullopt;
  std::string call(text);
  for (char& c : call) {
    // Raising comes before the test, because IsCallChar refuses lower case: "k1abc" becomes
    // "K1ABC".
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!IsCallChar(static_cast<unsigned char>(c))) return std::nullopt;
  }
  return call;
}

}  // namespace olm
