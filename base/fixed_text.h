// A text of fixed capacity: a longer text assigned to it keeps its first N
// characters, as every text of the program state does.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace olm {

template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kCapacity = N;

  FixedText() = default;
  FixedText(std::string_view text) { Assign(text); }  // NOLINT: assignment from text is the point
  FixedText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  void Assign(std::string_view text) {
    std::size_t length = text.size() < N ? text.size() : N;
    if (length > 0) std::memcpy(chars_.data(), text.data(), length);
    length_ = static_cast<decltype(length_)>(length);
  }

  // Editing at 1-based positions, as the entry fields do: an insertion into a
  // full text drops its last character.
  void Insert(std::size_t position, char c) {
    std::string text = Str();
    text.insert(position - 1 < text.size() ? position - 1 : text.size(), 1, c);
    Assign(text);
  }
  void Erase(std::size_t position) {
    if (position < 1 || position > length_) return;
    std::string text = Str();
    text.erase(position - 1, 1);
    Assign(text);
  }

  std::string_view View() const { return {chars_.data(), length_}; }
  operator std::string_view() const { return View(); }  // NOLINT
  std::string Str() const { return std::string(View()); }
  std::size_t Length() const { return length_; }
  bool Empty() const { return length_ == 0; }
  char operator[](std::size_t i) const { return chars_[i]; }

  friend bool operator==(const FixedText& a, std::string_view b) { return a.View() == b; }
  friend std::strong_ordering operator<=>(const FixedText& a, std::string_view b) {
    return a.View().compare(b) <=> 0;
  }

 private:
  std::array<char, N> chars_{};
  // A byte where it holds N: records of many short texts stay small, and are
  // cleared and copied the quicker.
  std::conditional_t<(N < 256), std::uint8_t, std::size_t> length_ = 0;
};

}  // namespace olm
