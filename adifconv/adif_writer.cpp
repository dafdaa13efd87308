#include "adifconv/adif_writer.h"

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

void Field(std::string& line, std::string_view tag, std::string_view value) {
  line += '<';
  line += tag;
  line += ':';
  line += std::to_string(value.size());
  line += '>';
  line += value;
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

void WriteAdifRecord(TextWriter& adif, const QsoRecord& r) {
  std::string text;
  text.reserve(256);
  Field(text, "CALL", r.call);
  text += ' ';
  Field(text, "QSO_DATE", r.date);
  text += ' ';
  Field(text, "TIME_ON", r.time);
  text += ' ';
  Field(text, "TIME_OFF", r.time);
  text += "\r\n";
  // FREQ only where the log gave one; a band designator leaves it to BAND.
  if (!r.freq.Empty()) {
    Field(text, "FREQ", r.freq);
    text += ' ';
  }
  Field(text, "BAND", r.band);
  text += ' ';
  Field(text, "MODE", r.mode);
  text += ' ';
  Field(text, "RST_SENT", r.rst);
  text += ' ';
  Field(text, "RST_RCVD", r.rst);
  text += "\r\n";
  Field(text, "NR_SENT", r.sent);
  text += ' ';
  Field(text, "NR_RCVD", r.rcvd);
  if (!r.qth.Empty()) {
    text += ' ';
    Field(text, "QTH", r.qth);
  }
  text += " <QSL_SENT:1>N <QSL_RCVD:1>N\r\n<EOR>\r\n";
  adif.Write(text);
}

}  // namespace olm
