#include "log/rewrite_log.h"

#include <array>
#include <string>
#include <utility>

#include "base/bands.h"
#include "base/dupe_table.h"
#include "base/qso_store.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "entry/band_time.h"
#include "entry/log_qso.h"
#include "entry/score_reset.h"
#include "logfile/log_replacement.h"
#include "logfile/working_log.h"
#include "scoring/worked_table.h"
#include "screen/pane.h"

namespace olm {

namespace {

// A stored contact scored again with its own band, mode and texts; a dupe now
// shows " D".
StoredText RescoreStoredContact(const StationLog& station, Counters& counters, StoredContact stored,
                                TextWriter& log) {
  QsoFields q = ContactFields(stored);
  ScoreAndAdd(station, q, DupePoints::kMarked);
  log.WriteLine(FormatQsoLine(station.rules.contest, q));
  // The operating time is counted again too, so corrections keep it.
  AddBandTime(counters, q.hour.Str() + q.minute.Str(), q.band);
  // The contact stays as stored (an edited band label too); only a received
  // exchange marked as no province, and the scoring texts, are new.
  stored.received = q.received;
  stored.points = q.points;
  stored.dxccMult = q.dxccMult;
  stored.provinceMult = q.provinceMult;
  return StoredContactText(stored);
}

}  // namespace

void RewriteLog(const LogCorrection& log) {
  if (log.keepFirst) log.keepFirst();
  Crt& crt = log.crt;
  const StationLog& station = log.station;
  OpenPane(crt, 3, 14, 52, 20, log.display.scheme, kPaneColours);
  crt.GotoXY(14, 4);
  crt.Write("Rewriting Log:      QSOs");
  crt.Window(31, 17, 35, 18);
  WorkingLogRewrite rewrite(log.files, station.rules.contest);
  ResetScoreCounters(station.worked, station.memory, log.counters, log.display);
  WriteLogHeader(station.rules.contest, rewrite.Log());
  auto& entries = station.contacts.entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    StoredContact stored = ReadStoredContact(entries[i]);
    ApplyDateChange(log.counters, stored.date);
    entries[i] = RescoreStoredContact(station, log.counters, std::move(stored), rewrite.Log());
    crt.WriteLine(RightAligned(static_cast<long long>(i + 1), 4));
    crt.ShowProgress();
  }
  rewrite.Commit();
}

}  // namespace olm
