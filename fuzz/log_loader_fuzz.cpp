// An earlier working log as a disk, an editor or another program may leave it:
// any bytes. Loading it must not crash and must lose nothing: either every
// line that looks like a contact is a contact of the new log or a line of
// <base>.bad (where the other lines the new log does not hold go too), or,
// when none could be read, the log is left as it was. The new
// log loads again to the very same contacts.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/session_parts.h"
#include "base/text.h"
#include "fuzz/fuzz_platform.h"
#include "log/log_loader.h"
#include "logfile/qso_line_reader.h"
#include "platform/program_end.h"
#include "refdata/dxcc.h"
#include "refdata/provinces.h"

namespace {

using namespace olm;

std::vector<std::string> Lines(Files& files, const std::string& name) {
  std::vector<std::string> lines;
  if (auto reader = files.OpenRead(name))
    for (std::string line; reader->ReadLine(line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> QsoLines(Files& files, const std::string& name) {
  std::vector<std::string> qsos;
  for (const auto& line : Lines(files, name))
    if (line.starts_with("QSO:")) qsos.push_back(line);
  return qsos;
}

// The end of set-up for DL1ABC on the folder's log. The call a header names
// is the header reader's affair: the contacts are what is fuzzed here.
// False when the load ended at the message about an unreadable log.
bool Load(Session& session) {
  session.state.contest.ownCall = "DL1ABC";
  LoadDxccList(session.platform, session.dxcc);
  BuildProvinceTable(session.provinces);
  ResolveOwnCall(session.dxcc, session.state.contest);
  ReadLogHeader(session.platform, session.state.contest);
  session.state.contest.ownCall = "DL1ABC";
  session.state.contest.paddedOwnCall = PadRight("DL1ABC", 12);
  ResolveOwnCall(session.dxcc, session.state.contest);
  try {
    LoadWorkingLog(LogLoadOf(session));
  } catch (const test::ScriptEnded&) {
    return false;  // waiting for a key there: no key is scripted
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzPlatform f;
  static bool dxccWritten = false;
  if (!dxccWritten) {
    const std::string dxcc = "1 DL,DA, Germany\r\n1 F, France\r\n5 I, Italy\r\n4 K,W, USA\r\n";
    f.WriteFile("DXCC.lst", reinterpret_cast<const std::uint8_t*>(dxcc.data()), dxcc.size());
    dxccWritten = true;
  }
  for (const char* name : {"DL1ABC.log", "DL1ABC.bak", "DL1ABC.bad"})
    std::remove((f.folder + "/" + name).c_str());
  f.WriteFile("DL1ABC.log", data, size);
  std::string input(reinterpret_cast<const char*>(data), size);

  auto session = std::make_unique<Session>(f.platform);
  if (!Load(*session)) {
    std::ifstream log(f.folder + "/DL1ABC.log", std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    fuzz::Check(kept == input);
    fuzz::Check(!f.disk.Exists("DL1ABC.bak") && !f.disk.Exists("DL1ABC.bad"));
    return 0;
  }

  const std::vector<std::string> earlier = Lines(f.disk, "DL1ABC.bak");
  std::size_t lookAlikes = 0;
  for (const auto& line : earlier)
    if (ContactTags(line) > 0) ++lookAlikes;
  std::vector<std::string> contacts = QsoLines(f.disk, "DL1ABC.log");
  const std::vector<std::string> putAside = Lines(f.disk, "DL1ABC.bad");
  std::size_t unread = putAside.size();
  std::size_t unreadContacts = 0;
  for (const auto& line : putAside) {
    // Only the earlier log's own lines are put aside, never a blank one.
    fuzz::Check(std::find(earlier.begin(), earlier.end(), line) != earlier.end());
    fuzz::Check(line.find_first_not_of(' ') != std::string::npos);
    if (ContactTags(line) > 0) ++unreadContacts;
  }
  fuzz::Check(contacts.size() == static_cast<std::size_t>(session->qsos.QsoCount()));
  fuzz::Check(contacts.size() + unreadContacts == lookAlikes);
  for (const auto& line : contacts) fuzz::Check(line.size() == 90);

  // The new log, loaded again, gives the same lines and keeps nothing aside.
  auto again = std::make_unique<Session>(f.platform);
  fuzz::Check(Load(*again));
  fuzz::Check(QsoLines(f.disk, "DL1ABC.log") == contacts);
  fuzz::Check(Lines(f.disk, "DL1ABC.bad").size() == unread);
  return 0;
}
