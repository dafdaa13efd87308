#include "entry/log_qso.h"

#include "base/dupe_table.h"
#include "base/qso_store.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "entry/band_time.h"
#include "entry/dupe_update.h"
#include "entry/scoring.h"
#include "logfile/working_log.h"
#include "refdata/dxcc.h"

namespace olm {

void ScoreContact(Logger& lg, QsoFields& q, std::string_view provinceKey, int slot,
                  DupePoints dupe) {
  auto& s = lg.state;
  s.entry.dupeFlag = false;
  ScoringTexts texts;
  CountContact(lg, q.band, q.mode);
  ResolveCall(lg.dxcc, s, q.call);
  if (UpdateDupeTable(lg, q.call, slot, provinceKey)) {
    if (dupe == DupePoints::kMarked) texts.points = " D";
  } else if (s.entry.entityIndex > 0) {
    ScoreQso(lg, q.band, provinceKey, q.received, texts);
  }
  q.points = texts.points;
  q.dxccMult = PadRight(texts.dxccMult, 4);
  q.provinceMult = texts.provinceMult;
}

QsoFields ScoreEntry(Logger& lg, std::string_view provinceKey, const std::string& paddedSent) {
  auto& s = lg.state;
  QsoFields q;
  q.band = s.contest.band;
  q.mode = Number(s.contest.mode);
  q.date = s.contest.contestDate.Str();
  q.hour = s.entry.hourText.Str();
  q.minute = s.entry.minuteText.Str();
  q.sent = paddedSent;
  q.call = s.entry.callText.Str();
  q.received = s.entry.exchangeText.Str();
  q.kilohertz = lg.radio.Kilohertz();
  ScoreContact(lg, q, provinceKey, s.entry.bandModeSlot, DupePoints::kNotScored);
  s.entry.exchangeText = q.received;
  return q;
}

NormalisedEntry NormaliseEntry(Logger& lg) {
  auto& s = lg.state;
  s.entry.callText = PadRight(s.entry.callText, 12);
  NormalisedEntry entry{ProvinceKey(s.entry.exchangeText), PadRight(s.counters.sentExchange, 4)};
  s.entry.exchangeText = PadRight(ZeroFilledSerial(s.entry.exchangeText), 4);
  return entry;
}

void LogQso(Logger& lg, const NormalisedEntry& entry) {
  auto& s = lg.state;
  if (s.contest.loggingMode != LoggingMode::WRITELOG) ++s.counters.rateSlots[s.counters.rateSlot];
  QsoFields q = ScoreEntry(lg, entry.provinceKey, entry.paddedSent);

  auto log = AppendOrFail(lg.platform.files, WorkingLogName(lg));
  StoreCompactQso(lg.qsos, lg.platform.memory, q);
  log->WriteLine(FormatQsoLine(lg, q));
  log->Close();

  ApplyDateChange(lg, s.contest.contestDate);
  AddBandTime(lg, s.entry.hourText.Str() + s.entry.minuteText.Str(), s.contest.band);
}

}  // namespace olm
