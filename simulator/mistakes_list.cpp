#include "simulator/mistakes_list.h"

#include <algorithm>

#include "base/bands.h"
#include "base/text.h"

namespace olm {

std::string MistakesListName(const ContestSettings& contest) {
  std::string name = contest.ownCall.Str();
  std::replace(name.begin(), name.end(), '/', '-');
  return name + ".ubn";
}

void OpenMistakesList(Session& session) {
  Files& files = session.platform.files;
  std::string name = MistakesListName(session.state.contest);
  if (auto existing = files.Append(name, LinkUse::kFollow)) {
    existing->Close();
    return;
  }
  auto list = CreateOrFail(files, name);
  list->WriteLine("Contest: " + session.state.contest.contestTitle.Str());
  list->WriteLine("         " + session.state.contest.ownCall.Str() + " mistakes list");
  list->WriteLine("");
  list->WriteLine("BAND MODE UT STATION     SENT RCVD   Mistakes");
  list->WriteLine("");
  list->Close();
}

namespace {

void AppendLine(Session& session, const std::string& mistake) {
  const auto& s = session.state;
  std::string line = std::string(BandText(s.contest.band)) + " " +
                     std::string(ModeText(Number(s.contest.mode))) + " " + s.entry.hourText.Str() +
                     ":" + s.entry.minuteText.Str() + " " + PadRight(s.entry.callText, 12) + " " +
                     s.counters.sentExchange.Str() + " " + PadRight(s.entry.exchangeText, 4) +
                     "   " + mistake;
  // A list that cannot be opened only loses the line; logging goes on.
  auto list =
      session.platform.files.Append(MistakesListName(session.state.contest), LinkUse::kFollow);
  if (!list) return;
  list->WriteLine(line);
  list->Close();
}

}  // namespace

CopyingMistakes WriteMistakes(Session& session, EntryCycle& cycle) {
  auto& caller = cycle.caller;
  CopyingMistakes mistakes;
  if (caller.callerCheckCall.Empty()) return mistakes;
  caller.callerNumber = PadRight(caller.callerNumber, 4);
  mistakes.exchange = caller.callerNumber != session.state.entry.exchangeText.View();
  if (mistakes.exchange)
    AppendLine(session, caller.callerCheckCall.Str() + " sent " + caller.callerNumber.Str());
  caller.callerCheckCall = PadRight(caller.callerCheckCall, 12);
  mistakes.call = caller.callerCheckCall != session.state.entry.callText.View();
  if (mistakes.call) AppendLine(session, "Station: " + caller.callerCheckCall.Str());
  return mistakes;
}

void CountPracticeContact(PracticeScore& score, CopyingMistakes mistakes) {
  ++score.logged;
  if (!mistakes.call && !mistakes.exchange) ++score.copiedRight;
  if (mistakes.call) ++score.callMistakes;
  if (mistakes.exchange) ++score.exchangeMistakes;
}

int PracticeRatePerHour(const PracticeScore& score, std::int64_t nowMs) {
  const std::int64_t elapsedMs = nowMs - score.startMs;
  if (elapsedMs < 60'000) return 0;
  return static_cast<int>(static_cast<std::int64_t>(score.logged) * 3'600'000 / elapsedMs);
}

}  // namespace olm
