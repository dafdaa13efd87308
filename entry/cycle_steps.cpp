/*
 * Sets how an entry ends, logs the entry and lets the simulated station go. LogEntry works on the
 * entry line in place: it keeps the call, fills in a missing minute, normalises the texts, checks
 * the practice copy and then logs. EndExchange empties the caller and the sent count for the next
 * contact.
 */
#include "entry/cycle_steps.h"

#include <optional>

#include "base/entry_line.h"
#include "entry/log_qso.h"
#include "simulator/mistakes_list.h"

namespace olm {

namespace {

std::optional<MainLoopResult> EndingOf(Reaction reaction) {
  if (Has(reaction, Reaction::LOG)) return MainLoopResult::LOG;
  if (Has(reaction, Reaction::CLEAR)) return MainLoopResult::CLEAR;
  if (Has(reaction, Reaction::REFRESH)) return MainLoopResult::REFRESH;
  return std::nullopt;
}

}  // namespace

void EndEntry(EntryCycle& cycle, Reaction reaction) {
  if (std::optional<MainLoopResult> ending = EndingOf(reaction)) cycle.result = *ending;
}

void LogEntry(const EntryLogging& logging, PracticeScore& practice, SimulatedCaller& caller) {
  const ContestSettings& contest = logging.station.rules.contest;
  EntryLine& entry = logging.entry;
  const Counters& counters = logging.counters;
  // Taken before NormaliseEntry pads the call to 12, so lastCall gets no added blanks.
  entry.lastCall = entry.callText;
  entry.lastSentNumber = counters.sentExchange;
  if (entry.minuteText.Empty()) entry.minuteText = entry.previousMinute;
  NormalisedEntry normalised = NormaliseEntry(entry, counters);
  // The practice station's copy is checked against the entry as it is logged.
  if (contest.loggingMode == LoggingMode::CW_PLAY)
    CountPracticeContact(
        practice, WriteMistakes(logging.files, contest, entry, counters.sentExchange, caller));
  LogQso(logging, normalised);
  if (entry.hourText != entry.previousHour.View())
    entry.previousHour = entry.hourText.View().substr(0, 2);
  // An empty minute, or one that starts with a blank, sorts below "0" and leaves previousMinute
  // for the next entry to fall back on.
  if (entry.minuteText >= "0") entry.previousMinute = entry.minuteText.View().substr(0, 2);
}

void EndExchange(KeyerState& keyer, EntryCycle& cycle) {
  cycle.caller.callerCall = "";
  cycle.sentCount = 0;
  keyer.exchangeState = keyer.exchangeState == ExchangeState::CONTACT_CLOSED
                            ? ExchangeState::CQ_SENT
                            : ExchangeState::IDLE;
}

}  // namespace olm
