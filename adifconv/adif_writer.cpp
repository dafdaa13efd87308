#include "adifconv/adif_writer.h"

#include <initializer_list>
#include <string>

namespace olm {

namespace {

// Outside a field every "<" opens a tag for an ADIF reader: a contest name
// or a file name must not end the header or add fields to a record.
std::string FreeText(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '<') out.push_back(c);
  return out;
}

struct AdifField {
  std::string_view tag;
  std::string_view value;
  bool writtenWhenEmpty = true;
};

// A record's text, built on the stack: its fields are short and bounded, so
// each piece is copied by a plain loop, not a library call.
class RecordText {
 public:
  void Append(std::string_view text) {
    if (text.size() > sizeof chars_ - length_) text = text.substr(0, sizeof chars_ - length_);
    char* out = chars_ + length_;
    for (char c : text) *out++ = c;
    length_ += text.size();
  }
  void Append(char c) {
    if (length_ < sizeof chars_) chars_[length_++] = c;
  }
  void AppendNumber(std::size_t number) {
    char digits[20];
    std::size_t n = sizeof digits;
    do {
      digits[--n] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number > 0);
    Append(std::string_view(digits + n, sizeof digits - n));
  }
  std::string_view View() const { return {chars_, length_}; }

 private:
  char chars_[1024];
  std::size_t length_ = 0;
};

// One line of blank-separated fields: "<", the tag, ":", the value's length, ">" and the value.
void AppendLine(RecordText& text, std::initializer_list<AdifField> fields) {
  bool first = true;
  for (const AdifField& field : fields) {
    if (field.value.empty() && !field.writtenWhenEmpty) continue;
    if (!first) text.Append(' ');
    first = false;
    text.Append('<');
    text.Append(field.tag);
    text.Append(':');
    text.AppendNumber(field.value.size());
    text.Append('>');
    text.Append(field.value);
  }
  text.Append("\r\n");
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

void WriteAdifHeaderEnd(TextWriter& adif, std::string_view logName) {
  adif.WriteLine("Sourse :\"" + FreeText(logName) + "\"");
  adif.WriteLine("");
  adif.WriteLine("<EOH>");
}

void WriteAdifRecord(TextWriter& adif, const ContactFields& fields) {
  auto [call, date, time, freq, band, mode, rst, sent, rcvd, qth] = fields;
  RecordText text;
  AppendLine(text, {{"CALL", call}, {"QSO_DATE", date}, {"TIME_ON", time}, {"TIME_OFF", time}});
  // FREQ only where the log gave one; a band designator leaves it to BAND.
  AppendLine(text, {{"FREQ", freq, false},
                    {"BAND", band},
                    {"MODE", mode},
                    {"RST_SENT", rst},
                    {"RST_RCVD", rst}});
  AppendLine(text, {{"NR_SENT", sent},
                    {"NR_RCVD", rcvd},
                    {"QTH", qth, false},
                    {"QSL_SENT", "N"},
                    {"QSL_RCVD", "N"}});
  text.Append("<EOR>\r\n");
  adif.Write(text.View());
}

}  // namespace olm
