#include "logfile/working_log.h"

#include <algorithm>

#include "base/bands.h"
#include "base/text.h"

namespace olm {

std::string LogBaseName(const Logger& lg) {
  if (!lg.state.logBaseName.Empty()) return lg.state.logBaseName.Str();
  std::string name(lg.state.ownCall.View().substr(0, 8));
  std::replace(name.begin(), name.end(), '/', '-');
  return name;
}

std::string WorkingLogName(const Logger& lg) {
  return LogBaseName(lg) + ".log";
}

void WriteLogHeader(Logger& lg, TextWriter& log) {
  const auto& s = lg.state;
  log.WriteLine("START-OF-LOG: 2.0");
  log.WriteLine("CREATED-BY: VELTOR software");
  log.WriteLine("CONTEST: " + s.contestTitle.Str());
  log.WriteLine("CALLSIGN: " + s.ownCall.Str());
  if (s.ownIsItalian) log.WriteLine("SEZIONE OLM: " + s.sectionText.Str());
  log.WriteLine("CATEGORY: " + s.categoryText.Str());
  log.WriteLine("NAME: " + s.operatorName.Str());
  log.WriteLine("E-MAIL: " + s.emailAddress.Str());
  for (const auto& line : s.addressLines) log.WriteLine("ADDRESS: " + line.Str());
  log.WriteLine("EQUIPMENT: ");
  log.WriteLine("ANTENNAE: ");
  log.WriteLine("SOAPBOX: ");
}

std::string FormatQsoLine(const Logger& lg, const QsoFields& q) {
  std::string report = q.mode == Number(Mode::SSB) ? "59  " : "599 ";
  std::string line = "QSO: ";
  line += BandFrequencyText(q.band);
  line += " " + std::string(ModeText(q.mode)) + " ";
  line += PadRight(q.date, 10) + " ";
  line += PadRight(q.hour, 2) + PadRight(q.minute, 2) + " ";
  line += PadRight(lg.state.paddedOwnCall, 12) + "  ";
  line += report + PadRight(q.sent, 4) + "   ";
  line += PadRight(q.call, 12) + "  ";
  line += report + PadRight(q.received, 4) + "  ";
  line += PadRight(q.points, 2) + "  ";
  line += PadRight(q.dxccMult, 4) + " ";
  line += PadRight(q.provinceMult, 2);
  return line;
}

}  // namespace olm
