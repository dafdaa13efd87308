/*
 * Converts contacts between separate fields and one fixed-width text of 52 characters, the form in
 * which the store holds them. One column table drives both directions: reading cuts the text at
 * running offsets, writing joins the fields in the same order. New contacts are appended through
 * the same writer, and a contact read back can be turned into log fields or a short summary.
 */
#include "base/qso_store.h"

#include <array>

#include "base/bands.h"
#include "base/contest_settings.h"
#include "base/enum_number.h"
#include "base/text.h"

namespace olm {

namespace {

// The fields of a stored contact in column order, with their widths.
using Field = std::string StoredContact::*;
struct Column {
  Field field;
  std::size_t width;
};
// The order and widths are the stored layout: the call, for example, starts at 10+3+2+2+2 = 19 and
// takes 12 characters. Reordering a row shifts how texts already stored are read.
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
constexpr std::size_t WidthOfColumns() {
  std::size_t width = 0;
  for (const Column& column : kColumns) width += column.width;
  return width;
}
// Both directions fill or cut a text of exactly this width, so a changed column must keep the sum
// or change the constant with it.
static_assert(WidthOfColumns() == kCompactQsoWidth);

}  // namespace

StoredContact ReadStoredContact(std::string_view text) {
  // A stored text is whole; only a shorter one is padded first.
  std::array<char, kCompactQsoWidth> padded;
  if (text.size() < kCompactQsoWidth) {
    PutPadded(padded, 0, kCompactQsoWidth, text);
    text = std::string_view(padded.data(), padded.size());
  }
  StoredContact c;
  std::size_t at = 0;
  for (const Column& column : kColumns) {
    // The field is copied out with its padding; characters beyond the last column are ignored.
    c.*column.field = text.substr(at, column.width);
    at += column.width;
  }
  return c;
}

namespace {

// The fields, in column order, each cut or padded to its column's width.
StoredText JoinedColumns(const std::array<std::string_view, kColumns.size()>& fields) {
  std::array<char, kCompactQsoWidth> text;
  std::size_t at = 0;
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    PutPadded(text, at, kColumns[i].width, fields[i]);
    at += kColumns[i].width;
  }
  return StoredText(std::string_view(text.data(), text.size()));
}

}  // namespace

StoredText StoredContactText(const StoredContact& c) {
  std::array<std::string_view, kColumns.size()> fields;
  for (std::size_t i = 0; i < kColumns.size(); ++i) fields[i] = c.*kColumns[i].field;
  return JoinedColumns(fields);
}

StoredText StoredContactText(const QsoFields& q) {
  const std::string frequency = q.kilohertz > 0 ? RightAligned(q.kilohertz, 5) : std::string();
  // These must follow the order of kColumns: all are plain texts, so the compiler would not notice
  // two swapped.
  return JoinedColumns({q.date, BandText(q.band), ModeText(q.mode), q.hour, q.minute, q.call,
                        q.sent, q.received, q.points, q.dxccMult, q.provinceMult, frequency});
}

// Points and multipliers are left empty in the result. A band label that matches none gives 160 m,
// and a mode starting with neither C nor R gives SSB.
QsoFields ContactFields(const StoredContact& c) {
  QsoFields q;
  q.date = c.date;
  q.band = Band::M160;
  for (Band band : kBands)
    if (BandText(band) == c.bandLabel) q.band = band;
  q.mode = Number(c.modeText[0] == 'C' ? Mode::CW : c.modeText[0] == 'R' ? Mode::RTTY : Mode::SSB);
  q.hour = c.hour;
  q.minute = c.minute;
  q.call = c.call;
  q.sent = c.sent;
  q.received = c.received;
  q.kilohertz = static_cast<int>(ReadNumber(c.frequency));
  return q;
}

void StoreCompactQso(QsoStore& store, Memory& memory, const QsoFields& q) {
  memory.TakeAlways(kCompactQsoBlock);
  store.entries.push_back(StoredContactText(q));
  // Entries and ids grow together, so one index serves both.
  store.ids.emplace_back();
}

std::string ContactSummary(const StoredContact& c) {
  return c.bandLabel + " " + c.modeText + " " + c.hour + ":" + c.minute + "  " + c.sent + " " +
         c.received;
}

}  // namespace olm
