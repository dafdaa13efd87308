/*
 * Lets the operator type a contact's hour and minute, with the previous contact's hour offered
 * first. EditTime runs EditField over and over, once for each stay in a field, until a reaction
 * ends the entry. Extended keys go to CommandKey and the rest to TypeKey, which looks in the
 * field's own table before it takes a digit. Handlers work on one shared TimeEntry: changing its
 * field moves the cursor to the other field, while LEAVE or REFRESH ends the entry. The texts
 * themselves stay in the session's entry line.
 */
#include "app/time_entry.h"

#include <string>

#include "app/corrections.h"
#include "app/exit.h"
#include "app/session_parts.h"
#include "base/entry_line.h"
#include "base/key_binding.h"
#include "base/reaction.h"
#include "base/text.h"
#include "clock/contest_date.h"
#include "console/pc_keys.h"
#include "panes/band_and_mode.h"
#include "panes/help_window.h"
#include "panes/right_column.h"
#include "platform/keyboard.h"
#include "screen/sound.h"

namespace olm {

namespace {

enum class Field { kHour, kMinute };

// The cursor counts from 1 and may stand one past the last character, where the next digit goes.
// EditField sets it anew on entering a field, so a handler that changes the field need not.
struct TimeEntry {
  Session& session;
  Field field = Field::kMinute;
  std::size_t cursor = 1;

  FixedText<4>& Text() {
    return field == Field::kHour ? session.state.entry.hourText : session.state.entry.minuteText;
  }
};

// A key of the time fields and what it does: the reaction says whether the
// time is complete (LEAVE) or the screen is to be drawn anew (REFRESH).
using TimeBinding = Binding<TimeEntry>;

bool IsDigit(std::uint8_t k) {
  return k >= '0' && k <= '9';
}

void RejectKey(Platform& platform) {
  Beep(platform, 770, 50);
}

void WriteHour(Crt& crt, const EntryLine& entry) {
  SelectEntryWindow(crt, kHourWindow);
  // Padded to two columns so that a digit just erased is also wiped from the screen.
  crt.Write(PadRight(entry.hourText, 2));
}

void WriteMinute(Crt& crt, const EntryLine& entry) {
  SelectEntryWindow(crt, kMinuteWindow);
  crt.Write(PadRight(entry.minuteText, 2));
}

// A typed minute earlier than the previous contact's within the same hour
// means the hour has passed.
void CheckHour(Platform& platform, EntryLine& entry) {
  if (!ParseNumber(entry.previousMinute)) return;  // no contact before: nothing has passed
  // Compared as text, which orders like numbers because both minutes have two digits. After 14:58
  // a typed 03 makes the hour 15; an equal minute leaves it alone.
  if (entry.minuteText < entry.previousMinute.View() &&
      entry.hourText == entry.previousHour.View()) {
    // 23 wraps to 00, which EditTime then takes as a change of date.
    entry.hourText = ZeroPadded((ReadNumber(entry.hourText) + 1) % 24, 2);
    WriteHour(platform.crt, entry);
    PlayAlert(platform, false);
  }
}

// The extended keys both time fields take.
Reaction EditLogKey(TimeEntry& t, key::PcKey) {
  if (t.session.qsos.QsoCount() == 0) return Reaction::NONE;
  OpenLogEditor(t.session);
  // REFRESH also ends the time entry, as the editor has covered the screen.
  return Reaction::REFRESH;
}

constexpr CheckPaneGeometry kTimeColumn{2, 37, 19};

constexpr TimeBinding kCommandKeys[] = {
    {Extended(key::kAltE), EditLogKey},
    {Extended(key::kAltP),
     [](TimeEntry& t, key::PcKey) {
       ToggleProvincesPane(t.session.crt, t.session.state.display, CallCheckOf(t.session),
                           {t.session.state.contest, t.session.score, t.session.provinces},
                           kTimeColumn, {16, 9, 5});
       return Reaction::NONE;
     }},
    {Extended(key::kAltH),
     [](TimeEntry& t, key::PcKey) {
       ToggleHelp(t.session.crt, t.session.state.display, CallCheckOf(t.session),
                  t.field == Field::kHour ? kTimeColumn : kAfterHelp);
       return Reaction::NONE;
     }},
    {Extended(key::kAltX),
     [](TimeEntry& t, key::PcKey) {
       ConfirmExit(t.session);
       return Reaction::NONE;
     }},
    {Extended(key::kPgUp),
     [](TimeEntry& t, key::PcKey) {
       PageHelp(t.session.crt, t.session.state.display, false, 31);
       return Reaction::NONE;
     }},
    {Extended(key::kPgDn),
     [](TimeEntry& t, key::PcKey) {
       PageHelp(t.session.crt, t.session.state.display, true, 31);
       return Reaction::NONE;
     }},
    {Extended(key::kLeft),
     [](TimeEntry& t, key::PcKey) {
       // From the first minute position the cursor goes back to the hour, landing after its last
       // digit; in the hour it stops there.
       if (t.cursor > 1) {
         --t.cursor;
       } else if (t.field == Field::kMinute) {
         t.field = Field::kHour;
       }
       return Reaction::NONE;
     }},
    {Extended(key::kRight),
     [](TimeEntry& t, key::PcKey) {
       // Stops one past the last digit and, unlike Left, never changes the field.
       if (t.cursor <= t.Text().Length()) ++t.cursor;
       return Reaction::NONE;
     }},
    {Extended(key::kDel),
     [](TimeEntry& t, key::PcKey) {
       t.Text().Erase(t.cursor);
       return Reaction::NONE;
     }},
};

Reaction CommandKey(TimeEntry& t, key::PcKey k) {
  // The table comes first; only an extended key it lacks is tried as a band or mode key, and one
  // that acts ends the entry with REFRESH.
  if (const TimeBinding* b = Find(kCommandKeys, t, k)) return b->run(t, k);
  return BandOrModeKey(BandModePanesOf(t.session), k.code, true) != BandModeKey::NONE
             ? Reaction::REFRESH
             : Reaction::NONE;
}

Reaction ClearField(TimeEntry& t, key::PcKey) {
  t.Text() = "";
  // The digit handlers insert at the cursor, so it must go back to the start with the text gone.
  t.cursor = 1;
  return Reaction::NONE;
}

// The hour, once its two digits stand: on to the minute.
Reaction HourDone(TimeEntry& t, key::PcKey) {
  auto& hour = t.session.state.entry.hourText;
  // An empty hour holds the cursor here; there is no falling back on the previous one as with the
  // minute.
  if (hour.Empty()) return Reaction::NONE;
  // "7" becomes "07", since later tests compare the hour as two-character text.
  if (hour.Length() == 1) hour = "0" + hour.Str();
  WriteHour(t.session.crt, t.session.state.entry);
  t.field = Field::kMinute;
  return Reaction::NONE;
}

// The minute as it will be logged; the time is complete.
Reaction MinuteDone(TimeEntry& t, key::PcKey) {
  auto& s = t.session.state;
  auto& minute = s.entry.minuteText;
  // Enter on an empty minute repeats the previous contact's, which CheckHour finds equal and so
  // keeps the hour.
  if (minute.Empty()) minute = s.entry.previousMinute;
  // Must come before CheckHour: as text "7" sorts after "58", but "07" before it.
  if (minute.Length() == 1) minute = "0" + minute.Str();
  WriteMinute(t.session.crt, s.entry);
  CheckHour(t.session.platform, s.entry);
  return Reaction::LEAVE;
}

constexpr TimeBinding kHourKeys[] = {
    {Plain(key::kBackspace),
     [](TimeEntry& t, key::PcKey) {
       // The cursor steps left first, then the character now under it goes.
       if (t.cursor > 1) t.Text().Erase(--t.cursor);
       return Reaction::NONE;
     }},
    {Plain(key::kTab), HourDone},
    {Plain(' '), HourDone},
    {Plain(key::kEnter), HourDone},
    {Plain(key::kEsc), ClearField},
};

constexpr TimeBinding kMinuteKeys[] = {
    {Plain(key::kBackspace),
     [](TimeEntry& t, key::PcKey) {
       if (t.cursor > 1) {
         t.Text().Erase(--t.cursor);
       } else {
         // At the start of the minute Backspace goes back to the hour and erases nothing there.
         t.field = Field::kHour;
       }
       return Reaction::NONE;
     }},
    {Plain(key::kTab), MinuteDone},
    {Plain(' '), MinuteDone},
    {Plain(key::kEnter), MinuteDone},
    {Plain(key::kEsc), ClearField},
};

// An hour of 00..23: the first digit 0..2, the second up to 3 after a 2.
Reaction HourDigit(TimeEntry& t, char k) {
  auto& hour = t.session.state.entry.hourText;
  if (hour.Length() >= 2) return Reaction::NONE;
  if (t.cursor == 1) {
    if (k > '2') return Reaction::NONE;
    hour.Insert(1, k);
    t.cursor = 2;
  } else if (t.cursor == 2) {
    // The text is indexed from 0 here, while the cursor and Insert count from 1.
    char first = hour[0];
    // After a 2 a 4 is ignored and the cursor waits for another digit; after 0 or 1 any digit
    // passes.
    if (k > '3' && first != '0' && first != '1') return Reaction::NONE;
    hour.Insert(2, k);
    WriteHour(t.session.crt, t.session.state.entry);
    // The second digit moves on without Enter.
    t.field = Field::kMinute;
  }
  return Reaction::NONE;
}

// Two digits at most; the second completes the time.
Reaction MinuteDigit(TimeEntry& t, char k) {
  auto& minute = t.session.state.entry.minuteText;
  if (t.cursor > 2 || minute.Length() >= 2) return Reaction::NONE;
  minute.Insert(t.cursor, k);
  // Tests the position the digit went to, then advances. With "5" standing and the cursor moved
  // left, typing 4 gives "45" but does not complete the time; Enter is still needed.
  if (t.cursor++ != 2) return Reaction::NONE;
  WriteMinute(t.session.crt, t.session.state.entry);
  CheckHour(t.session.platform, t.session.state.entry);
  return Reaction::LEAVE;
}

template <std::size_t N>
Reaction TypeKey(TimeEntry& t, std::uint8_t code, const TimeBinding (&keys)[N],
                 Reaction (*digit)(TimeEntry&, char)) {
  if (const TimeBinding* b = Find(keys, t, Plain(code))) return b->run(t, Plain(code));
  if (IsDigit(code)) return digit(t, static_cast<char>(code));
  // Letters and other codes from ':' up beep; unbound codes below the digits, such as '-', are
  // ignored silently.
  if (code >= ':') RejectKey(t.session.platform);
  return Reaction::NONE;
}

// The keys of one field until the cursor leaves it, the time is complete or
// the screen is to be drawn anew.
Reaction EditField(TimeEntry& t) {
  Session& session = t.session;
  // A copy, so that the loop notices when a handler changes t.field.
  const Field field = t.field;
  t.cursor = t.Text().Length() + 1;
  while (t.field == field) {
    if (field == Field::kHour) {
      WriteHour(session.crt, session.state.entry);
    } else {
      WriteMinute(session.crt, session.state.entry);
    }
    // Follows the write, which selects the field's window and moves the cursor within it.
    session.crt.GotoXY(static_cast<int>(t.cursor), 1);
    key::PcKey k = ReadPcKey(session.platform.keyboard);
    Reaction reaction = k.extended ? CommandKey(t, k)
                        : field == Field::kHour
                            ? TypeKey(t, key::UpperCase(k.code), kHourKeys, HourDigit)
                            : TypeKey(t, key::UpperCase(k.code), kMinuteKeys, MinuteDigit);
    if (Has(reaction, Reaction::LEAVE | Reaction::REFRESH)) return reaction;
  }
  // NONE means that only the field changed; EditTime calls again for the other one.
  return Reaction::NONE;
}

}  // namespace

Reaction EditTime(Session& session) {
  auto& s = session.state;
  s.entry.hourText = s.entry.previousHour;
  WriteHour(session.crt, s.entry);
  TimeEntry t{session};
  // Before the first contact there is no hour to offer ("??"): it is typed first.
  if (!ParseNumber(s.entry.hourText)) {
    s.entry.hourText = "";
    t.field = Field::kHour;
  }
  Reaction reaction = Reaction::NONE;
  while (!Has(reaction, Reaction::LEAVE | Reaction::REFRESH)) reaction = EditField(t);
  // Hour 00 after a different hour means midnight has passed, so the date is asked for: after
  // 23:50 a typed 05 gets here with the hour already advanced to 00.
  if (s.entry.hourText == "00" && s.entry.previousHour != "00")
    EditContestDate(session.platform, session.state.display.scheme, session.state.contest);
  // A completed time is reported as NONE; LEAVE is only used inside this entry.
  return Has(reaction, Reaction::REFRESH) ? Reaction::REFRESH : Reaction::NONE;
}

}  // namespace olm
