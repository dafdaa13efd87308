/*
 * Lets the operator edit the band conditions in a window over the practice screen. The rows are a
 * table of functions, so drawing, stepping and typing work on whichever row is chosen without
 * knowing its field. RunPracticeBandWindow edits a copy: each turn draws it, reads one key and
 * either feeds a digit to the row or looks the key up in a second table. Only when Enter keeps a
 * changed copy does it reach the practice state, the file and the speaker, with new draws if the
 * seed differs.
 */
#include "setup/practice_band_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/text.h"
#include "console/pc_keys.h"
#include "screen/colours.h"
#include "screen/pane.h"
#include "setup/practice_band_file.h"

namespace olm {

namespace {

constexpr int kLeft = 16, kTop = 5, kRight = 65;

// One row of the window: how it reads and how it changes. A number row takes
// digits; `Step` moves it by its step within its range.
struct Row {
  const char* label;
  const char* range;
  std::string (*text)(const BandConditions&);
  // `direction` is 1 or -1; a switch ignores it and flips either way.
  void (*step)(BandConditions&, int direction);
  // The number typed so far stands for the value; none for a switch.
  void (*type)(BandConditions&, long long typed);
};

std::string Switch(bool on) {
  return on ? "ON" : "OFF";
}

template <typename T>
T Clamped(long long value, long long first, long long last) {
  // Clamps while the value is still wide and narrows afterwards, so a large typed number stops at
  // the limit instead of wrapping round in a small type.
  return static_cast<T>(std::clamp(value, first, last));
}

// The receiver's band-pass: off below its narrowest.
std::uint16_t Bandwidth(long long hertz) {
  // While 500 is being typed, 5 and 50 read as off, and the third digit brings the bandwidth.
  if (hertz < BandConditions::kMinBandwidthHz) return 0;
  return Clamped<std::uint16_t>(hertz, BandConditions::kMinBandwidthHz,
                                BandConditions::kMaxBandwidthHz);
}

// The rows' texts name the band's constants.
static_assert(BandConditions::kMaxQsbDepthDb == 30 && BandConditions::kQsbPeriodSeconds == 8);
static_assert(BandConditions::kFlutterOneIn == 3);

// The order here is the order on the screen. The lambdas capture nothing, so they convert to the
// plain function pointers of Row; a null `type` marks a switch, which takes no digits.
constexpr std::array<Row, 9> kRows = {{
    {"Activity", "1-9 callers", [](const BandConditions& b) { return std::to_string(b.activity); },
     [](BandConditions& b, int d) {
       b.activity = Clamped<std::uint8_t>(b.activity + d, 1, BandConditions::kMaxActivity);
     },
     [](BandConditions& b, long long n) {
       b.activity = Clamped<std::uint8_t>(n, 1, BandConditions::kMaxActivity);
     }},
    {"QSB depth", "0-30 dB, 8 s period",
     [](const BandConditions& b) {
       return b.qsbDepthDb == 0 ? std::string("OFF") : std::to_string(b.qsbDepthDb) + " dB";
     },
     [](BandConditions& b, int d) {
       // Steps of 5 stop at the limits: 28 goes up to 30, and 3 goes down to 0, shown as OFF.
       b.qsbDepthDb =
           Clamped<std::uint8_t>(b.qsbDepthDb + 5 * d, 0, BandConditions::kMaxQsbDepthDb);
     },
     [](BandConditions& b, long long n) {
       b.qsbDepthDb = Clamped<std::uint8_t>(n, 0, BandConditions::kMaxQsbDepthDb);
     }},
    {"QRN", "static", [](const BandConditions& b) { return Switch(b.qrn); },
     [](BandConditions& b, int) { b.qrn = !b.qrn; }, nullptr},
    {"QRM", "other stations", [](const BandConditions& b) { return Switch(b.qrm); },
     [](BandConditions& b, int) { b.qrm = !b.qrm; }, nullptr},
    {"Flutter", "auroral, 1 in 3", [](const BandConditions& b) { return Switch(b.flutter); },
     [](BandConditions& b, int) { b.flutter = !b.flutter; }, nullptr},
    {"LIDs", "callers' mistakes", [](const BandConditions& b) { return Switch(b.lids); },
     [](BandConditions& b, int) { b.lids = !b.lids; }, nullptr},
    {"RX bandwidth", "300-1000 Hz",
     [](const BandConditions& b) {
       return b.bandwidthHz == 0 ? std::string("OFF") : std::to_string(b.bandwidthHz) + " Hz";
     },
     [](BandConditions& b, int d) {
       // Up from off has to jump straight to the narrowest width, as 0 + 50 would fall below it
       // and read as off again. Down from the narrowest gives 0, and down from 0 stays there.
       b.bandwidthHz = b.bandwidthHz == 0 && d > 0 ? BandConditions::kMinBandwidthHz
                                                   : Bandwidth(b.bandwidthHz + 50 * d);
     },
     [](BandConditions& b, long long n) { b.bandwidthHz = Bandwidth(n); }},
    {"Pitch", "300-900 Hz",
     [](const BandConditions& b) { return std::to_string(b.pitchHz) + " Hz"; },
     [](BandConditions& b, int d) {
       b.pitchHz = Clamped<std::uint16_t>(b.pitchHz + 10 * d, BandConditions::kMinPitchHz,
                                          BandConditions::kMaxPitchHz);
     },
     [](BandConditions& b, long long n) {
       b.pitchHz =
           Clamped<std::uint16_t>(n, BandConditions::kMinPitchHz, BandConditions::kMaxPitchHz);
     }},
    {"Seed", "0: new each run",
     [](const BandConditions& b) {
       return b.seed == 0 ? std::string("NEW") : std::to_string(b.seed);
     },
     [](BandConditions& b, int d) {
       // Computed in a signed wide type so that a step down from 0 stays at 0; unsigned arithmetic
       // would wrap to the largest seed.
       b.seed =
           static_cast<std::uint32_t>(std::max<long long>(0, static_cast<long long>(b.seed) + d));
     },
     [](BandConditions& b, long long n) { b.seed = Clamped<std::uint32_t>(n, 0, 999'999'999); }},
}};

// The window's keys besides the digits typed into a number row.
enum class WindowDoes { kKeep, kDrop, kStepUp, kStepDown, kRowUp, kRowDown };
struct WindowKey {
  key::PcKey key;
  WindowDoes does;
};
// The first value of a key tells whether it is an extended one, as the arrows are. Both values
// must match, so a plain character with an arrow's code does not move anything.
constexpr WindowKey kWindowKeys[] = {
    {{false, key::kEnter}, WindowDoes::kKeep},   {{false, key::kEsc}, WindowDoes::kDrop},
    {{false, ' '}, WindowDoes::kStepUp},         {{false, '+'}, WindowDoes::kStepUp},
    {{false, '-'}, WindowDoes::kStepDown},       {{true, key::kRight}, WindowDoes::kStepUp},
    {{true, key::kLeft}, WindowDoes::kStepDown}, {{true, key::kUp}, WindowDoes::kRowUp},
    {{true, key::kDown}, WindowDoes::kRowDown},
};

void Draw(Crt& crt, const BandConditions& band, std::size_t chosen, std::uint32_t runSeed) {
  // Nine rows give 5 + 9 + 5 = 19, a window 15 rows high: the frame's top, the conditions on rows
  // 2 to 10, the notes on 12 and 13, and the frame's bottom on 15. A row added to the table makes
  // the window grow with it.
  const int bottom = kTop + static_cast<int>(kRows.size()) + 5;
  OpenPane(crt, kLeft, kTop, kRight, bottom, kBlue, kWhite);
  // Short of the window's last column: a character there would scroll it.
  DrawFrame(crt, 1, 1, kRight - kLeft, bottom - kTop + 1, kWhite);
  // Written after the frame, over its top edge: 15 characters from column 18 leave 17 on either
  // side of the 49 columns.
  crt.GotoXY(18, 1);
  crt.Write(" PRACTICE BAND ");
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const Row& row = kRows[i];
    crt.GotoXY(3, static_cast<int>(i) + 2);
    crt.TextBackground(i == chosen ? kCyan : kBlue);
    crt.TextColor(i == chosen ? kBlack : kWhite);
    crt.Write(PadRight(std::string(" ") + row.label, 14) + PadRight(row.text(band), 11));
    crt.TextBackground(kBlue);
    crt.TextColor(kLightGrey);
    crt.Write(" " + std::string(row.range));
  }
  const int notes = static_cast<int>(kRows.size()) + 3;
  crt.GotoXY(3, notes);
  crt.TextColor(kYellow);
  crt.Write("This run's seed: " + std::to_string(runSeed));
  crt.GotoXY(3, notes + 1);
  crt.TextColor(kLightGrey);
  crt.Write("\x18\x19 row  \x1B\x1A change  Enter keep  Esc drop");
}

}  // namespace

void RunPracticeBandWindow(Platform& platform, PracticeState& practice) {
  Crt& crt = platform.crt;
  Keyboard& keys = platform.keyboard;
  const Crt::Cells behind = crt.Screen();
  // The copy being edited; Esc needs no undoing because `practice.band` is untouched until the
  // end.
  BandConditions band = practice.band;
  std::size_t chosen = 0;
  std::string typed;  // digits typed into the chosen row
  bool keep = false;
  for (bool done = false; !done;) {
    Draw(crt, band, chosen, practice.runSeed);
    const key::PcKey k = ReadPcKey(keys);
    const Row& row = kRows[chosen];
    // On a switch row a digit falls through to the key table, which does not hold it, and nothing
    // changes.
    if (!k.extended && k.code >= '0' && k.code <= '9' && row.type != nullptr) {
      typed.push_back(static_cast<char>(k.code));
      // The value is worked out from all the digits typed, not from the clamped field: in QSB
      // depth 4 and then 5 make 45, which is held at 30.
      row.type(band, ReadNumber(typed));
      continue;
    }
    // Takes back typed digits only. With none typed the key falls through and is ignored, so it
    // never shortens a value that was stepped or read from the file.
    if (k == key::PcKey{false, key::kBackspace} && row.type != nullptr && !typed.empty()) {
      typed.pop_back();
      row.type(band, ReadNumber(typed));
      continue;
    }
    // Any other key ends the number; without this, digits typed in one row would run on into the
    // next.
    typed.clear();
    const auto found = std::find_if(std::begin(kWindowKeys), std::end(kWindowKeys),
                                    [k](const WindowKey& w) { return w.key == k; });
    if (found == std::end(kWindowKeys)) continue;
    switch (found->does) {
      case WindowDoes::kKeep:
        keep = true;
        done = true;
        break;
      case WindowDoes::kDrop:
        done = true;
        break;
      case WindowDoes::kStepUp:
        row.step(band, 1);
        break;
      case WindowDoes::kStepDown:
        row.step(band, -1);
        break;
      case WindowDoes::kRowUp:
        // Adding the row count first keeps the unsigned index from going below 0: from row 0, (0 +
        // 9 - 1) % 9 is 8, the last row.
        chosen = (chosen + kRows.size() - 1) % kRows.size();
        break;
      case WindowDoes::kRowDown:
        chosen = (chosen + 1) % kRows.size();
        break;
    }
  }
  crt.Restore(behind);
  // Enter without a change counts as Esc: the file is not rewritten and the run goes on
  // undisturbed.
  if (!keep || band == practice.band) return;
  // Compared before the copy is stored, since afterwards the two seeds would be equal.
  const bool reseed = band.seed != practice.band.seed;
  practice.band = band;
  WritePracticeBandFile(platform.files, band);
  // A new seed restarts the draws from the first station. Otherwise only the sound changes, and
  // the run's draws continue where they were.
  if (reseed)
    SeedPractice(platform, practice, band.seed);
  else
    TuneInPracticeBand(platform.speaker, practice);
}

}  // namespace olm
