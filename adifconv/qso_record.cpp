#include "adifconv/qso_record.h"

namespace olm {

void QsoTable::Add(const QsoRecord& record) {
  if (Full()) return;
  for (std::string_view field : record.Fields()) {
    texts_.append(field);
    texts_.push_back(' ');
  }
  ends_.push_back(static_cast<std::uint32_t>(texts_.size()));
}

QsoRecord QsoTable::Record(int number) const {
  std::size_t begin = number > 1 ? ends_[number - 2] : 0;
  std::string_view text(texts_.data() + begin, ends_[number - 1] - begin);
  std::array<std::string_view, QsoRecord::kFieldCount> fields;
  for (auto& field : fields) {
    std::size_t blank = text.find(' ');
    field = text.substr(0, blank);
    text.remove_prefix(blank + 1);
  }
  QsoRecord r;
  r.call = fields[0];
  r.date = fields[1];
  r.time = fields[2];
  r.freq = fields[3];
  r.band = fields[4];
  r.mode = fields[5];
  r.rst = fields[6];
  r.sent = fields[7];
  r.rcvd = fields[8];
  r.qth = fields[9];
  return r;
}

}  // namespace olm
