// The number a code stands for, where it is counted with, stored in a file or
// indexes a table, and the code back from such a number.
#pragma once

#include <type_traits>

namespace olm {

template <typename E>
requires std::is_enum_v<E>
constexpr int Number(E code) {
  return static_cast<int>(static_cast<std::underlying_type_t<E>>(code));
}

template <typename E>
requires std::is_enum_v<E>
constexpr E FromNumber(int number) {
  return static_cast<E>(number);
}

}  // namespace olm
