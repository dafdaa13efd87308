// libFuzzer target for the Cabrillo reader: any bytes as a log. The
// conversion must not crash, and what it writes must read back with an ADIF
// reader as one record for each contact line it did not skip.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "adifconv/adif_conversion.h"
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
  AdifConversion done = ConvertToAdif(reader, "FUZZ.log", adif, DateTime{2027, 5, 1, 12, 0, 0, 0});

  std::size_t lines = ContactLines(log);
  test::AdifFile file = test::ReadAdif(adif.Text());
  auto converted = static_cast<std::size_t>(done.contacts);
  auto skipped = static_cast<std::size_t>(done.skippedLines);
  if (!file.error.empty() || file.records.size() != converted || converted + skipped < lines)
    std::abort();
  for (const auto& record : file.records)
    if (!record.Get("CALL").has_value()) std::abort();
  return 0;
}
