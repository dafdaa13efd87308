#include "adifconv/adif_writer.h"

#include <cstring>
#include <string>
#include <tuple>

#include "adifconv/adif_subdivisions.h"

namespace olm {

namespace {

#ifndef OLM_VERSION
#define OLM_VERSION "0"
#endif
constexpr std::string_view kAdifVersion = "3.1.5";
constexpr std::string_view kProgramId = "olm-adifconv";
constexpr std::string_view kProgramVersion = OLM_VERSION;

// Outside a field every "<" opens a tag for an ADIF reader: a contest name
// or a file name must not end the header or add fields to a record.
std::string FreeText(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '<') out.push_back(c);
  return out;
}

// A record's text, built on the stack. No value of a record is longer than
// kLongestValue (the longest field holds 15), so the buffer never fills and
// no piece needs a check; the fixed texts are copied with their sizes known.
class RecordText {
 public:
  static constexpr std::size_t kLongestValue = 64;

  template <std::size_t N>
  void Literal(const char (&text)[N]) {
    std::memcpy(chars_ + length_, text, N - 1);
    length_ += N - 1;
  }
  // "<" is part of the opening: the opening, the value's length, ">" and the value.
  template <std::size_t N>
  void Field(const char (&opening)[N], std::string_view value) {
    Literal(opening);
    Value(value);
  }
  void Field(std::string_view opening, std::string_view value) {
    std::memcpy(chars_ + length_, opening.data(), opening.size());
    length_ += opening.size();
    Value(value);
  }
  std::string_view View() const { return {chars_, length_}; }

 private:
  // The length, ">" and the value.
  void Value(std::string_view value) {
    value = value.substr(0, kLongestValue);
    std::size_t n = value.size();
    if (n >= 10) chars_[length_++] = static_cast<char>('0' + n / 10);
    chars_[length_++] = static_cast<char>('0' + n % 10);
    chars_[length_++] = '>';
    std::memcpy(chars_ + length_, value.data(), n);
    length_ += n;
  }

  char chars_[1024];
  std::size_t length_ = 0;
};

// Fields on a line of their own, a blank between them; the line is ended
// only when it holds one.
class FieldLine {
 public:
  explicit FieldLine(RecordText& text) : text_(text) {}
  void Field(std::string_view opening, std::string_view value) {
    if (value.empty()) return;
    if (any_) text_.Literal(" ");
    any_ = true;
    text_.Field(opening, value);
  }
  void End() {
    if (any_) text_.Literal("\r\n");
  }

 private:
  RecordText& text_;
  bool any_ = false;
};

// "007" -> "7": a serial written as the standard's number; empty for a text
// that is no serial (a province).
std::string_view SerialNumber(std::string_view exchange) {
  if (exchange.empty()) return {};
  for (char c : exchange)
    if (c < '0' || c > '9') return {};
  std::size_t first = exchange.find_first_not_of('0');
  return first == std::string_view::npos ? exchange.substr(exchange.size() - 1)
                                         : exchange.substr(first);
}

}  // namespace

void WriteAdifIntroduction(TextWriter& adif) {
  adif.WriteLine("ADIF export from CABRILLO format.");
  adif.WriteLine("Written by adifconv, the Cabrillo to ADIF converter of the OLM contest logger.");
  adif.WriteLine("");
}

void WriteContestLine(TextWriter& adif, std::string_view contest) {
  adif.WriteLine("Contest: " + FreeText(contest));
}

void WriteAdifHeaderEnd(TextWriter& adif, std::string_view logName, const DateTime& created) {
  adif.WriteLine("Sourse :\"" + FreeText(logName) + "\"");
  adif.WriteLine("");
  auto two = [](int n) {
    return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
  };
  std::string stamp = std::to_string(created.year) + two(created.month) + two(created.day) + " " +
                      two(created.hour) + two(created.minute) + two(created.second);
  RecordText text;
  text.Field("<ADIF_VER:", kAdifVersion);
  text.Field(" <PROGRAMID:", kProgramId);
  text.Field(" <PROGRAMVERSION:", kProgramVersion);
  text.Field(" <CREATED_TIMESTAMP:", stamp);
  text.Literal("\r\n");
  adif.Write(text.View());
  adif.WriteLine("<EOH>");
}

void WriteAdifRecord(TextWriter& adif, const ContactFields& fields, const AdifStation& station) {
  const auto& [call, date, time, freq, band, mode, rst, sent, rcvd, qth] = fields;
  RecordText text;
  text.Field("<CALL:", call);
  text.Field(" <QSO_DATE:", date);
  text.Field(" <TIME_ON:", time);
  text.Field(" <TIME_OFF:", time);
  text.Literal("\r\n");
  // FREQ only where the log gave one; a band designator leaves it to BAND.
  if (!freq.empty()) {
    text.Field("<FREQ:", freq);
    text.Field(" <BAND:", band);
  } else {
    text.Field("<BAND:", band);
  }
  text.Field(" <MODE:", mode);
  text.Field(" <RST_SENT:", rst);
  text.Field(" <RST_RCVD:", rst);
  text.Literal("\r\n");
  text.Field("<NR_SENT:", sent);
  text.Field(" <NR_RCVD:", rcvd);
  if (!qth.empty()) text.Field(" <QTH:", qth);
  text.Literal(" <QSL_SENT:1>N <QSL_RCVD:1>N\r\n");
  // The standard's contest exchange: a serial as a number, a province as text.
  FieldLine exchange(text);
  for (auto [number, string, value] :
       {std::tuple{"<STX:", "<STX_STRING:", sent}, std::tuple{"<SRX:", "<SRX_STRING:", rcvd}}) {
    std::string_view digits = SerialNumber(value);
    exchange.Field(digits.empty() ? string : number, digits.empty() ? value : digits);
  }
  // A province received is the station's subdivision, where ADIF lists it.
  if (IsItalianAdifSubdivision(rcvd)) exchange.Field("<STATE:", rcvd);
  exchange.End();
  // The log's own fields, on a line after those of the contact.
  FieldLine shared(text);
  shared.Field("<CONTEST_ID:", station.contestId);
  shared.Field("<STATION_CALLSIGN:", station.stationCallsign);
  shared.Field("<OPERATOR:", station.operatorCallsign);
  shared.End();
  text.Literal("<EOR>\r\n");
  adif.Write(text.View());
}

}  // namespace olm
