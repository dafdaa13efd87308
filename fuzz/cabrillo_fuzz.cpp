// libFuzzer target for the Cabrillo reader: any bytes as a log. The
// conversion must not crash, and what it writes must read back with an ADIF
// reader as one record for each contact line it did not skip, at most the
// table's capacity.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "adifconv/adif_writer.h"
#include "adifconv/cabrillo_reader.h"
#include "adifconv/qso_record.h"
#include "tests/support/adif_reader.h"
#include "tests/support/memory_text.h"

namespace {

// Contact lines as a reader of the format counts them.
std::size_t ContactLines(const std::string& log) {
  olm::test::StringReader reader(log);
  std::string line;
  std::size_t count = 0;
  while (reader.ReadLine(line, olm::kCabrilloLineLength))
    if (line.starts_with("QSO:") && line.size() > 55) ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace olm;
  std::string log(reinterpret_cast<const char*>(data), size);
  test::StringReader reader(log);
  test::StringWriter adif;
  QsoTable table;
  WriteAdifIntroduction(adif);
  CabrilloReading reading =
      ReadCabrilloLog(reader, "FUZZ.log", adif, table, DateTime{2027, 5, 1, 12, 0, 0, 0});
  for (int n = 1; n <= table.Count(); ++n) WriteAdifRecord(adif, table.Fields(n));

  std::size_t lines = ContactLines(log);
  test::AdifFile file = test::ReadAdif(adif.Text());
  std::size_t converted = static_cast<std::size_t>(table.Count());
  std::size_t skipped = static_cast<std::size_t>(reading.skippedLines);
  if (!file.error.empty() || file.records.size() != converted || converted + skipped < lines)
    std::abort();
  for (int n = 1; n <= table.Count(); ++n) {
    const auto& fields = file.records[n - 1];
    if (fields.Get("CALL") != std::string(table.Fields(n)[0])) std::abort();
  }
  return 0;
}
