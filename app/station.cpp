/*
 * Keeps three records of the station's contacts in step: the journal on disk, the book of versions
 * that hold, and the scored store with its working log. Changes made here go through Publish, from
 * the journal to the book, the link and the listeners. Changes from other positions come in
 * through FollowStation, which writes the journal, updates the book, merges the store and then
 * acknowledges. JoinStation must run first, since it reads the network settings and fills the book
 * that the others rely on. A computer that broadcasts without a server goes the same way but skips
 * the link.
 */
#include "app/station.h"

#include <string>
#include <vector>

#include "app/session_parts.h"
#include "app/station_broadcasts.h"
#include "app/station_serials.h"
#include "app/station_shown.h"
#include "base/text.h"
#include "entry/log_qso.h"
#include "log/rewrite_log.h"
#include "logfile/working_log.h"
#include "panes/rate_and_serial.h"
#include "panes/recent_contacts.h"
#include "panes/station_pane.h"
#include "platform/network_settings.h"
#include "screen/notice_window.h"
#include "station/station_journal.h"
#include "station/station_store.h"

namespace olm {

namespace {

// A computer that broadcasts its contacts names them as a station's do, so a
// listener knows an edit from a new contact across restarts, server or not.
bool NamesContacts(const Session& session) {
  return (session.network.Networked() || !session.network.broadcasts.empty()) &&
         session.state.contest.loggingMode != LoggingMode::CW_PLAY;
}

// The stream's name: the station's call, which every position logs under.
std::string StationName(const ContestSettings& contest) {
  // A call "X/Y" gives the stream name "X-Y"; a call without a slash is used unchanged.
  std::string name(contest.ownCall.View());
  for (char& c : name)
    if (c == '/') c = '-';
  return name;
}

}  // namespace

namespace {

// Shows one window for both kinds of trouble, or none when both lists are empty. The line about
// logging alone needs a problem in the file itself and no usable server; a listener that failed to
// open does not bring it up.
void TellNetworkProblems(Platform& platform, const NetworkFile& file,
                         const std::vector<std::string>& listeners) {
  if (file.problems.empty() && listeners.empty()) return;
  std::vector<std::string> lines;
  for (const SettingLineProblem& problem : file.problems)
    lines.push_back(ProblemText(kNetworkFileName, problem));
  for (const std::string& problem : listeners) lines.push_back("BROADCAST " + problem);
  if (!file.problems.empty() && !file.settings.Networked())
    lines.emplace_back("This computer logs alone.");
  lines.emplace_back();
  lines.emplace_back(kNoticePrompt);
  ShowNoticeWindow(platform, lines);
}

// Three answers: none for a contact the book does not know, false for one that stands, true for
// one deleted. Callers ask before TakeEntry, because afterwards the book would tell of the new
// version instead of the one it replaced.
std::optional<bool> WasDeleted(const StationBook& book, const ContactId& id) {
  auto holding = book.holding.find(id);
  if (holding == book.holding.end()) return std::nullopt;
  return holding->second.deleted;
}

// Versions made here: on the disk first, then handed to the link.
void Publish(Session& session, const std::vector<ContactVersion>& made) {
  if (made.empty()) return;
  std::vector<JournalEntry> entries;
  // The sequence is 0 because the stream has not numbered a version made here; the empty last
  // member means the entry is no hello.
  for (const ContactVersion& v : made) entries.push_back({0, v, std::nullopt});
  AppendToJournal(session.platform.files, StationJournalName(session.state.contest), entries);
  std::vector<HeldChange> changes;
  for (const JournalEntry& entry : entries) {
    changes.push_back({entry.version, WasDeleted(session.station, entry.version.id)});
    TakeEntry(session.station, entry);
    // A computer that only broadcasts has its journal and book updated like any other, but has no
    // link to hand the version to.
    if (InStation(session))
      session.platform.station.Publish({VersionId(entry.version), VersionLine(entry.version)});
  }
  session.state.contest.stationOperators = OperatorsLine(session.station);
  BroadcastChanges(session, changes);
  ShowStationState(session);
}

// A contact of another position counts in the hourly rate of the minute it
// was logged in, while that is one of the last ten.
void CountInRate(Session& session, const QsoFields& q) {
  const DateTime now = session.platform.clock.Now();
  // Minutes are counted within one day, so a contact of another date cannot be compared with the
  // clock.
  if (q.date.View() != session.state.contest.contestDate.View()) return;
  const long minute = ReadNumber(q.hour) * 60 + ReadNumber(q.minute);
  // With the clock at 14:05 (845) and a contact of 14:03 (843), the age is 2 and the slot is 843 %
  // 10 + 1 = 4. A negative age, a minute still ahead of the clock, is not counted.
  const long ago = now.hour * 60 + now.minute - minute;
  if (ago < 0 || ago >= kRateSlotCount) return;
  auto& slot = session.state.counters.rateSlots[static_cast<std::size_t>(minute % 10 + 1)];
  slot = static_cast<std::uint8_t>(slot + 1);
}

// New contacts later than every one stored: scored and appended as if logged
// here.
void AppendArrived(Session& session, const std::vector<ContactVersion>& arrived) {
  const StationLog station = StationLogOf(session);
  auto log =
      AppendOrFail(session.platform.files, WorkingLogName(session.state.contest), LinkUse::kFollow);
  for (const ContactVersion& v : arrived) {
    QsoFields q = ContactFields(ReadStoredContact(v.text));
    // One at a time and in order, so each contact is scored with those before it already counted.
    ScoreAndAdd(station, q, DupePoints::kNotScored);
    AppendContact(station, *log, q);
    // The contact keeps the name its own position gave it. BroadcastChanges finds the stored,
    // scored contact by this id; under another it would fall back on the text that arrived.
    session.qsos.ids.back() = v.id;
    CountInRate(session, q);
  }
  log->Close();
}

}  // namespace

void JoinStation(Session& session) {
  if (session.state.contest.loggingMode == LoggingMode::CW_PLAY) return;
  Platform& platform = session.platform;
  const NetworkFile file = ReadNetworkFile(platform.files);
  session.network = file.settings;
  // The listeners are opened before the check below, so their problems and those of the file are
  // told in the same window.
  TellNetworkProblems(platform, file, OpenBroadcasts(session));
  if (!NamesContacts(session)) return;
  StationBook& book = session.station;
  // Broadcasting alone, the computer is a position of its own call.
  book.position = session.network.position.empty() ? LogBaseName(session.state.contest)
                                                   : session.network.position;
  book.operatorCall = session.network.operatorCall;
  book.positions[book.position.Str()] = book.operatorCall.Str();
  if (!book.operatorCall.Empty()) book.operators.insert(book.operatorCall.Str());
  session.qsos.ownPosition = book.position;
  const std::string journal = StationJournalName(session.state.contest);
  const JournalReplay replay = ReplayJournal(platform.files, journal, book);
  if (replay.unreadable > 0)
    ShowNoticeWindow(platform, {journal + ": " + std::to_string(replay.unreadable) +
                                    " lines could not be read and are passed over.",
                                "", std::string(kNoticePrompt)});
  session.state.contest.stationOperators = OperatorsLine(book);
  // The store and the book are matched before new contacts are named further down, so a contact
  // the journal already knows is not shared a second time under a new name.
  std::vector<ContactVersion> missing = MatchStoreToBook(book, session.qsos, replay.versions);
  if (!missing.empty()) {
    // Contacts put in from the journal may belong between older ones, so the whole log is written
    // again instead of being added to.
    MergeIntoStore(session.qsos, platform.memory, std::move(missing));
    RewriteLog(LogCorrectionOf(session));
  }
  // What the stream never gave back goes again, first; a repeat is kept once.
  if (InStation(session))
    for (const ContactVersion& v : book.unsent)
      platform.station.Publish({VersionId(v), VersionLine(v)});
  Publish(session, NameNewContacts(book, session.qsos));
  // Naming and journaling above serve a broadcasting computer too; from here on everything needs a
  // server.
  if (!InStation(session)) return;
  const PositionHello hello{book.position, book.operatorCall};
  platform.station.Publish({HelloId(hello), HelloLine(hello)});
  // The unsent versions, the new names and the hello were handed to the link before it is started.
  // The book's mark goes along so the link knows how far the journal already reaches.
  platform.station.Connect(session.network, StationName(session.state.contest), book.keptUpTo);
  StartStationSerials(session);
}

// The versions are kept in a variable because two steps need them: Publish puts them in the
// journal first, then the serial numbers they went out with are noted as used.
void ShareNewContacts(Session& session) {
  if (!NamesContacts(session)) return;
  const std::vector<ContactVersion> made = NameNewContacts(session.station, session.qsos);
  Publish(session, made);
  StationSerialsSent(session, made);
}

// No serial is noted as used here, since a correction sends no new number.
void ShareCorrections(Session& session) {
  if (NamesContacts(session)) Publish(session, TakeCorrections(session.station, session.qsos));
}

bool FollowStation(Session& session) {
  if (!InStation(session)) return false;
  StationNews news = session.platform.station.TakeNews();
  if (news.state) {
    // A login refused is told once, in a window: it does not mend itself.
    const bool refusedNow =
        news.state->problem == kLoginRefused && session.link.problem != kLoginRefused;
    session.link = *news.state;
    if (refusedNow)
      ShowNoticeWindow(
          session.platform,
          {"The station's server refuses the login of " + std::string(kNetworkFileName) + ".",
           "Check its USER and PASSWORD, TOKEN or CREDENTIALS.",
           "This computer logs on alone meanwhile; what it logs is sent",
           "once the server takes the login.", "", std::string(kNoticePrompt)});
  }
  // Needs the link state just stored, because new numbers are requested only while it says
  // connected. It runs without news as well.
  FollowStationSerials(session, news);
  bool changed = false;
  if (!news.arrived.empty()) {
    std::vector<JournalEntry> entries;
    for (const StoredRecord& stored : news.arrived) {
      // A record that reads as neither a version nor a hello is left out of the journal, yet the
      // acknowledgement below covers it, as it goes by the last sequence.
      if (std::optional<ContactVersion> v = ReadVersionLine(stored.record.body))
        entries.push_back({stored.sequence, *v, std::nullopt});
      else if (std::optional<PositionHello> hello = ReadHelloLine(stored.record.body))
        entries.push_back({stored.sequence, {}, hello});
    }
    AppendToJournal(session.platform.files, StationJournalName(session.state.contest), entries);
    std::vector<ContactVersion> holding;
    std::vector<HeldChange> changes;
    for (const JournalEntry& entry : entries) {
      const std::optional<bool> wasDeleted = WasDeleted(session.station, entry.version.id);
      // A version that does not come to hold stays in the journal but goes no further: neither the
      // store nor the listeners get it.
      if (!TakeEntry(session.station, entry)) continue;
      holding.push_back(entry.version);
      changes.push_back({entry.version, wasDeleted});
    }
    // Has to be read before the list is moved into the merge on the way to the store.
    changed = !holding.empty();
    session.state.contest.stationOperators = OperatorsLine(session.station);
    StoreMerge merge = MergeIntoStore(session.qsos, session.platform.memory, std::move(holding));
    // A change among the contacts already stored can alter the score of later ones, so everything
    // is written again. Contacts that all come at the end are just appended, which is cheaper.
    if (merge.rescore)
      RewriteLog(LogCorrectionOf(session));
    else if (!merge.appended.empty())
      AppendArrived(session, merge.appended);
    // Acknowledged last, after the journal and the log have the records; a stop before this point
    // leaves them unacknowledged.
    session.platform.station.Kept(news.arrived.back().sequence);
    BroadcastChanges(session, changes);
  }
  if (changed) {
    ShowRecentContacts(session.crt, session.state.display.scheme, session.qsos);
    ShowRate(session.crt, session.state.display.scheme, session.state.counters);
  }
  if (news.state || !news.arrived.empty()) ShowStationState(session);
  return changed;
}

void PutStationLogInOrder(Session& session) {
  // Without a server there is no common order to match, and the log stays as it is.
  if (!InStation(session)) return;
  // Written again whatever the order, for the operators the header names.
  PutInStationOrder(session.qsos);
  RewriteLog(LogCorrectionOf(session));
}

}  // namespace olm
