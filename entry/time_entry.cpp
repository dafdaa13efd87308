/*
 * Lets the operator type a contact's hour and minute key by key, until the minute is complete or a
 * command ends the entry. EditTime switches between HourField and MinuteField as the shared
 * TimeEntry says, and both read through NextKey, which passes extended keys to Command. The digits
 * live in the session's entry line, so they are still there when the entry ends early.
 */
#include "entry/time_entry.h"

#include <string>

#include "base/entry_line.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "console/pc_keys.h"
#include "panes/band_and_mode.h"
#include "panes/help_window.h"
#include "panes/right_column.h"
#include "screen/sound.h"

namespace olm {

namespace {

enum class Field { kHour, kMinute };

// The field loops test `field` and `result` before each key, so changing either one is how a key
// leaves a field. `cursor` counts from 1, and the text's length + 1 is the place after its last
// character.
struct TimeEntry {
  Session& session;
  const TimeFieldCommands& commands;
  Field field = Field::kMinute;
  bool minuteComplete = false;
  std::size_t cursor = 1;
  MainLoopResult result = MainLoopResult::STAY;
};

bool IsDigit(std::uint8_t k) {
  return k >= '0' && k <= '9';
}

void RejectKey(Session& session) {
  Beep(session.platform, 770, 50);
}

void WriteHour(Session& session) {
  SelectEntryWindow(session.crt, kHourWindow);
  session.crt.Write(PadRight(session.state.entry.hourText, 2));
}

void WriteMinute(Session& session) {
  SelectEntryWindow(session.crt, kMinuteWindow);
  session.crt.Write(PadRight(session.state.entry.minuteText, 2));
}

// A typed minute earlier than the previous contact's within the same hour
// means the hour has passed.
void CheckHour(Session& session) {
  auto& s = session.state;
  if (!ParseNumber(s.entry.previousMinute)) return;  // no contact before: nothing has passed
  // With two digits on both sides, text order is number order: 05 after 14:58 makes the hour 15,
  // and after 23:58 the modulo gives 00. Once advanced, the hour differs from the previous one, so
  // a second check does not advance it again.
  if (s.entry.minuteText < s.entry.previousMinute.View() &&
      s.entry.hourText == s.entry.previousHour.View()) {
    s.entry.hourText = ZeroPadded((ReadNumber(s.entry.hourText) + 1) % 24, 2);
    WriteHour(session);
    PlayAlert(session.platform, false);
  }
}

// The extended keys both time fields take.
void Command(TimeEntry& t, std::uint8_t scan) {
  Session& session = t.session;
  auto& s = session.state;
  FixedText<4>& text = t.field == Field::kHour ? s.entry.hourText : s.entry.minuteText;
  constexpr CheckPaneGeometry kTimeColumn{2, 37, 19};
  switch (scan) {
    case key::kAltE:
      if (session.qsos.QsoCount() > 0) {
        t.commands.editLog(session);
        t.result = MainLoopResult::REFRESH;
      }
      break;
    case key::kAltP:
      ToggleProvincesPane(session, kTimeColumn, {16, 9, 5});
      break;
    case key::kAltH:
      ToggleHelp(session, t.field == Field::kHour ? kTimeColumn : kAfterHelp);
      break;
    case key::kAltX:
      // The result remains STAY, so if this returns, typing goes on in the same field.
      t.commands.confirmExit(session);
      break;
    case key::kPgUp:
      PageHelp(session, false, 31);
      break;
    case key::kPgDn:
      PageHelp(session, true, 31);
      break;
    case key::kLeft:
      // From the first place of the minute the cursor moves into the hour; in the hour it stops
      // there.
      if (t.cursor > 1) {
        --t.cursor;
      } else if (t.field == Field::kMinute) {
        t.field = Field::kHour;
      }
      break;
    case key::kRight:
      // The cursor may stand one place past the last character, where the next digit is added.
      if (t.cursor <= text.Length()) ++t.cursor;
      break;
    case key::kDel:
      text.Erase(t.cursor);
      break;
    default:
      if (BandOrModeKey(session, scan, true) != BandModeKey::NONE)
        t.result = MainLoopResult::REFRESH;
      break;
  }
}

// Reads one key; returns it, or 0 when it was an extended key (handled).
std::uint8_t NextKey(TimeEntry& t) {
  Keyboard& keys = t.session.platform.keyboard;
  std::uint8_t k = key::UpperCase(keys.ReadKey());
  // An extended key arrives as 0 followed by its scan code. The second byte must be taken here, or
  // it would be read next as a typed character.
  if (k == 0) Command(t, keys.ReadKey());
  return k;
}

void MinuteField(TimeEntry& t) {
  Session& session = t.session;
  auto& s = session.state;
  auto& minute = s.entry.minuteText;
  t.cursor = minute.Length() + 1;
  while (t.result == MainLoopResult::STAY && t.field == Field::kMinute) {
    WriteMinute(session);
    session.crt.GotoXY(static_cast<int>(t.cursor), 1);
    std::uint8_t k = NextKey(t);
    // Command may have changed the field or the result, so the loop condition is tested again
    // before another key is read.
    if (k == 0) continue;
    if (k == key::kBackspace) {
      if (t.cursor > 1) {
        // The cursor steps back first: at 3 behind "45" it becomes 2 and the 5 goes.
        minute.Erase(--t.cursor);
      } else {
        t.field = Field::kHour;
      }
    } else if (k == key::kTab || k == ' ' || k == key::kEnter) {
      // An empty minute takes the previous contact's, and a single digit is padded, 7 becoming 07.
      // Both come before CheckHour, which compares the minutes as text.
      if (minute.Empty()) minute = s.entry.previousMinute;
      if (minute.Length() == 1) minute = "0" + minute.Str();
      WriteMinute(session);  // the minute as it will be logged
      CheckHour(session);
      t.minuteComplete = true;
      return;
    } else if (k == key::kEsc) {
      minute = "";
      t.cursor = 1;
    } else if (IsDigit(k)) {
      if (t.cursor > 2 || minute.Length() >= 2) continue;  // two digits at most
      minute.Insert(t.cursor, static_cast<char>(k));
      // Only a digit typed in the second place completes the minute without Enter. Typing 4 in
      // front of a lone 5 gives 45 with the cursor at 2, and the field waits for Enter.
      if (t.cursor++ == 2) {
        WriteMinute(session);
        CheckHour(session);
        t.minuteComplete = true;
        return;
      }
    } else if (k >= ':') {
      // Only characters above the digits beep; lower ones such as '-' or '/' are ignored silently.
      RejectKey(session);
    }
  }
}

void HourField(TimeEntry& t) {
  Session& session = t.session;
  auto& s = session.state;
  auto& hour = s.entry.hourText;
  t.cursor = hour.Length() + 1;
  while (t.result == MainLoopResult::STAY && t.field == Field::kHour) {
    WriteHour(session);
    session.crt.GotoXY(static_cast<int>(t.cursor), 1);
    std::uint8_t k = NextKey(t);
    if (k == 0) continue;
    if (k == key::kBackspace) {
      if (t.cursor > 1) hour.Erase(--t.cursor);
    } else if (k == key::kTab || k == ' ' || k == key::kEnter) {
      // Unlike the minute, an empty hour is not filled in: the field stays until a digit is typed.
      if (hour.Empty()) continue;
      if (hour.Length() == 1) hour = "0" + hour.Str();
      WriteHour(session);
      t.field = Field::kMinute;
    } else if (k == key::kEsc) {
      hour = "";
      t.cursor = 1;
    } else if (IsDigit(k)) {
      if (hour.Length() >= 2) continue;
      if (t.cursor == 1) {
        // No hour starts with 3 to 9, so such a digit is ignored.
        if (k > '2') continue;
        hour.Insert(1, static_cast<char>(k));
        t.cursor = 2;
      } else if (t.cursor == 2) {
        char first = hour[0];
        // After a 2 only 0 to 3 may follow: 23 is taken, the 4 of 24 is ignored, and 19 passes
        // because its first digit is 1.
        if (k > '3' && first != '0' && first != '1') continue;
        hour.Insert(2, static_cast<char>(k));
        WriteHour(session);
        // The second digit leads straight on to the minute, without Enter.
        t.field = Field::kMinute;
      }
    } else if (k >= ':') {
      RejectKey(session);
    }
  }
}

}  // namespace

MainLoopResult EditTime(Session& session, const TimeFieldCommands& commands) {
  auto& s = session.state;
  s.entry.hourText = s.entry.previousHour;
  WriteHour(session);
  TimeEntry t{session, commands};
  // Before the first contact there is no hour to offer ("??"): it is typed first.
  if (!ParseNumber(s.entry.hourText)) {
    s.entry.hourText = "";
    t.field = Field::kHour;
  }
  while (!t.minuteComplete && t.result == MainLoopResult::STAY) {
    if (t.field == Field::kMinute) {
      MinuteField(t);
    } else {
      HourField(t);
    }
  }
  // Hour 00 after a different hour means a new day, as from 23 to 00. A first contact at 00 gets
  // here too, since its previous hour is no number.
  if (s.entry.hourText == "00" && s.entry.previousHour != "00") EditContestDate(session);
  // Still STAY when the minute was completed; any other result means that a command ended the
  // entry.
  return t.result;
}

}  // namespace olm
