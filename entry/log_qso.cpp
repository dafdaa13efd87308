/*
 * Normalises a typed contact, scores it and keeps it in the contact store and the working log.
 * NormaliseEntry has to run before LogQso, which reads the padded texts from the entry line.
 * Scoring comes before writing, so the stored contact and the log line hold the fields as the
 * scoring left them.
 */
#include "entry/log_qso.h"

#include "base/qso_store.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "entry/band_time.h"
#include "logfile/working_log.h"
#include "scoring/exchange_rules.h"
#include "scoring/worked_table.h"

namespace olm {

void AppendContact(const StationLog& log, TextWriter& out, const QsoFields& q) {
  StoreCompactQso(log.contacts, log.memory, q);
  out.WriteLine(FormatQsoLine(log.rules.contest, q));
}

NormalisedEntry NormaliseEntry(EntryLine& entry, const Counters& counters) {
  entry.callText = PadRight(entry.callText, 12);
  // The sent exchange is padded in a copy, so the counters keep theirs as it was.
  NormalisedEntry normalised{PadRight(counters.sentExchange, 4)};
  // Zero-filled before padding, so that the added blanks are not taken as part of the serial.
  entry.exchangeText = PadRight(ZeroFilledSerial(entry.exchangeText), 4);
  return normalised;
}

void LogQso(const EntryLogging& logging, const NormalisedEntry& normalised) {
  const StationLog& station = logging.station;
  const ContestSettings& contest = station.rules.contest;
  EntryLine& entry = logging.entry;
  Counters& counters = logging.counters;
  // A paper log's contacts are left out of the rate, as ClockTick does not set rateSlot for them.
  if (contest.loggingMode != LoggingMode::WRITELOG) ++counters.rateSlots[counters.rateSlot];
  QsoFields q;
  q.band = contest.band;
  q.mode = Number(contest.mode);
  q.date = contest.contestDate;
  q.hour = entry.hourText;
  q.minute = entry.minuteText;
  q.sent = normalised.paddedSent;
  q.call = entry.callText;
  q.received = entry.exchangeText;
  q.kilohertz = logging.radio.Kilohertz();
  const ContactWorth worth = ScoreAndAdd(station, q, DupePoints::kNotScored);
  // The entry line shows what was found of the contact it logged.
  entry.exchangeText = q.received;
  entry.dupeFlag = worth.dupe;
  entry.entityIndex = worth.entity.entityIndex;
  entry.isItalian = worth.entity.isItalian;

  auto log = AppendOrFail(logging.files, WorkingLogName(contest), LinkUse::kFollow);
  AppendContact(station, *log, q);
  log->Close();

  ApplyDateChange(counters, contest.contestDate);
  // The two texts are joined into four digits: "14" and "05" give "1405".
  AddBandTime(counters, entry.hourText.Str() + entry.minuteText.Str(), contest.band);
}

}  // namespace olm
