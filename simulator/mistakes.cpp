/*
 * Checks a practice contact against what the simulated station sent and appends one line to the
 * mistakes list for a wrong exchange and another for a wrong call. The station's fields are padded
 * in place, so they stay padded afterwards.
 */
#include "simulator/mistakes.h"

#include <string>

#include "base/bands.h"
#include "app/startup.h"
#include "base/text.h"

namespace olm {

namespace {

void AppendLine(Logger& lg, const std::string& mistake) {
  const auto& s = lg.state;
  std::string line = std::string(BandText(s.band)) + " " + std::string(ModeText(s.mode)) + " " +
                     s.hourText.Str() + ":" + s.minuteText.Str() + " " + PadRight(s.callText, 12) +
                     " " + s.sentExchange.Str() + " " + PadRight(s.exchangeText, 4) + "   " +
                     mistake;
  // A list that cannot be opened only loses the line; logging goes on.
  auto list = lg.platform.files.Append(MistakesListName(lg));
  if (!list) return;
  list->WriteLine(line);
  list->Close();
}

}  // namespace

void WriteMistakes(Logger& lg, EntryCycle& cycle) {
  auto& caller = cycle.caller;
  if (caller.callerCheckCall.Empty()) return;
  // The entry's exchange has to be padded to four as well, since "001" is compared here as "001 ".
  caller.callerNumber = PadRight(caller.callerNumber, 4);
  if (caller.callerNumber != lg.state.exchangeText.View())
    AppendLine(lg, caller.callerCheckCall.Str() + " sent " + caller.callerNumber.Str());
  // Padded only now, so that the exchange line shows the call without trailing blanks.
  caller.callerCheckCall = PadRight(caller.callerCheckCall, 12);
  if (caller.callerCheckCall != lg.state.callText.View())
    AppendLine(lg, "Station: " + caller.callerCheckCall.Str());
}

}  // namespace olm
