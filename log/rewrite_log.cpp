#include <array>
#include <string>

#include "base/bands.h"
#include "base/dupe_table.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "entry/band_time.h"
#include "entry/score_reset.h"
#include "entry/scoring.h"
#include "log/log_editor.h"
#include "logfile/log_replacement.h"
#include "logfile/working_log.h"
#include "refdata/dxcc.h"
#include "screen/pane.h"

namespace olm {

namespace {

int BandOfLabel(std::string_view label) {
  for (int band = 1; band <= kBandCount; ++band)
    if (BandText(band) == label) return band;
  return 1;
}

// A stored contact scored again with its own band, mode and texts; a dupe now
// shows " D".
std::string RescoreStoredContact(Logger& lg, const std::string& stored, TextWriter& log) {
  auto& s = lg.state;
  std::string c = PadRight(stored, 47);
  QsoFields q;
  q.date = c.substr(0, 10);
  q.band = BandOfLabel(c.substr(10, 3));
  q.mode = Number(c[13] == 'C' ? Mode::CW : c[13] == 'R' ? Mode::RTTY : Mode::SSB);
  q.hour = c.substr(15, 2);
  q.minute = c.substr(17, 2);
  q.call = c.substr(19, 12);
  q.sent = c.substr(31, 4);
  q.received = c.substr(35, 4);
  std::string provinceKey = ProvinceKey(q.received);
  s.isItalian = false;
  s.dupeFlag = false;
  s.entityIndex = 0;
  ScoringTexts texts;
  CountContact(lg, q.band, q.mode);
  int slot = DupeSlot(q.band, q.mode);
  ResolveCall(lg, q.call, false);
  if (UpdateDupeTable(lg, q.call, slot, provinceKey)) {
    texts.points = " D";
  } else if (s.entityIndex > 0) {
    ScoreQso(lg, q.band, provinceKey, q.received, texts);
  }
  q.points = texts.points;
  q.dxccMult = PadRight(texts.dxccMult, 4);
  q.provinceMult = texts.provinceMult;
  log.WriteLine(FormatQsoLine(lg, q));
  // The operating time is counted again too, so corrections keep it.
  AddBandTime(lg, q.hour + q.minute, q.band);
  // The contact stays as stored (an edited band label too); only a received
  // exchange marked as no province, and the scoring texts, are new.
  return c.substr(0, 35) + q.received + q.points + q.dxccMult + q.provinceMult;
}

}  // namespace

void RewriteLog(Logger& lg) {
  Crt& crt = lg.crt;
  OpenPane(crt, 3, 14, 52, 20, lg.Scheme(1), lg.Scheme(8));
  crt.GotoXY(14, 4);
  crt.Write("Rewriting Log:      QSOs");
  crt.Window(31, 17, 35, 18);
  WorkingLogRewrite rewrite(lg);
  ResetScoreCounters(lg);
  WriteLogHeader(lg, rewrite.Log());
  auto& entries = lg.qsos.entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ApplyDateChange(lg, std::string_view(entries[i]).substr(0, 10));
    entries[i] = RescoreStoredContact(lg, entries[i], rewrite.Log());
    crt.WriteLine(RightAligned(static_cast<long long>(i + 1), 4));
    crt.ShowProgress();
  }
  rewrite.Commit();
}

}  // namespace olm
