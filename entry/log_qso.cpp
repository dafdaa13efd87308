#include "entry/log_qso.h"

#include "base/qso_store.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "entry/band_time.h"
#include "logfile/working_log.h"
#include "scoring/exchange_rules.h"
#include "scoring/worked_table.h"

namespace olm {

StationLog StationLogOf(Session& session) {
  return {.rules = {.dxcc = session.dxcc,
                    .provinces = session.provinces,
                    .contest = session.state.contest},
          .worked = {session.dupes, session.score},
          .contacts = session.qsos,
          .memory = session.platform.memory};
}

void AppendContact(const StationLog& log, TextWriter& out, const QsoFields& q) {
  StoreCompactQso(log.contacts, log.memory, q);
  out.WriteLine(FormatQsoLine(log.rules.contest, q));
}

NormalisedEntry NormaliseEntry(EntryLine& entry, const Counters& counters) {
  entry.callText = PadRight(entry.callText, 12);
  NormalisedEntry normalised{PadRight(counters.sentExchange, 4)};
  entry.exchangeText = PadRight(ZeroFilledSerial(entry.exchangeText), 4);
  return normalised;
}

void LogQso(Session& session, const NormalisedEntry& entry) {
  auto& s = session.state;
  if (s.contest.loggingMode != LoggingMode::WRITELOG) ++s.counters.rateSlots[s.counters.rateSlot];
  QsoFields q;
  q.band = s.contest.band;
  q.mode = Number(s.contest.mode);
  q.date = s.contest.contestDate;
  q.hour = s.entry.hourText;
  q.minute = s.entry.minuteText;
  q.sent = entry.paddedSent;
  q.call = s.entry.callText;
  q.received = s.entry.exchangeText;
  q.kilohertz = session.radio.Kilohertz();
  const StationLog station = StationLogOf(session);
  const ContactWorth worth =
      ScoreAndAdd(station.rules, station.worked, station.memory, q, DupePoints::kNotScored);
  // The entry line shows what was found of the contact it logged.
  s.entry.exchangeText = q.received;
  s.entry.dupeFlag = worth.dupe;
  s.entry.entityIndex = worth.entity.entityIndex;
  s.entry.isItalian = worth.entity.isItalian;

  auto log =
      AppendOrFail(session.platform.files, WorkingLogName(session.state.contest), LinkUse::kFollow);
  AppendContact(station, *log, q);
  log->Close();

  ApplyDateChange(session.state.counters, s.contest.contestDate);
  AddBandTime(session.state.counters, s.entry.hourText.Str() + s.entry.minuteText.Str(),
              s.contest.band);
}

}  // namespace olm
