#include "adifconv/qso_record.h"

namespace olm {

void QsoTable::Add(const QsoRecord& record) {
  if (Full()) return;
  ContactFields fields = record.Fields();
  std::size_t size = texts_.size();
  for (std::string_view field : fields) size += field.size() + 1;
  std::size_t at = texts_.size();
  texts_.resize(size);
  // Field by field without a library call each: the fields are short.
  char* out = texts_.data() + at;
  for (std::string_view field : fields) {
    for (char c : field) *out++ = c;
    *out++ = ' ';
  }
  ends_.push_back(static_cast<std::uint32_t>(texts_.size()));
}

ContactFields QsoTable::Fields(int number) const {
  std::size_t begin = number > 1 ? ends_[number - 2] : 0;
  const char* text = texts_.data() + begin;
  ContactFields fields;
  for (auto& field : fields) {
    std::size_t length = 0;
    while (text[length] != ' ') ++length;
    field = std::string_view(text, length);
    text += length + 1;
  }
  return fields;
}

}  // namespace olm
