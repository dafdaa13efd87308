/*
 * Builds the text of working logs and takes a session through the steps that load one.
 * PrepareOwnStation comes first, as the header and the log are read for a station whose call and
 * tables are set. ContactsAfterRestart repeats the whole sequence in a fresh scenario. QsoLinesOf
 * and CallsIn go the other way, from a file's text back to its contacts, and CallsIn relies on the
 * columns that QsoLine lays out.
 */
#include "tests/support/log_fixture.h"

#include <sstream>

#include "app/session_parts.h"
#include "base/text.h"
#include "log/log_loader.h"
#include "refdata/dxcc.h"
#include "refdata/provinces.h"

namespace olm::test {

std::string QsoLine(const std::string& frequency, const std::string& mode, const std::string& date,
                    const std::string& time, const std::string& sent, const std::string& call,
                    const std::string& received) {
  // Both reports take four characters, so the columns behind them are the same in either mode.
  std::string report = mode == "SB" ? "59  " : "599 ";
  return "QSO: " + PadLeft(frequency, 5) + " " + mode + " " + date + " " + time + " " +
         PadRight("DL1ABC", 12) + "  " + report + PadRight(sent, 4) + "   " + PadRight(call, 12) +
         "  " + report + PadRight(received, 4) + "   1  XX   ";
}

std::string LogFile(const std::vector<std::string>& qsoLines, bool withTrailer) {
  std::string text =
      "START-OF-LOG: 2.0\r\nCREATED-BY: VELTOR software\r\n"
      "CONTEST: OLM INTERNATIONAL DX CONTEST\r\nCALLSIGN: DL1ABC\r\nCATEGORY: SOAB-CW\r\n"
      "NAME: Hans Muster\r\nE-MAIL: dl1abc@example.org\r\nADDRESS: Hauptstrasse 1\r\n"
      "ADDRESS: 12345 Musterstadt\r\nADDRESS: \r\nEQUIPMENT: \r\nANTENNAE: \r\nSOAPBOX: \r\n";
  for (const auto& line : qsoLines) text += line + "\r\n";
  if (withTrailer)
    text +=
        "END-OF-LOG:\r\n\r\n                SCORE TABLE\r\nFINAL SCORE: 1\r\nCATEGORY-POWER: "
        "LOW\r\n";
  return text;
}

void PrepareOwnStation(Scenario& s, Session& session, const std::string& call) {
  // A list the test has already put in the folder is kept.
  if (!s.FileExists("DXCC.lst"))
    s.WriteFile("DXCC.lst", "1 DL,DA, Germany\r\n1 F, France\r\n2 JA, Japan\r\n4 K,W, USA\r\n");
  session.state.contest.ownCall = call;
  session.state.contest.paddedOwnCall = PadRight(call, 12);
  LoadDxccList(session.platform, session.dxcc);
  BuildProvinceTable(session.provinces);
  // Comes last because it works on the call and the DXCC list set above.
  ResolveOwnCall(session.dxcc, session.state.contest);
}

void LoadLogOf(Scenario& s, Session& session, const std::string& call) {
  PrepareOwnStation(s, session, call);
  ReadLogHeader(session.platform, session.state.contest);
  LoadWorkingLog(LogLoadOf(session));
}

int ContactsAfterRestart(const Scenario& s, const std::string& call, LoggingMode mode) {
  Scenario next;
  // Only the files pass to the new scenario, so a contact held just in the old session's memory is
  // not counted.
  for (const auto& name : s.FolderNames()) next.WriteFile(name, s.ReadFile(name));
  Session& session = next.session();
  session.state.contest.loggingMode = mode;
  LoadLogOf(next, session, call);
  return session.qsos.QsoCount();
}

std::vector<std::string> QsoLinesOf(const std::string& fileText) {
  std::vector<std::string> lines;
  std::istringstream in(fileText);
  for (std::string line; std::getline(in, line);) {
    // getline removes the '\n' but leaves the '\r' of a CRLF line end.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("QSO:", 0) == 0) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> CallsIn(const std::string& fileText) {
  std::vector<std::string> calls;
  // With a two-character mode, a ten-character date and a four-character time, the other station's
  // call fills columns 55 to 66. Lines of 67 characters or fewer are skipped, so there may be
  // fewer calls than QSO lines.
  for (const std::string& line : QsoLinesOf(fileText))
    if (line.size() > 67) {
      std::string call = line.substr(55, 12);
      // A call that fills all 12 characters has no blank; find then gives npos and substr keeps
      // the whole.
      calls.push_back(call.substr(0, call.find(' ')));
    }
  return calls;
}

}  // namespace olm::test
