/*
 * Reads the whole log before writing a record, because contest lines anywhere in it go straight to
 * the ADIF file and would otherwise land among the records.
 */
#include "adifconv/adif_conversion.h"

#include "adifconv/adif_writer.h"
#include "adifconv/cabrillo_reader.h"

namespace olm {

AdifConversion ConvertToAdif(TextReader& log, std::string_view logName, TextWriter& adif,
                             const DateTime& created, QsoTable& table,
                             const std::function<void(int)>& written) {
  WriteAdifIntroduction(adif);
  // Emptied first, since contact numbers continue from the table's count.
  table = QsoTable();
  CabrilloReading reading = ReadCabrilloLog(log, logName, adif, table, created);
  for (int n = 1; n <= table.Count(); ++n) {
    WriteAdifRecord(adif, table.Fields(n));
    if (written) written(n);
  }
  return {table.Count(), reading.skippedLines};
}

}  // namespace olm
