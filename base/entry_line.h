// The entry line: its record, the contact being typed, and where its parts
// stand, row 21 of the main screen, each part a window of its own. The entry
// cycle owns its rules; it is declared here because the entry's completeness
// and the mistakes list read it.
#pragma once

#include <cstdint>

#include "base/fixed_text.h"
#include "console/crt.h"

namespace olm {

// The entry line's two fields, where typing goes.
enum class EntryField : std::uint8_t { CALL = 1, EXCHANGE = 2 };

// The entry line: the contact being typed, where the cursor is, and what is
// known of the call typed.
struct EntryLine {
  FixedText<12> callText;
  FixedText<4> exchangeText;
  FixedText<4> exchangeDefault;
  FixedText<4> hourText, minuteText, secondText;
  FixedText<2> previousHour{"??"}, previousMinute{"??"};
  EntryField currentField = EntryField::CALL;
  std::uint8_t cursorPos = 1;
  bool exchangeUntouched = false;
  bool dupeFlag = false;
  FixedText<12> lastCall;
  FixedText<4> lastSentNumber;
  std::uint16_t entityIndex = 0;  // of the call, as last resolved
  bool isItalian = false;
  // The worked-flag column of the band and mode in force (DupeSlot).
  std::uint8_t bandModeSlot = 0;
};

inline constexpr int kEntryRow = 21;

struct EntryWindow {
  int left;
  int right;
};

inline constexpr EntryWindow kBandWindow{4, 7};
inline constexpr EntryWindow kModeWindow{8, 11};
// The clock, or the contact's time in WRITELOG.
inline constexpr EntryWindow kHourWindow{11, 13};
inline constexpr EntryWindow kMinuteWindow{14, 16};
inline constexpr EntryWindow kSecondWindow{17, 20};
inline constexpr EntryWindow kContactTimeWindow{11, 18};  // "hh:mm " in WRITELOG
// The call field, one column beyond its 12 characters for the cursor.
inline constexpr EntryWindow kCallWindow{20, 32};
inline constexpr EntryWindow kCallTextWindow{20, 31};  // the 12 characters only
inline constexpr EntryWindow kSentExchangeWindow{33, 37};
// The exchange field, one column beyond its 4 characters for the cursor.
inline constexpr EntryWindow kExchangeWindow{38, 42};
inline constexpr EntryWindow kExchangeTextWindow{38, 41};  // the 4 characters only
// The place of " DUPE " after the exchange, and of "CALL?" within it.
inline constexpr EntryWindow kMessageWindow{44, 52};
inline constexpr EntryWindow kCallQueryWindow{47, 52};
// The exchange field and the message place, cleared together.
inline constexpr EntryWindow kExchangeAndMessageWindow{kExchangeWindow.left, kMessageWindow.right};

inline void SelectEntryWindow(Crt& crt, EntryWindow w) {
  crt.Window(w.left, kEntryRow, w.right, kEntryRow);
}

}  // namespace olm
