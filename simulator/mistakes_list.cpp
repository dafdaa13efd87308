/*
 * Keeps one text file of copying mistakes for each own call, and the practice tallies beside it.
 * OpenMistakesList has to come first, since the header is written only there. WriteMistakes then
 * compares a contact with the simulated station and appends a line for each difference; the flags
 * it returns are what CountPracticeContact tallies.
 */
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

void OpenMistakesList(Files& files, const ContestSettings& contest) {
  std::string name = MistakesListName(contest);
  // Opening for append is also the test for existence: a list already there keeps its lines and
  // gets no second header.
  if (auto existing = files.Append(name, LinkUse::kFollow)) {
    existing->Close();
    return;
  }
  auto list = CreateOrFail(files, name);
  list->WriteLine("Contest: " + contest.contestTitle.Str());
  list->WriteLine("         " + contest.ownCall.Str() + " mistakes list");
  list->WriteLine("");
  list->WriteLine("BAND MODE UT STATION     SENT RCVD   Mistakes");
  list->WriteLine("");
  list->Close();
}

namespace {

// What a mistake's line is made of: the contact as it is logged.
struct LoggedContact {
  const ContestSettings& contest;
  const EntryLine& entry;
  std::string_view sentExchange;
};

void AppendLine(Files& files, const LoggedContact& c, const std::string& mistake) {
  std::string line = std::string(BandText(c.contest.band)) + " " +
                     std::string(ModeText(Number(c.contest.mode))) + " " + c.entry.hourText.Str() +
                     ":" + c.entry.minuteText.Str() + " " + PadRight(c.entry.callText, 12) + " " +
                     std::string(c.sentExchange) + " " + PadRight(c.entry.exchangeText, 4) + "   " +
                     mistake;
  // A list that cannot be opened only loses the line; logging goes on.
  auto list = files.Append(MistakesListName(c.contest), LinkUse::kFollow);
  if (!list) return;
  list->WriteLine(line);
  list->Close();
}

}  // namespace

CopyingMistakes WriteMistakes(Files& files, const ContestSettings& contest, const EntryLine& entry,
                              std::string_view sentExchange, SimulatedCaller& caller) {
  const LoggedContact logged{contest, entry, sentExchange};
  CopyingMistakes mistakes;
  // The check call is tested because callerCall is emptied as soon as the station leaves.
  if (caller.callerCheckCall.Empty()) return mistakes;
  // The uncut number is compared, not callerSentNumber: "100" may be keyed "1TT" but counts as
  // "100". Padding makes "001" equal the entry's "001 ".
  caller.callerNumber = PadRight(caller.callerNumber, 4);
  mistakes.exchange = caller.callerNumber != entry.exchangeText.View();
  if (mistakes.exchange)
    AppendLine(files, logged, caller.callerCheckCall.Str() + " sent " + caller.callerNumber.Str());
  // Padded only now, because the exchange line above prints the call and blanks would part it from
  // "sent".
  caller.callerCheckCall = PadRight(caller.callerCheckCall, 12);
  mistakes.call = caller.callerCheckCall != entry.callText.View();
  if (mistakes.call) AppendLine(files, logged, "Station: " + caller.callerCheckCall.Str());
  return mistakes;
}

void CountPracticeContact(PracticeScore& score, CopyingMistakes mistakes) {
  ++score.logged;
  // A contact wrong in both call and exchange adds to both mistake counts, so the tallies can sum
  // to more than logged.
  if (!mistakes.call && !mistakes.exchange) ++score.copiedRight;
  if (mistakes.call) ++score.callMistakes;
  if (mistakes.exchange) ++score.exchangeMistakes;
}

int PracticeRatePerHour(const PracticeScore& score, std::int64_t nowMs) {
  const std::int64_t elapsedMs = nowMs - score.startMs;
  if (elapsedMs < 60'000) return 0;
  // Widened before multiplying, as 597 contacts would already overflow 32 bits. 45 contacts in
  // 1,800,000 ms give 90.
  return static_cast<int>(static_cast<std::int64_t>(score.logged) * 3'600'000 / elapsedMs);
}

}  // namespace olm
