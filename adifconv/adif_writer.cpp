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

// One line of blank-separated fields: "<", the tag, ":", the value's length, ">" and the value.
void AppendLine(std::string& text, std::initializer_list<AdifField> fields) {
  bool first = true;
  for (const AdifField& field : fields) {
    if (field.value.empty() && !field.writtenWhenEmpty) continue;
    if (!first) text += ' ';
    first = false;
    text += '<';
    text += field.tag;
    text += ':';
    text += std::to_string(field.value.size());
    text += '>';
    text += field.value;
  }
  text += "\r\n";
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
  AppendLine(text,
             {{"CALL", r.call}, {"QSO_DATE", r.date}, {"TIME_ON", r.time}, {"TIME_OFF", r.time}});
  // FREQ only where the log gave one; a band designator leaves it to BAND.
  AppendLine(text, {{"FREQ", r.freq, false},
                    {"BAND", r.band},
                    {"MODE", r.mode},
                    {"RST_SENT", r.rst},
                    {"RST_RCVD", r.rst}});
  AppendLine(text, {{"NR_SENT", r.sent},
                    {"NR_RCVD", r.rcvd},
                    {"QTH", r.qth, false},
                    {"QSL_SENT", "N"},
                    {"QSL_RCVD", "N"}});
  text += "<EOR>\r\n";
  adif.Write(text);
}

}  // namespace olm
