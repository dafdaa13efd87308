#include "log/log_loader.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "base/call_sign.h"
#include "base/dupe_table.h"
#include "base/qso_store.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "console/pc_keys.h"
#include "entry/band_time.h"
#include "entry/log_qso.h"
#include "entry/scoring.h"
#include "logfile/log_replacement.h"
#include "logfile/qso_line_reader.h"
#include "logfile/working_log.h"
#include "platform/program_end.h"
#include "refdata/dxcc.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

namespace {

void CountItem(Session& session) {
  if (session.state.contest.restoredItemCount < 255) ++session.state.contest.restoredItemCount;
}

std::string WithoutLeadingBlanks(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

// A header key counts where it starts in the first nine columns of a line
// longer than `longerThan`.
bool HasKey(std::string_view line, std::string_view key, std::size_t longerThan) {
  std::size_t at = line.find(key);
  return at != std::string_view::npos && at <= 8 && line.size() > longerThan;
}

// Takes the values of one header line; false when the header reading stops.
bool TakeHeaderLine(Session& session, std::string_view line, int& addressLinesFilled) {
  auto& s = session.state;
  std::size_t colon = line.find(':');
  std::string_view value = colon == std::string_view::npos ? "" : line.substr(colon + 1);
  if (HasKey(line, "CALLSIGN:", 12)) {
    std::string call;
    for (char c : value)
      if (c != ' ') call.push_back(c);
    // A call the CALLSIGN screen would refuse is not taken.
    if (auto restored = AsCallSign(call.substr(0, kLongestCall))) s.contest.ownCall = *restored;
    if (call.size() > kLongestCall) {
      s.contest.restoredItemCount = 0;
      return false;
    }
  }
  if (HasKey(line, "CATEGORY:", 16)) CountItem(session);
  if (s.contest.ownIsItalian) {
    if (HasKey(line, "SEZIONE OLM:", 14)) {
      s.contest.sectionText = WithoutLeadingBlanks(value);
      CountItem(session);
    }
  } else {
    CountItem(session);  // no section to restore: every header line counts instead
  }
  if (HasKey(line, "NAME:", 6)) {
    s.contest.operatorName = WithoutLeadingBlanks(value);
    CountItem(session);
  }
  if (HasKey(line, "E-MAIL:", 8)) {
    s.contest.emailAddress = WithoutLeadingBlanks(value);
    CountItem(session);
  }
  if (HasKey(line, "ADDRESS:", 9) && addressLinesFilled < 3) {
    s.contest.addressLines[static_cast<std::size_t>(addressLinesFilled++)] =
        WithoutLeadingBlanks(value);
    if (s.contest.restoredItemCount < 9) CountItem(session);
  }
  return true;
}

void ShowLogNotFound(Session& session) {
  Crt& crt = session.crt;
  Keyboard& keys = session.platform.keyboard;
  OpenPane(crt, 14, 10, 50, 12, kBlue, kLightRed);
  crt.WriteLine(session.state.contest.ownCall.Str() + " log is not found. OK?");
  crt.TextColor(kLightGrey);
  crt.WriteLine("Any key to continue,");
  crt.Write("Alt+X to EXIT!");
  // As it says: any key but Alt+X goes on.
  if (keys.ReadKey() == 0 && keys.ReadKey() == key::kAltX) {
    ResetScreen(crt);
    EndProgram(0);
  }
  crt.Window(14, 10, 50, 12);
  crt.ClrScr();
}

// The same bookkeeping as a contact logged live, without the rate and the
// mistakes list, into the working log being written.
void ReplayContact(Session& session, const ReadQso& q, TextWriter& log) {
  auto& s = session.state;
  s.contest.band = q.band;
  s.contest.mode = FromNumber<Mode>(q.mode);
  s.contest.contestDate = q.date;
  ApplyDateChange(session.state.counters, s.contest.contestDate);
  s.entry.hourText = std::string_view(q.time).substr(0, 2);
  s.entry.minuteText = std::string_view(q.time).substr(std::min<std::size_t>(2, q.time.Length()));
  AddBandTime(session.state.counters, q.time, s.contest.band);
  s.counters.sentExchange = q.sent;
  s.entry.callText = PadRight(q.call, 12);
  s.entry.exchangeText = q.received;
  std::string provinceKey = ProvinceKey(s.entry.exchangeText);
  s.entry.exchangeText = PadRight(ZeroFilledSerial(s.entry.exchangeText), 4);
  s.entry.isItalian = false;
  s.entry.entityIndex = 0;
  s.entry.bandModeSlot = DupeSlot(s.contest.band, Number(s.contest.mode));
  QsoFields fields = ScoreEntry(session, provinceKey, PadRight(s.counters.sentExchange, 4));
  fields.kilohertz = q.kilohertz;
  StoreCompactQso(session.qsos, session.platform.memory, fields);
  log.WriteLine(FormatQsoLine(session.state.contest, fields));
}

// Keys typed while the log is read are dropped, looked for a few times a
// second rather than at every line.
class KeyDrain {
 public:
  explicit KeyDrain(Session& session)
      : keys_(session.platform.keyboard), clock_(session.platform.clock) {}

  void Now() {
    while (keys_.KeyPressed())
      if (keys_.ReadKey() == 0) keys_.ReadKey();
    next_ = clock_.MonotonicMs() + kIntervalMs;
  }
  // Whether the next look is due; the screen is shown at the look.
  bool Due() const { return clock_.MonotonicMs() >= next_; }

 private:
  static constexpr std::int64_t kIntervalMs = 50;
  Keyboard& keys_;
  Clock& clock_;
  std::int64_t next_ = 0;
};

// The count of contacts read so far, when it has changed since `shown`.
void ShowCount(Crt& crt, int count, int& shown) {
  if (count == shown) return;
  crt.WriteLine(RightAligned(count, 4));
  shown = count;
}

// What the earlier log held besides its contacts: the lines that look like
// contacts but cannot be read, and the other lines the new log would lose.
struct LoadResult {
  std::vector<std::string> unreadLines;
  std::size_t unreadContacts = 0;
};

// Before the score table the exit appends, a line the new log holds nothing
// of: not a contact, not blank, not a header line written anew.
bool LostInTheRewrite(std::string_view line, bool inTheScoreTable) {
  if (inTheScoreTable || line.find_first_not_of(' ') == std::string_view::npos) return false;
  return !WrittenAnewInTheHeader(line);
}

// Reads every line of the earlier log: each is copied to the backup, each
// contact is replayed into the new log.
LoadResult LoadLog(Session& session, TextReader& earlier, TextWriter& backup, TextWriter& log) {
  auto& s = session.state;
  Crt& crt = session.crt;
  OpenPane(crt, 4, 19, 31, 19, kBlue, kLightGrey);
  crt.Write("QSO: ");
  crt.TextColor(kWhite);
  crt.Write("Reading log:    0 QSOs");
  crt.Window(21, 19, 25, 20);
  s.entry.lastSentNumber = s.counters.sentExchange;
  s.counters.sentExchange = "";
  LoadResult result;
  KeyDrain keys(session);
  int shown = 0;
  std::string line;
  bool inTheScoreTable = false;
  while (earlier.ReadLine(line)) {
    backup.WriteLine(line);
    if (int tags = ContactTags(line); tags > 0) {
      std::optional<ReadQso> qso;
      if (tags == 1)
        qso = ReadQsoLine(std::string_view(line).substr(0, kQsoLineReadWidth), earlier.LineEnded());
      if (qso) {
        ReplayContact(session, *qso, log);
      } else {
        result.unreadLines.push_back(line);
        ++result.unreadContacts;
      }
    } else {
      // The exit writes the score table anew; contacts logged after it still count.
      if (line.starts_with(kEndOfLog)) inTheScoreTable = true;
      if (LostInTheRewrite(line, inTheScoreTable)) result.unreadLines.push_back(line);
    }
    // The count is written where the operator can see it: before each look
    // at the keys, which shows the screen, and at the end.
    if (keys.Due()) {
      ShowCount(crt, session.qsos.QsoCount(), shown);
      keys.Now();
    }
  }
  ShowCount(crt, session.qsos.QsoCount(), shown);
  keys.Now();
  if (!s.entry.callText.Empty())
    s.entry.lastCall = s.entry.callText.View().substr(0, s.entry.callText.View().find(' '));
  if (s.counters.sentExchange.Empty()) {
    s.counters.sentExchange = s.entry.lastSentNumber;
  } else {
    s.counters.sentExchange =
        s.counters.sentExchange.View().substr(0, s.counters.sentExchange.View().find(' '));
    s.entry.lastSentNumber = s.counters.sentExchange;
    if (s.counters.sentExchange[0] >= '0' && s.counters.sentExchange[0] <= '9') {
      std::string digits;
      for (char c : s.counters.sentExchange.View())
        if (c >= '0' && c <= '9') digits.push_back(c);
      long long next = ReadNumber(digits) + (session.qsos.QsoCount() > 0 ? 1 : 0);
      s.counters.sentNumber = static_cast<std::uint16_t>(next > 9999 ? 9999 : next);
      s.counters.sentExchange = ZeroPadded(s.counters.sentNumber, 3);
    }
  }
  if (!s.entry.hourText.Empty()) {
    s.entry.previousHour = s.entry.hourText;
  } else if (s.contest.loggingMode == LoggingMode::WRITELOG) {
    s.entry.previousHour = "20";
  }
  s.entry.previousMinute =
      s.entry.minuteText.Empty() ? std::string_view("00") : s.entry.minuteText.View();
  return result;
}

// The log being kept, as the operator is told of it.
std::string KeptLogShown(const Session& session) {
  const auto& contest = session.state.contest;
  return contest.ownCall.Str() +
         (contest.loggingMode == LoggingMode::CW_PLAY ? " practice log" : " log");
}

// The load's result on row 19, in a window that holds the whole text, so its
// last character does not scroll it away.
void ShowLoaded(Session& session) {
  std::string text = std::to_string(session.qsos.QsoCount()) + " QSOs in " + KeptLogShown(session);
  OpenPane(session.crt, 9, 19, std::max(31, 9 + static_cast<int>(text.size())), 19, kBlue, kWhite);
  session.crt.Write(text);
}

std::string UnreadLinesName(const Session& session) {
  return LogFilesBase(session.state.contest) + ".bad";
}

// Kept beside the log before the log is written without them; added to, so
// what an earlier start kept stays. The lines may hold contacts, so a link in
// the file's place ends the program before the log is touched.
void KeepUnreadLines(Session& session, const std::vector<std::string>& lines) {
  Files& files = session.platform.files;
  std::string name = UnreadLinesName(session);
  auto kept = files.Append(name, LinkUse::kRefuse);
  if (!kept) kept = CreateOrFail(files, name);
  for (const auto& line : lines) kept->WriteLine(line);
  kept->Close();
}

// Under the sent number asked next, left of the about panel.
void ShowUnreadLines(Session& session, std::size_t count) {
  std::string text = std::to_string(count) + (count == 1 ? " line" : " lines") + " not read: see " +
                     UnreadLinesName(session);
  OpenPane(session.crt, 4, 21, 4 + static_cast<int>(text.size()), 21, kBlue, kLightRed);
  session.crt.Write(text);
}

// Nothing could be read of a log that seems to hold contacts: it is left as
// it is, with its backup, for the operator to look at, and the program ends.
[[noreturn]] void RefuseUnreadableLog(Session& session) {
  Crt& crt = session.crt;
  OpenPane(crt, 13, 9, 56, 14, kRed, kWhite);
  crt.Window(15, 10, 55, 13);
  crt.WriteLine("No contact can be read from " + WorkingLogName(session.state.contest) + ",");
  crt.WriteLine("though it has lines that look like some.");
  crt.WriteLine("The log and its backup are left as they");
  crt.Write("are. Any key to exit.");
  if (session.platform.keyboard.ReadKey() == 0) session.platform.keyboard.ReadKey();
  ResetScreen(crt);
  EndProgram(1);
}

}  // namespace

void ReadLogHeader(Session& session) {
  Files& files = session.platform.files;
  auto& contest = session.state.contest;
  const std::string contestLog = ContestLogName(contest);
  // Taken for a missing log, it would be replaced by a new one.
  if (std::string what = files.NotAFile(contestLog); !what.empty())
    throw FatalIoError(contestLog,
                       NotAFileText(contestLog, what) + ": the log can be neither read nor kept");
  // Nor is a link that leads nowhere a missing log: no new one is made
  // through it.
  if (std::string why = files.LinkRefusal(contestLog, LinkUse::kFollow); !why.empty())
    throw FatalIoError(contestLog, why);
  files.ClearAttributes(contestLog);
  auto contestReader = files.OpenRead(contestLog);
  // This call's log alone: one found on an earlier visit of the call screen
  // belongs to the call typed then.
  contest.logFound = contestReader != nullptr;
  // The set-up of the last run is in the header of the log it kept: after
  // practice, the practice log's, as practice never writes the contest log.
  auto practiceReader = files.OpenRead(PracticeLogName(contest));
  const bool practiceLast = contest.loggingMode == LoggingMode::CW_PLAY && practiceReader;
  auto reader = std::move(practiceLast || !contestReader ? practiceReader : contestReader);
  if (!reader) {
    contest.logBaseName = "";  // the new log is named after the call
    ShowLogNotFound(session);
    return;
  }
  // The log goes on under its own name, whatever call its header names.
  contest.logBaseName = LogBaseName(contest);
  int addressLinesFilled = 0;
  std::string line;
  while (reader->ReadLine(line)) {
    std::string_view head = std::string_view(line).substr(0, kQsoLineReadWidth);
    if (ContactTags(head) > 0) break;
    if (!TakeHeaderLine(session, head, addressLinesFilled)) break;
  }
}

void LoadWorkingLog(Session& session) {
  auto& s = session.state;
  WorkingLogRewrite rewrite(session.platform.files, session.state.contest);
  // The practice log is not looked for at the call screen: when missing, it
  // is simply new.
  const bool practice = s.contest.loggingMode == LoggingMode::CW_PLAY;
  const bool found = practice ? rewrite.Earlier() != nullptr : s.contest.logFound;
  if (found && rewrite.Earlier() == nullptr)
    throw FatalIoError(ENOENT,
                       WorkingLogName(session.state.contest));  // read at the call screen, gone now
  WriteLogHeader(session.state.contest, rewrite.Log());
  if (!found) {
    OpenPane(session.crt, 4, 19, 44, 19, kBlue, kLightGrey);
    session.crt.Write("QSO: 0 QSOs in " + KeptLogShown(session));
    rewrite.Commit();
    return;
  }
  LoadResult loaded = LoadLog(session, *rewrite.Earlier(), *rewrite.Backup(), rewrite.Log());
  std::size_t unread = loaded.unreadLines.size();
  // Rotating such a log away would leave its only copy in the backup, which
  // the next start replaces.
  if (loaded.unreadContacts > 0 && session.qsos.QsoCount() == 0) RefuseUnreadableLog(session);
  if (unread > 0) KeepUnreadLines(session, loaded.unreadLines);
  rewrite.Commit();
  ShowLoaded(session);
  if (unread > 0) ShowUnreadLines(session, unread);
}

}  // namespace olm
