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
#include "entry/band_time.h"
#include "entry/log_qso.h"
#include "logfile/log_replacement.h"
#include "logfile/qso_line_reader.h"
#include "logfile/working_log.h"
#include "platform/program_end.h"
#include "refdata/dxcc.h"
#include "scoring/exchange_rules.h"
#include "scoring/worked_table.h"
#include "screen/colours.h"
#include "screen/key_wait.h"
#include "screen/pane.h"

namespace olm {

namespace {

void CountItem(ContestSettings& contest) {
  if (contest.restoredItemCount < 255) ++contest.restoredItemCount;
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
bool TakeHeaderLine(ContestSettings& contest, std::string_view line, int& addressLinesFilled) {
  std::size_t colon = line.find(':');
  std::string_view value = colon == std::string_view::npos ? "" : line.substr(colon + 1);
  if (HasKey(line, "CALLSIGN:", 12)) {
    std::string call;
    for (char c : value)
      if (c != ' ') call.push_back(c);
    // A call the CALLSIGN screen would refuse is not taken.
    if (auto restored = AsCallSign(call.substr(0, kLongestCall))) contest.ownCall = *restored;
    if (call.size() > kLongestCall) {
      contest.restoredItemCount = 0;
      return false;
    }
  }
  if (HasKey(line, "CATEGORY:", 16)) CountItem(contest);
  if (HasKey(line, "CATEGORY-ASSISTED:", 18))
    contest.assisted = WithoutLeadingBlanks(value).starts_with("ASSISTED");
  if (contest.ownIsItalian) {
    if (HasKey(line, "SEZIONE OLM:", 14)) {
      contest.sectionText = WithoutLeadingBlanks(value);
      CountItem(contest);
    }
  } else {
    CountItem(contest);  // no section to restore: every header line counts instead
  }
  if (HasKey(line, "NAME:", 6)) {
    contest.operatorName = WithoutLeadingBlanks(value);
    CountItem(contest);
  }
  if (HasKey(line, "E-MAIL:", 8)) {
    contest.emailAddress = WithoutLeadingBlanks(value);
    CountItem(contest);
  }
  if (HasKey(line, "ADDRESS:", 9) && addressLinesFilled < 3) {
    contest.addressLines[static_cast<std::size_t>(addressLinesFilled++)] =
        WithoutLeadingBlanks(value);
    if (contest.restoredItemCount < 9) CountItem(contest);
  }
  return true;
}

void ShowLogNotFound(Crt& crt, Keyboard& keys, const ContestSettings& contest) {
  OpenPane(crt, 14, 10, 50, 12, kBlue, kLightRed);
  crt.WriteLine(contest.ownCall.Str() + " log is not found. OK?");
  crt.TextColor(kLightGrey);
  crt.WriteLine("Any key to continue,");
  crt.Write("Alt+X to EXIT!");
  // As it says: any key but Alt+X goes on.
  KeyUnlessExit(crt, keys);
  crt.Window(14, 10, 50, 12);
  crt.ClrScr();
}

// The same bookkeeping as a contact logged live, without the rate and the
// mistakes list, into the working log being written. Only the counters of
// the operating time follow it; the entry line and the set-up do not.
void ReplayContact(const StationLog& station, Counters& counters, const ReadQso& q,
                   TextWriter& log) {
  ApplyDateChange(counters, q.date);
  AddBandTime(counters, q.time, q.band);
  QsoFields fields;
  fields.band = q.band;
  fields.mode = q.mode;
  fields.date = q.date;
  fields.hour = std::string_view(q.time).substr(0, 2);
  fields.minute = std::string_view(q.time).substr(std::min<std::size_t>(2, q.time.Length()));
  fields.sent = PadRight(q.sent, 4);
  fields.call = PadRight(q.call, 12);
  fields.received = PadRight(ZeroFilledSerial(q.received), 4);
  fields.kilohertz = q.kilohertz;
  ScoreAndAdd(station, fields, DupePoints::kNotScored);
  AppendContact(station, log, fields);
}

// The log's last contact sets where the operator goes on: its band, mode and
// date, its time for the next one typed, its call and sent exchange as the
// last ones.
void GoOnFromLastContact(ContestSettings& contest, EntryLine& entry, Counters& counters,
                         const ReadQso& q) {
  contest.band = q.band;
  contest.mode = FromNumber<Mode>(q.mode);
  contest.contestDate = q.date;
  entry.hourText = std::string_view(q.time).substr(0, 2);
  entry.minuteText = std::string_view(q.time).substr(std::min<std::size_t>(2, q.time.Length()));
  entry.lastCall = q.call.View().substr(0, q.call.View().find(' '));
  counters.sentExchange = q.sent;
}

// Keys typed while the log is read are dropped, looked for a few times a
// second rather than at every line.
class KeyDrain {
 public:
  KeyDrain(Keyboard& keys, Clock& clock) : keys_(keys), clock_(clock) {}

  void Now() {
    DropTypedKeys(keys_);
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
LoadResult LoadLog(const LogLoad& load, TextReader& earlier, TextWriter& backup, TextWriter& log) {
  const StationLog& station = load.station;
  ContestSettings& contest = load.contest;
  EntryLine& entry = load.entry;
  Counters& counters = load.counters;
  Crt& crt = load.platform.crt;
  OpenPane(crt, 4, 19, 31, 19, kBlue, kLightGrey);
  crt.Write("QSO: ");
  crt.TextColor(kWhite);
  crt.Write("Reading log:    0 QSOs");
  crt.Window(21, 19, 25, 20);
  entry.lastSentNumber = counters.sentExchange;
  counters.sentExchange = "";
  LoadResult result;
  KeyDrain keys(load.platform.keyboard, load.platform.clock);
  int shown = 0;
  std::string line;
  bool inTheScoreTable = false;
  std::optional<ReadQso> last;
  while (earlier.ReadLine(line)) {
    backup.WriteLine(line);
    if (int tags = ContactTags(line); tags > 0) {
      std::optional<ReadQso> qso;
      if (tags == 1)
        qso = ReadQsoLine(std::string_view(line).substr(0, kQsoLineReadWidth), earlier.LineEnded());
      if (qso) {
        ReplayContact(station, counters, *qso, log);
        last = qso;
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
      ShowCount(crt, station.contacts.QsoCount(), shown);
      keys.Now();
    }
  }
  ShowCount(crt, station.contacts.QsoCount(), shown);
  keys.Now();
  if (last) GoOnFromLastContact(contest, entry, counters, *last);
  if (counters.sentExchange.Empty()) {
    counters.sentExchange = entry.lastSentNumber;
  } else {
    counters.sentExchange =
        counters.sentExchange.View().substr(0, counters.sentExchange.View().find(' '));
    entry.lastSentNumber = counters.sentExchange;
    if (counters.sentExchange[0] >= '0' && counters.sentExchange[0] <= '9') {
      std::string digits;
      for (char c : counters.sentExchange.View())
        if (c >= '0' && c <= '9') digits.push_back(c);
      long long next = ReadNumber(digits) + (station.contacts.QsoCount() > 0 ? 1 : 0);
      counters.sentNumber = static_cast<std::uint16_t>(next > 9999 ? 9999 : next);
      counters.sentExchange = ZeroPadded(counters.sentNumber, 3);
    }
  }
  if (!entry.hourText.Empty()) {
    entry.previousHour = entry.hourText;
  } else if (contest.loggingMode == LoggingMode::WRITELOG) {
    entry.previousHour = "20";
  }
  entry.previousMinute =
      entry.minuteText.Empty() ? std::string_view("00") : entry.minuteText.View();
  return result;
}

// The log being kept, as the operator is told of it.
std::string KeptLogShown(const ContestSettings& contest) {
  return contest.ownCall.Str() +
         (contest.loggingMode == LoggingMode::CW_PLAY ? " practice log" : " log");
}

// The load's result on row 19, in a window that holds the whole text, so its
// last character does not scroll it away.
void ShowLoaded(Crt& crt, const ContestSettings& contest, int count) {
  std::string text = std::to_string(count) + " QSOs in " + KeptLogShown(contest);
  OpenPane(crt, 9, 19, std::max(31, 9 + static_cast<int>(text.size())), 19, kBlue, kWhite);
  crt.Write(text);
}

std::string UnreadLinesName(const ContestSettings& contest) {
  return LogFilesBase(contest) + ".bad";
}

// Kept beside the log before the log is written without them; added to, so
// what an earlier start kept stays. The lines may hold contacts, so a link in
// the file's place ends the program before the log is touched.
void KeepUnreadLines(Files& files, const ContestSettings& contest,
                     const std::vector<std::string>& lines) {
  std::string name = UnreadLinesName(contest);
  auto kept = files.Append(name, LinkUse::kRefuse);
  if (!kept) kept = CreateOrFail(files, name);
  for (const auto& line : lines) kept->WriteLine(line);
  kept->Close();
}

// Under the sent number asked next, left of the about panel.
void ShowUnreadLines(Crt& crt, const ContestSettings& contest, std::size_t count) {
  std::string text = std::to_string(count) + (count == 1 ? " line" : " lines") + " not read: see " +
                     UnreadLinesName(contest);
  OpenPane(crt, 4, 21, 4 + static_cast<int>(text.size()), 21, kBlue, kLightRed);
  crt.Write(text);
}

// Nothing could be read of a log that seems to hold contacts: it is left as
// it is, with its backup, for the operator to look at, and the program ends.
[[noreturn]] void RefuseUnreadableLog(Crt& crt, Keyboard& keys, const ContestSettings& contest) {
  OpenPane(crt, 13, 9, 56, 14, kRed, kWhite);
  crt.Window(15, 10, 55, 13);
  crt.WriteLine("No contact can be read from " + WorkingLogName(contest) + ",");
  crt.WriteLine("though it has lines that look like some.");
  crt.WriteLine("The log and its backup are left as they");
  crt.Write("are. Any key to exit.");
  WaitForAnyKey(keys);
  ResetScreen(crt);
  EndProgram(1);
}

}  // namespace

void ReadLogHeader(Platform& platform, ContestSettings& contest) {
  Files& files = platform.files;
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
  contest.assisted = false;  // until the header of this call's log says so
  if (!reader) {
    contest.logBaseName = "";  // the new log is named after the call
    ShowLogNotFound(platform.crt, platform.keyboard, contest);
    return;
  }
  // The log goes on under its own name, whatever call its header names.
  contest.logBaseName = LogBaseName(contest);
  int addressLinesFilled = 0;
  std::string line;
  while (reader->ReadLine(line)) {
    std::string_view head = std::string_view(line).substr(0, kQsoLineReadWidth);
    if (ContactTags(head) > 0) break;
    if (!TakeHeaderLine(contest, head, addressLinesFilled)) break;
  }
}

void LoadWorkingLog(const LogLoad& load) {
  Platform& platform = load.platform;
  const ContestSettings& contest = load.contest;
  const QsoStore& qsos = load.station.contacts;
  WorkingLogRewrite rewrite(platform.files, contest);
  // The practice log is not looked for at the call screen: when missing, it
  // is simply new.
  const bool practice = contest.loggingMode == LoggingMode::CW_PLAY;
  const bool found = practice ? rewrite.Earlier() != nullptr : contest.logFound;
  if (found && rewrite.Earlier() == nullptr)
    throw FatalIoError(ENOENT, WorkingLogName(contest));  // read at the call screen, gone now
  WriteLogHeader(contest, rewrite.Log());
  if (!found) {
    OpenPane(platform.crt, 4, 19, 44, 19, kBlue, kLightGrey);
    platform.crt.Write("QSO: 0 QSOs in " + KeptLogShown(contest));
    rewrite.Commit();
    return;
  }
  LoadResult loaded = LoadLog(load, *rewrite.Earlier(), *rewrite.Backup(), rewrite.Log());
  std::size_t unread = loaded.unreadLines.size();
  // Rotating such a log away would leave its only copy in the backup, which
  // the next start replaces.
  if (loaded.unreadContacts > 0 && qsos.QsoCount() == 0)
    RefuseUnreadableLog(platform.crt, platform.keyboard, contest);
  if (unread > 0) KeepUnreadLines(platform.files, contest, loaded.unreadLines);
  rewrite.Commit();
  ShowLoaded(platform.crt, contest, qsos.QsoCount());
  if (unread > 0) ShowUnreadLines(platform.crt, contest, unread);
}

}  // namespace olm
