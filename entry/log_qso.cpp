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

void ScoreContact(Session& session, QsoFields& q, std::string_view provinceKey, int slot,
                  DupePoints dupe) {
  auto& s = session.state;
  s.entry.dupeFlag = false;
  ScoringTexts texts;
  CountContact(session.score, q.band, q.mode);
  ResolveCall(session.dxcc, s.entry, q.call);
  if (UpdateDupeTable(session, q.call, slot, provinceKey)) {
    if (dupe == DupePoints::kMarked) texts.points = " D";
  } else if (s.entry.entityIndex > 0) {
    ScoreQso(session, q.band, provinceKey, q.received, texts);
  }
  q.points = texts.points;
  q.dxccMult = PadRight(texts.dxccMult, 4);
  q.provinceMult = texts.provinceMult;
}

QsoFields ScoreEntry(Session& session, std::string_view provinceKey,
                     const std::string& paddedSent) {
  auto& s = session.state;
  QsoFields q;
  q.band = s.contest.band;
  q.mode = Number(s.contest.mode);
  q.date = s.contest.contestDate;
  q.hour = s.entry.hourText;
  q.minute = s.entry.minuteText;
  q.sent = paddedSent;
  q.call = s.entry.callText;
  q.received = s.entry.exchangeText;
  q.kilohertz = session.radio.Kilohertz();
  ScoreContact(session, q, provinceKey, s.entry.bandModeSlot, DupePoints::kNotScored);
  s.entry.exchangeText = q.received;
  return q;
}

NormalisedEntry NormaliseEntry(Session& session) {
  auto& s = session.state;
  s.entry.callText = PadRight(s.entry.callText, 12);
  NormalisedEntry entry{ProvinceKey(s.entry.exchangeText), PadRight(s.counters.sentExchange, 4)};
  s.entry.exchangeText = PadRight(ZeroFilledSerial(s.entry.exchangeText), 4);
  return entry;
}

void LogQso(Session& session, const NormalisedEntry& entry) {
  auto& s = session.state;
  if (s.contest.loggingMode != LoggingMode::WRITELOG) ++s.counters.rateSlots[s.counters.rateSlot];
  QsoFields q = ScoreEntry(session, entry.provinceKey, entry.paddedSent);

  auto log =
      AppendOrFail(session.platform.files, WorkingLogName(session.state.contest), LinkUse::kFollow);
  StoreCompactQso(session.qsos, session.platform.memory, q);
  log->WriteLine(FormatQsoLine(session.state.contest, q));
  log->Close();

  ApplyDateChange(session.state.counters, s.contest.contestDate);
  AddBandTime(session.state.counters, s.entry.hourText.Str() + s.entry.minuteText.Str(),
              s.contest.band);
}

}  // namespace olm
