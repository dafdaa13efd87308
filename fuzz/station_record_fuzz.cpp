// A record of the station's stream or a line of its journal as another
// computer, a broken server or a crash may leave it: any bytes. Reading never
// fails; what reads as a version is printable, names a position, and is
// written back as a line that reads back the same.
#include <string>
#include <string_view>

#include "fuzz/fuzz_platform.h"
#include "station/contact_version.h"
#include "station/station_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace olm;
  using fuzz::Check;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  if (std::optional<ContactVersion> v = ReadVersionLine(line)) {
    Check(IsPositionName(v->id.position) && IsPositionName(v->by) && v->id.Known());
    for (char c : v->text.View()) Check(c >= ' ' && c <= '~');
    const std::optional<ContactVersion> again = ReadVersionLine(VersionLine(*v));
    Check(again && *again == *v);
  }
  if (std::optional<JournalEntry> entry = ReadJournalLine(line)) {
    const std::optional<JournalEntry> again = ReadJournalLine(JournalLine(*entry));
    Check(again && again->sequence == entry->sequence && again->version == entry->version);
  }
  return 0;
}
