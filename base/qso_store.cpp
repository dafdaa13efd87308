#include "base/qso_store.h"

#include <array>

#include "base/bands.h"
#include "base/text.h"

namespace olm {

namespace {

// The fields of a stored contact in column order, with their widths.
using Field = std::string StoredContact::*;
struct Column {
  Field field;
  std::size_t width;
};
constexpr std::array<Column, 12> kColumns{{{&StoredContact::date, 10},
                                           {&StoredContact::bandLabel, 3},
                                           {&StoredContact::modeText, 2},
                                           {&StoredContact::hour, 2},
                                           {&StoredContact::minute, 2},
                                           {&StoredContact::call, 12},
                                           {&StoredContact::sent, 4},
                                           {&StoredContact::received, 4},
                                           {&StoredContact::points, 2},
                                           {&StoredContact::dxccMult, 4},
                                           {&StoredContact::provinceMult, 2},
                                           {&StoredContact::frequency, 5}}};

}  // namespace

StoredContact ReadStoredContact(std::string_view text) {
  std::string padded = PadRight(text, kCompactQsoWidth);
  StoredContact c;
  std::size_t at = 0;
  for (const Column& column : kColumns) {
    c.*column.field = padded.substr(at, column.width);
    at += column.width;
  }
  return c;
}

std::string StoredContactText(const StoredContact& c) {
  std::string text;
  text.reserve(kCompactQsoWidth);
  for (const Column& column : kColumns) {
    std::string_view field = c.*column.field;
    field = field.substr(0, column.width);
    text.append(field).append(column.width - field.size(), ' ');
  }
  return text;
}

StoredContact StoredContactOf(const QsoFields& q) {
  return StoredContact{q.date,
                       std::string(BandText(q.band)),
                       std::string(ModeText(q.mode)),
                       q.hour,
                       q.minute,
                       q.call,
                       q.sent,
                       q.received,
                       q.points,
                       q.dxccMult,
                       q.provinceMult,
                       q.kilohertz > 0 ? RightAligned(q.kilohertz, 5) : std::string()};
}

void StoreCompactQso(QsoStore& store, Memory& memory, const QsoFields& q) {
  memory.TakeAlways(kCompactQsoBlock);
  store.entries.push_back(StoredContactText(StoredContactOf(q)));
}

std::string ContactSummary(const StoredContact& c) {
  return c.bandLabel + " " + c.modeText + " " + c.hour + ":" + c.minute + "  " + c.sent + " " +
         c.received;
}

}  // namespace olm
