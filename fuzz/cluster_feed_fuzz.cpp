// What a cluster node, or something posing as one, may send: any bytes. The
// talk never fails and never grows without bound; every line it hands on is
// printable and no longer than its longest; a line read as a spot has a call
// and a frequency a station can be on.
#include <string>
#include <string_view>

#include "cluster/spot_line.h"
#include "fuzz/fuzz_platform.h"
#include "platform/cluster_conversation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace olm;
  using fuzz::Check;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ClusterConversation talk("DL1ABC", "s3cret", 3000);
  // In two reads, so that what is cut between them is put together.
  for (std::string_view part : {bytes.substr(0, size / 2), bytes.substr(size / 2)}) {
    ClusterConversation::Heard heard = talk.Hear(part, 0);
    Check(heard.reply.size() <= 3 * part.size() + 2 * 16);
    for (const std::string& line : heard.lines) {
      Check(!line.empty() && line.size() <= ClusterConversation::kLongestLine);
      for (char c : line) Check(c >= ' ' && c <= '~');
      ClusterLineRead read = ReadClusterLine(line);
      if (read.spot) {
        Check(read.spot->call.size() >= 3 && read.spot->hertz >= 100000);
        Check(read.text.empty());
      }
    }
  }
  return 0;
}
