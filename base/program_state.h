// ProgramState: the records of one run, the contest set-up, the entry line,
// the counters, the display, the keyer and the practice mode. The tables
// (dupe table, score counters, contact store, reference tables) live beside
// it in the Session.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/band.h"
#include "base/band_conditions.h"
#include "base/enum_number.h"
#include "base/exchange_state.h"
#include "base/fixed_text.h"
#include "base/keyer_settings.h"
#include "base/pending_command.h"
#include "base/power.h"
#include "screen/colour_scheme.h"

namespace olm {

enum class LoggingMode : std::uint8_t { OPERATING = 1, WRITELOG = 2, CW_PLAY = 3 };
enum class Mode : std::uint8_t { CW = 1, SSB = 2, RTTY = 3 };

// The keyer's port, numbered as the set-up list and the settings file number it.
enum class CwPort : std::uint8_t { COM1 = 1, COM2, COM3, COM4, LPT1, LPT2, NONE };

// The entry line's two fields, where typing goes.
enum class EntryField : std::uint8_t { CALL = 1, EXCHANGE = 2 };

// Which way BLUE's Enter runs a contact: calling CQ, or search and pounce.
enum class RunMode : std::uint8_t { SEARCH = 0, CQ = 1 };
inline constexpr int kRateSlotCount = 10;

// The contest set-up in force: the set-up screens write it, the settings
// file keeps it, and the log found for the own call is named here.
struct ContestSettings {
  LoggingMode loggingMode = LoggingMode::OPERATING;
  Band band = Band::M20;
  Mode mode = Mode::CW;
  FixedText<12> ownCall;
  FixedText<12> paddedOwnCall{"            "};
  FixedText<40> contestTitle{"OLM INTERNATIONAL DX CONTEST"};
  FixedText<10> contestDate{"2004-05-01"};
  bool ownIsItalian = false;
  std::uint16_t ownEntityIndex = 0;
  char ownContinentCode = '1';
  CwPort cwPort = CwPort::COM1;
  std::uint8_t category = 3;  // index into the category list
  FixedText<12> categoryText{"A-MIX"};
  // Asked once by the set-up and kept in Station.ini; none until then.
  std::optional<Power> power;
  FixedText<64> sectionText;
  FixedText<64> operatorName;
  FixedText<64> emailAddress;
  std::array<FixedText<64>, 3> addressLines;
  FixedText<4> ownProvince;
  bool logFound = false;
  // The name of the log found for the typed call, kept when its header
  // names the call otherwise; empty until a log is found.
  FixedText<8> logBaseName;
  bool acceptPreviousSetup = false;
  std::uint8_t restoredItemCount = 0;
};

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

// The serial number, the operating time and the rate, and the contact put
// aside by a delete.
struct Counters {
  std::uint16_t sentNumber = 1;
  FixedText<4> sentExchange;
  std::uint16_t qsoCapacity = 0;
  std::array<std::uint16_t, kBandCount + 1> bandMinutes{};  // [1..6]
  std::uint16_t totalMinutes = 0;
  // Minutes since midnight of the first day plus dayOffsetHours; 32 bits because
  // the offset keeps growing with every rewrite of a log that spans two dates.
  std::int32_t lastContactMinute = 0;
  std::optional<Band> lastContactBand;                       // none before the first contact
  std::array<std::uint8_t, kRateSlotCount + 1> rateSlots{};  // [1..10]
  std::uint8_t rateSlot = 1;
  std::uint16_t hourlyRate = 0;
  std::int32_t dayOffsetHours = 0;
  FixedText<10> previousContactDate{"0"};
  FixedText<52> undoLine;  // a deleted contact as stored, unscored
};

// What the main screen shows and where: the colours, the windows open, the
// check pane's place and the clock last drawn.
struct Display {
  std::uint8_t colourSchemeNumber = 1;
  ColourScheme scheme = PresetScheme(1);
  bool helpShown = false;
  std::uint8_t helpPageOffset = 0;  // 0, 16 or 32
  bool provincesShown = true;
  bool neededMultShown = true;
  std::uint8_t checkPaneTop = 16, checkPaneCapacity = 14, checkPaneRows = 5;
  bool clockRedraw = true;
  std::uint16_t lastShownHour = 73, lastShownMinute = 73, lastShownSecond = 73;
};

// The keyer: what the operator chose, the exchange under way, the commands
// queued while sending, and the timings in units.
struct KeyerState {
  KeyerSettings settings;
  ExchangeState exchangeState = ExchangeState::IDLE;
  PendingCommand pendingCommand = PendingCommand::NONE;
  bool stopRequested = true;
  bool soundOn = true;
  bool halfBaud = false;
  RunMode runMode = RunMode::SEARCH;
  // The port opened and has taken every pattern since: a loss is told once.
  bool keyerLinesDriven = false;
  bool autoCqActive = false;
  // The PTT delay and the AUTO-CQ pause scaled by the timing factor.
  std::uint16_t pttDelayUnits = 40;
  std::uint16_t autoCqPauseUnits = 30;
};

// How a practice run goes: the contacts logged, those copied right, the
// mistakes by kind and the callers who went away unworked.
struct PracticeScore {
  int logged = 0;
  int copiedRight = 0;
  int callMistakes = 0;
  int exchangeMistakes = 0;
  int gaveUp = 0;
  std::int64_t startMs = 0;  // when the run began, on the monotonic clock
};

// The practice mode's own: the callers' speed and what the operator was told.
struct PracticeState {
  std::uint8_t simSpeed = 14;       // 10..22
  BandConditions band;              // kept in the practice band file
  std::uint32_t runSeed = 0;        // the seed this run's callers are drawn with
  std::uint32_t stationsDrawn = 0;  // onto the band this run, callers and QRM
  PracticeScore score;
  // The operator was told that the callers cannot be heard.
  bool silentSpeakerTold = false;
};

// The run's state, each record owned by the part that defines its rules; a
// function is handed the records it needs.
struct ProgramState {
  ContestSettings contest;
  EntryLine entry;
  Counters counters;
  Display display;
  KeyerState keyer;
  PracticeState practice;
};

}  // namespace olm
