#include "adifconv/qso_record.h"

#include <cstring>
#include <type_traits>

namespace olm {

namespace {

// The capacities of a record's fields together.
constexpr std::size_t kRecordCapacity = [] {
  std::size_t capacity = 0;
  QsoRecord().ForEachField(
      [&](const auto& field) { capacity += std::remove_cvref_t<decltype(field)>::kCapacity; });
  return capacity;
}();

}  // namespace

void QsoTable::Add(const QsoRecord& record) {
  // Room for a big contest's log at the first contact, so the table does not
  // move as such a log fills it: the room no contact reaches is never
  // touched, and costs no memory.
  if (entries_.empty()) {
    entries_.reserve(kFirstRoom);
    texts_.reserve(kFirstRoom * kRecordCapacity);
  }
  Entry entry{static_cast<std::uint32_t>(texts_.size()), {}};
  // Each field is copied at its whole capacity, a copy of a size known in
  // advance (no loop, no library call), and the next one is put where its
  // text ends; what the last one copied beyond its text is cut off.
  std::size_t at = texts_.size();
  texts_.resize(at + kRecordCapacity);
  char* out = texts_.data() + at;
  std::size_t i = 0;
  record.ForEachField([&](const auto& field) {
    std::memcpy(out, field.Storage().data(), field.kCapacity);
    out += field.Length();
    entry.lengths[i++] = static_cast<std::uint8_t>(field.Length());
  });
  texts_.resize(static_cast<std::size_t>(out - texts_.data()));
  entries_.push_back(entry);
}

ContactFields QsoTable::Fields(int number) const {
  const Entry& entry = entries_[static_cast<std::size_t>(number - 1)];
  const char* text = texts_.data() + entry.begin;
  auto next = [&](std::size_t i) {
    std::string_view field(text, entry.lengths[i]);
    text += entry.lengths[i];
    return field;
  };
  // Built whole, in order, rather than cleared and then filled in.
  return {next(0), next(1), next(2), next(3), next(4), next(5), next(6), next(7), next(8), next(9)};
}

std::size_t QsoTable::Bytes() const {
  return texts_.size() + entries_.size() * sizeof(Entry);
}

}  // namespace olm
