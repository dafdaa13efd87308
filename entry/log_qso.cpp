#include "entry/log_qso.h"

#include "base/dupe_table.h"
#include "base/qso_store.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "entry/band_time.h"
#include "entry/scoring.h"
#include "logfile/working_log.h"
#include "refdata/dxcc.h"

namespace olm {

QsoFields ScoreEntry(Logger& lg, std::string_view provinceKey, const std::string& paddedSent) {
  auto& s = lg.state;
  s.dupeFlag = false;
  ScoringTexts texts;
  CountContact(lg, s.band, Number(s.mode));
  ResolveCall(lg, s.callText, false);
  UpdateDupeTable(lg, s.callText, s.bandModeSlot, provinceKey);
  std::string exchange = s.exchangeText.Str();
  if (!s.dupeFlag && s.entityIndex > 0) ScoreQso(lg, s.band, provinceKey, exchange, texts);
  s.exchangeText = exchange;
  return QsoFields{s.band,
                   Number(s.mode),
                   s.contestDate.Str(),
                   s.hourText.Str(),
                   s.minuteText.Str(),
                   paddedSent,
                   s.callText.Str(),
                   exchange,
                   texts.points,
                   PadRight(texts.dxccMult, 4),
                   texts.provinceMult};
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
