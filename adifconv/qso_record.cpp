#include "adifconv/qso_record.h"

namespace olm {

void QsoTable::Add(const QsoRecord& record) {
  if (Full()) return;
  ContactFields fields = record.Fields();
  Entry entry{static_cast<std::uint32_t>(texts_.size()), {}};
  std::size_t size = texts_.size();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    entry.lengths[i] = static_cast<std::uint8_t>(fields[i].size());
    size += fields[i].size();
  }
  std::size_t at = texts_.size();
  texts_.resize(size);
  // Field by field without a library call each: the fields are short.
  char* out = texts_.data() + at;
  for (std::string_view field : fields)
    for (char c : field) *out++ = c;
  entries_.push_back(entry);
}

ContactFields QsoTable::Fields(int number) const {
  const Entry& entry = entries_[static_cast<std::size_t>(number - 1)];
  const char* text = texts_.data() + entry.begin;
  ContactFields fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    fields[i] = std::string_view(text, entry.lengths[i]);
    text += entry.lengths[i];
  }
  return fields;
}

std::size_t QsoTable::Bytes() const {
  return texts_.size() + entries_.size() * sizeof(Entry);
}

}  // namespace olm
