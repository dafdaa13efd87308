#include "log/log_loader.h"

#include <array>
#include <cerrno>
#include <string>

#include "clock/contest_date.h"
#include "core/text.h"
#include "entry/band_time.h"
#include "entry/dupe_table.h"
#include "entry/log_qso.h"
#include "entry/scoring.h"
#include "log/log_rewrite.h"
#include "log/qso_store.h"
#include "log/working_log.h"
#include "platform/pc_keys.h"
#include "platform/program_end.h"
#include "refdata/dxcc.h"
#include "screen/toolkit/pane.h"
#include "setup/call_sign.h"

namespace olm {

namespace {

constexpr std::size_t kReadWidth = 95;  // a reader takes this much of a line

void CountItem(Logger& lg) {
  if (lg.state.restoredItemCount < 255) ++lg.state.restoredItemCount;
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
bool TakeHeaderLine(Logger& lg, std::string_view line, int& addressLinesFilled) {
  auto& s = lg.state;
  std::size_t colon = line.find(':');
  std::string_view value = colon == std::string_view::npos ? "" : line.substr(colon + 1);
  if (HasKey(line, "CALLSIGN:", 12)) {
    std::string call;
    for (char c : value)
      if (c != ' ') call.push_back(c);
    // A call the CALLSIGN screen would refuse is not taken.
    if (auto restored = AsCallSign(call.substr(0, kLongestCall))) s.ownCall = *restored;
    if (call.size() > kLongestCall) {
      s.restoredItemCount = 0;
      return false;
    }
  }
  if (HasKey(line, "CATEGORY:", 16)) CountItem(lg);
  if (s.ownIsItalian) {
    if (HasKey(line, "SEZIONE OLM:", 14)) {
      s.sectionText = WithoutLeadingBlanks(value);
      CountItem(lg);
    }
  } else {
    CountItem(lg);  // no section to restore: every header line counts instead
  }
  if (HasKey(line, "NAME:", 6)) {
    s.operatorName = WithoutLeadingBlanks(value);
    CountItem(lg);
  }
  if (HasKey(line, "E-MAIL:", 8)) {
    s.emailAddress = WithoutLeadingBlanks(value);
    CountItem(lg);
  }
  if (HasKey(line, "ADDRESS:", 9) && addressLinesFilled < 3) {
    s.addressLines[static_cast<std::size_t>(addressLinesFilled++)] = WithoutLeadingBlanks(value);
    if (s.restoredItemCount < 9) CountItem(lg);
  }
  return true;
}

void ShowLogNotFound(Logger& lg) {
  Crt& crt = lg.crt;
  Keyboard& keys = lg.platform.keyboard;
  OpenPane(crt, 14, 10, 50, 12, 1, 12);
  crt.WriteLine(lg.state.ownCall.Str() + " log is not found. OK?");
  crt.TextColor(7);
  crt.WriteLine("Any key to continue,");
  crt.Write("Alt+X to EXIT!");
  for (;;) {
    std::uint8_t k = keys.ReadKey();
    if (k == key::kEnter || k == key::kCtrlEnter || k == 'Y' || k == 'y') break;
    if (k == 0 && keys.ReadKey() == key::kAltX) {
      ResetScreen(crt);
      EndProgram(0);
    }
  }
  crt.Window(14, 10, 50, 12);
  crt.ClrScr();
}

// Drops the field at the front and the blanks and tabs after it.
void SkipField(std::string_view& rest) {
  std::size_t blank = rest.find(' ');
  rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank);
  std::size_t next = rest.find_first_not_of(" \t");
  rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
}

// The same bookkeeping as a contact logged live, without the rate and the
// mistakes list, into the working log being written.
void ReplayContact(Logger& lg, TextWriter& log) {
  auto& s = lg.state;
  s.callText = PadRight(s.callText, 12);
  std::string provinceKey = ProvinceKey(s.exchangeText);
  s.exchangeText = PadRight(ZeroFilledSerial(s.exchangeText), 4);
  s.isItalian = false;
  s.entityIndex = 0;
  s.bandModeSlot = static_cast<std::uint8_t>(s.band * 3 + s.mode + 9);
  QsoFields q = ScoreEntry(lg, provinceKey, PadRight(s.sentExchange, 4));
  StoreCompactQso(lg.qsos, lg.platform.memory, q);
  log.WriteLine(FormatQsoLine(lg, q));
}

void ParseQsoLine(Logger& lg, std::string_view line, TextWriter& log) {
  auto& s = lg.state;
  std::string_view rest = line.substr(std::min(line.find_first_not_of(' '), line.size()));
  SkipField(rest);
  s.band = static_cast<std::uint8_t>(BandFromText(rest.substr(0, 2)));
  SkipField(rest);
  s.mode = !rest.empty() && rest[0] == 'C' ? CW : !rest.empty() && rest[0] == 'R' ? RTTY : SSB;
  SkipField(rest);
  s.contestDate = rest.substr(0, 10);
  ApplyDateChange(lg, s.contestDate);
  SkipField(rest);
  std::string_view time = rest.substr(0, 4);
  s.hourText = time.substr(0, 2);
  s.minuteText = time.substr(std::min<std::size_t>(2, time.size()));
  AddBandTime(lg, time, s.band);
  SkipField(rest);
  SkipField(rest);
  SkipField(rest);
  s.sentExchange = rest.substr(0, 4);
  SkipField(rest);
  if (rest.size() >= 12) {
    s.callText = rest.substr(0, 12);
    SkipField(rest);
  }
  SkipField(rest);
  s.exchangeText = rest.substr(0, 4);
  ReplayContact(lg, log);
}

void DiscardPendingKey(Logger& lg) {
  Keyboard& keys = lg.platform.keyboard;
  if (keys.KeyPressed() && keys.ReadKey() == 0) keys.ReadKey();
}

// Reads every line of the earlier log: each is copied to the backup, each
// contact is replayed into the new log.
void LoadLog(Logger& lg, TextReader& earlier, TextWriter& backup, TextWriter& log) {
  auto& s = lg.state;
  Crt& crt = lg.crt;
  OpenPane(crt, 4, 19, 31, 19, 1, 7);
  crt.Write("QSO: ");
  crt.TextColor(15);
  crt.Write("Reading log:    0 QSOs");
  crt.Window(21, 19, 25, 20);
  s.lastSentNumber = s.sentExchange;
  s.sentExchange = "";
  std::string line;
  while (earlier.ReadLine(line)) {
    backup.WriteLine(line);
    std::string_view head = std::string_view(line).substr(0, kReadWidth);
    if (head.size() > 55 && head.starts_with("QSO:")) {
      ParseQsoLine(lg, head, log);
      crt.WriteLine(RightAligned(lg.qsos.QsoCount(), 4));
    }
    DiscardPendingKey(lg);
  }
  if (!s.callText.Empty()) s.lastCall = s.callText.View().substr(0, s.callText.View().find(' '));
  if (s.sentExchange.Empty()) {
    s.sentExchange = s.lastSentNumber;
  } else {
    s.sentExchange = s.sentExchange.View().substr(0, s.sentExchange.View().find(' '));
    s.lastSentNumber = s.sentExchange;
    if (s.sentExchange[0] >= '0' && s.sentExchange[0] <= '9') {
      std::string digits;
      for (char c : s.sentExchange.View())
        if (c >= '0' && c <= '9') digits.push_back(c);
      long long next = ReadNumber(digits) + (lg.qsos.QsoCount() > 0 ? 1 : 0);
      s.sentNumber = static_cast<std::uint16_t>(next > 9999 ? 9999 : next);
      s.sentExchange = ZeroPadded(s.sentNumber, 3);
    }
  }
  OpenPane(crt, 9, 19, 31, 19, 1, 15);
  crt.Write(std::to_string(lg.qsos.QsoCount()) + " QSOs in " + s.ownCall.Str() + " log");
  if (!s.hourText.Empty()) {
    s.previousHour = s.hourText;
  } else if (s.loggingMode == WRITELOG) {
    s.previousHour = "20";
  }
  s.previousMinute = s.minuteText.Empty() ? std::string_view("00") : s.minuteText.View();
}

}  // namespace

void ReadLogHeader(Logger& lg) {
  Files& files = lg.platform.files;
  std::string name = WorkingLogName(lg);
  files.ClearAttributes(name);
  auto reader = files.OpenRead(name);
  // This call's log alone: one found on an earlier visit of the call screen
  // belongs to the call typed then.
  lg.state.logFound = reader != nullptr;
  if (!reader) {
    lg.state.logBaseName = "";  // the new log is named after the call
    ShowLogNotFound(lg);
    return;
  }
  // The log goes on under its own name, whatever call its header names.
  lg.state.logBaseName = LogBaseName(lg);
  int addressLinesFilled = 0;
  std::string line;
  while (reader->ReadLine(line)) {
    std::string_view head = std::string_view(line).substr(0, kReadWidth);
    if (head.find("QSO:") != std::string_view::npos) break;
    if (!TakeHeaderLine(lg, head, addressLinesFilled)) break;
  }
}

void LoadWorkingLog(Logger& lg) {
  auto& s = lg.state;
  WorkingLogRewrite rewrite(lg);
  if (s.logFound && rewrite.Earlier() == nullptr)
    throw FatalIoError(ENOENT, WorkingLogName(lg));  // read at the call screen, gone now
  WriteLogHeader(lg, rewrite.Log());
  if (s.logFound) {
    LoadLog(lg, *rewrite.Earlier(), *rewrite.Backup(), rewrite.Log());
  } else {
    OpenPane(lg.crt, 4, 19, 44, 19, 1, 7);
    lg.crt.Write("QSO: 0 QSOs in " + s.ownCall.Str() + " log");
  }
  rewrite.Commit();
}

int BandFromText(std::string_view text) {
  struct Entry {
    std::string_view text;
    int band;
  };
  static constexpr std::array<Entry, 16> kTable = {{{"1.", 1},
                                                    {"16", 1},
                                                    {"18", 1},
                                                    {"3.", 2},
                                                    {"35", 2},
                                                    {"80", 2},
                                                    {"7", 3},
                                                    {"7.", 3},
                                                    {"70", 3},
                                                    {"40", 3},
                                                    {"14", 4},
                                                    {"20", 4},
                                                    {"21", 5},
                                                    {"15", 5},
                                                    {"28", 6},
                                                    {"10", 6}}};
  for (const auto& e : kTable)
    if (e.text == text) return e.band;
  return 1;
}

}  // namespace olm
