/*
 * Shows the radio's frequency and mode, or its problem, in the top left slot. WriteSlot does the
 * drawing for the radio and for the silent speaker's warning alike, so the later of the two calls
 * is what stands there.
 */
#include "panes/radio_pane.h"

#include <string>

#include "base/bands.h"
#include "base/text.h"
#include "screen/colours.h"
#include "screen/pane.h"

namespace olm {

namespace {

constexpr char kSign = '\xFE';  // a small square
constexpr int kReadColour = kLightGreen, kNotReadColour = kLightRed, kWaitingColour = kYellow;

// " 7012.50", "14025.30": kHz with two decimals.
std::string FrequencyOnScreen(long long hertz) {
  // The rest below 10 Hz is cut off, not rounded: 7012509 Hz gives 7012 and 509 / 10 = 50, so "
  // 7012.50".
  return RightAligned(hertz / 1000, 5) + "." + ZeroPadded(hertz % 1000 / 10, 2);
}

std::string_view ModeOnScreen(RigMode mode) {
  // A radio mode with no counterpart in the log shows as "--".
  std::optional<Mode> logged = LoggerMode(mode);
  return logged ? ModeText(Number(*logged)) : "--";
}

// One column more than written, so the last character does not scroll the row.
void WriteSlot(Crt& crt, const ColourScheme& scheme, int colour, const std::string& text) {
  crt.Window(1, 1, kRadioPaneWidth + 1, 1);
  crt.TextBackground(SchemeColour(scheme, SchemeEntry::kStatusBackground));
  crt.TextColor(colour);
  crt.GotoXY(1, 1);
  crt.Write(PadRight(text, kRadioPaneWidth));
  UseColours(crt, scheme, kEntryColours);
}

}  // namespace

void ShowRadio(Crt& crt, const ColourScheme& scheme, const RadioState& r) {
  if (!r.named) return;
  std::string text(1, kSign);
  int colour = kWaitingColour;
  // Tested before the status, so until the radio is first heard the slot shows waiting, not a
  // problem.
  if (!r.heard) {
    text += " rig ...";
  } else if (r.status.answering) {
    text += " " + FrequencyOnScreen(r.status.reading.hertz) + " " +
            std::string(ModeOnScreen(r.status.reading.mode));
    colour = kReadColour;
  } else {
    text += " " + r.status.problem;
    colour = kNotReadColour;
  }
  WriteSlot(crt, scheme, colour, text);
}

void ShowSilentSpeaker(Crt& crt, const ColourScheme& scheme, bool told) {
  // With told false nothing is drawn or wiped; an earlier warning stays until the slot is next
  // written.
  if (told) WriteSlot(crt, scheme, kNotReadColour, std::string(1, kSign) + " NO SOUND");
}

}  // namespace olm
