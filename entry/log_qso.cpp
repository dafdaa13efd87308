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
  s.dupeFlag = false;
  ScoringTexts texts;
  CountContact(lg, q.band, q.mode);
  ResolveCall(lg.dxcc, s, q.call);
  if (UpdateDupeTable(lg, q.call, slot, provinceKey)) {
    if (dupe == DupePoints::kMarked) texts.points = " D";
  } else if (s.entityIndex > 0) {
    ScoreQso(lg, q.band, provinceKey, q.received, texts);
  }
  q.points = texts.points;
  q.dxccMult = PadRight(texts.dxccMult, 4);
  q.provinceMult = texts.provinceMult;
}

QsoFields ScoreEntry(Logger& lg, std::string_view provinceKey, const std::string& paddedSent) {
  auto& s = lg.state;
  QsoFields q;
  q.band = s.band;
  q.mode = Number(s.mode);
  q.date = s.contestDate.Str();
  q.hour = s.hourText.Str();
  q.minute = s.minuteText.Str();
  q.sent = paddedSent;
  q.call = s.callText.Str();
  q.received = s.exchangeText.Str();
  q.kilohertz = lg.radio.Kilohertz();
  ScoreContact(lg, q, provinceKey, s.bandModeSlot, DupePoints::kNotScored);
  s.exchangeText = q.received;
  return q;
}

NormalisedEntry NormaliseEntry(Logger& lg) {
  auto& s = lg.state;
  s.callText = PadRight(s.callText, 12);
  NormalisedEntry entry{ProvinceKey(s.exchangeText), PadRight(s.sentExchange, 4)};
  s.exchangeText = PadRight(ZeroFilledSerial(s.exchangeText), 4);
  return entry;
}

void LogQso(Logger& lg, const NormalisedEntry& entry) {
  auto& s = lg.state;
  if (s.loggingMode != LoggingMode::WRITELOG) ++s.rateSlots[s.rateSlot];
  QsoFields q = ScoreEntry(lg, entry.provinceKey, entry.paddedSent);

  auto log = AppendOrFail(lg.platform.files, WorkingLogName(lg));
  StoreCompactQso(lg.qsos, lg.platform.memory, q);
  log->WriteLine(FormatQsoLine(lg, q));
  log->Close();

  ApplyDateChange(lg, s.contestDate);
  AddBandTime(lg, s.hourText.Str() + s.minuteText.Str(), s.band);
}

}  // namespace olm
