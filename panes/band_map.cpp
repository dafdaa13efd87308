/*
 * Draws the band map pane from a BandMapShown and changes nothing in it. ShowBandMap works from
 * top to bottom: frame and titles, the list of spots with the radio's own row among them, then the
 * cluster's latest lines and the state of each connection. SpotRow and RadioRow build the text of
 * a list row, and Put places it inside the frame. Rows are counted in screen coordinates and
 * turned into window ones at each GotoXY, so the window must be set before the first Put.
 */
#include "panes/band_map.h"

#include <string>

#include "base/bands.h"
#include "base/enum_number.h"
#include "base/text.h"
#include "panes/cluster_state.h"
#include "screen/pane.h"

namespace olm {

namespace {

constexpr int kLeft = 2, kTop = 2, kRight = 53, kBottom = 20;
constexpr std::size_t kWidth = kRight - kLeft - 1;  // inside the frame
constexpr int kListTop = 3;                         // the header; the rows below it
// The header is on row 3, the list starts on row 4, and one row is left for the rule above the
// texts. The state row comes to kBandMapRowsShown + 8 and must stay above the border on row 20, so
// the list can have at most 11 rows.
constexpr int kTextsTop = kListTop + 1 + static_cast<int>(kBandMapRowsShown) + 1;
constexpr std::size_t kTextsShown = 3;
constexpr char kRule = static_cast<char>(196);

// "20": the band as operators name it, in metres.
std::string Metres(Band band) {
  static constexpr const char* kMetres[] = {"160", "80", "40", "20", "15", "10"};
  return kMetres[Number(band) - 1];
}

int Colour(const ColourScheme& scheme, SchemeEntry entry) {
  return SchemeColour(scheme, entry);
}

// A row inside the frame, in screen coordinates.
void Put(Crt& crt, int row, int background, int text, std::string_view line) {
  crt.TextBackground(background);
  crt.TextColor(text);
  // Column 2 is the first inside the frame, and screen row 3 becomes window row 2. Padding to the
  // 50 columns between the borders blanks whatever the row held before.
  crt.GotoXY(2, row - kTop + 1);
  crt.Write(PadRight(line, kWidth));
}

// The widths here must match the heading that ShowBandMap writes: the mode starts after 23
// characters, the age after 26, the skimmers after 30 and the comment after 33.
std::string SpotRow(const KeptSpot& spot, SpotWorth worth, std::int64_t nowMs) {
  const char mark = worth == SpotWorth::kNewMultiplier ? '*'
                    : worth == SpotWorth::kDupe        ? 'D'
                                                       : ' ';
  // Whole minutes, held to two digits: 150000 ms shows as 2, anything above 99 as 99, and a spot
  // stamped later than nowMs as 0.
  const long long minutes =
      std::min<long long>(99, std::max<long long>(0, (nowMs - spot.lastMs) / 60000));
  std::string skimmers = spot.skimmers == 0 ? "  "
                         : spot.skimmers >= KeptSpot::kSkimmersTold
                             ? std::to_string(spot.skimmers) + "+"
                             : RightAligned(spot.skimmers, 2);
  return std::string(1, mark) + PadLeft(SpotKilohertz(spot.hertz), 8) + " " +
         PadRight(spot.call, 12) + " " + std::string(ModeText(Number(spot.mode))) + " " +
         RightAligned(minutes, 2) + "' " + PadRight(skimmers, 3) + spot.comment.Str();
}

std::string RadioRow(long long hertz) {
  std::string row = ">" + PadLeft(SpotKilohertz(hertz), 8) + " ";
  const std::string label = " radio ";
  // With 10 characters of frequency and 7 of label, 33 remain: 16 before the label and 17 after
  // it, the odd one going right.
  const std::size_t rule = kWidth - row.size() - label.size();
  return row + std::string(rule / 2, kRule) + label + std::string(rule - rule / 2, kRule);
}

}  // namespace

std::string SpotKilohertz(long long hertz) {
  // Rounds to the nearest 100 Hz in whole numbers: 14025049 gives 14025.0 and 14025050 gives
  // 14025.1.
  const long long tenths = (hertz + 50) / 100;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void ShowBandMap(Crt& crt, const ColourScheme& scheme, const BandMapShown& map) {
  const int background = Colour(scheme, SchemeEntry::kCheckBackground);
  const int text = Colour(scheme, SchemeEntry::kCheckText);
  OpenPane(crt, kLeft, kTop, kRight, kBottom, background, text);
  // One column wider than the frame, so its last character does not scroll.
  crt.Window(kLeft, kTop, kRight + 1, kBottom);
  DrawFrame(crt, 1, 1, kRight - kLeft + 1, kBottom - kTop + 1, text);
  crt.GotoXY(3, 1);
  crt.Write(" BAND MAP " + Metres(map.band) + " m ");
  std::size_t spots = 0;
  // A row without a spot is the radio's own and is not counted.
  for (const BandMapRow& row : map.rows) spots += row.spot != nullptr ? 1 : 0;
  const std::string count = " " + std::to_string(spots) + (spots == 1 ? " spot " : " spots ");
  // The start moves with the length of the count, so the text ends in window column 49 however
  // many digits it has.
  crt.GotoXY(static_cast<int>(kWidth) - static_cast<int>(count.size()), 1);
  crt.Write(count);
  Put(crt, kListTop, background, text,
      " " + PadLeft("kHz", 8) + " " + PadRight("Call", 12) + " Md Age Sk Comment");
  for (std::size_t i = 0; i < kBandMapRowsShown; ++i) {
    const int row = kListTop + 1 + static_cast<int>(i);
    const std::size_t at = map.first + i;
    if (at >= map.rows.size()) {
      // Below the radio's row, when that is all there is.
      if (spots == 0 && at == map.rows.size())
        Put(crt, row, background, text,
            map.feed.Named() ? "  No spots on " + Metres(map.band) + " m yet."
                             : "  No CLUSTER line in Devices.txt.");
      continue;
    }
    const BandMapRow& shown = map.rows[at];
    if (shown.spot == nullptr) {
      Put(crt, row, background, text, RadioRow(shown.hertz));
      continue;
    }
    // The worths go by the row on the screen, not by the place in map.rows; a row without one is
    // drawn as plain points.
    const SpotWorth worth = i < map.worth.size() ? map.worth[i] : SpotWorth::kPoints;
    const std::string line = SpotRow(*shown.spot, worth, map.nowMs);
    // The highlight replaces the colour that shows the worth, but the mark at the start of the
    // line still tells it. The radio's row has been dealt with above and is never highlighted.
    if (map.highlighted == at) {
      Put(crt, row, Colour(scheme, SchemeEntry::kEntryBackground),
          Colour(scheme, SchemeEntry::kEntryText), line);
      continue;
    }
    const SchemeEntry kind = worth == SpotWorth::kNewMultiplier
                                 ? SchemeEntry::kSpotNewMultiplierText
                             : worth == SpotWorth::kDupe ? SchemeEntry::kSpotDupeText
                                                         : SchemeEntry::kSpotPointsText;
    Put(crt, row, background, Colour(scheme, kind), line);
  }
  // The cluster's own lines under a rule, the newest last.
  crt.TextBackground(background);
  crt.TextColor(text);
  crt.GotoXY(1, kTextsTop - 1 - kTop + 1);
  // Border, 50 rule characters and border make 52, the full width of the frame.
  crt.Write(std::string(1, static_cast<char>(199)) + std::string(kWidth, kRule) +
            static_cast<char>(180));
  crt.GotoXY(3, kTextsTop - 1 - kTop + 1);
  crt.Write(" cluster ");
  // Like a terminal's last lines: the newest on the last row.
  const std::deque<std::string>& texts = map.feed.texts;
  for (std::size_t i = 0; i < kTextsShown; ++i) {
    // Counts 3, 2, 1 down the rows: with two texts the first row is blank and the newest is still
    // last.
    const std::size_t fromEnd = kTextsShown - i;
    Put(crt, kTextsTop + static_cast<int>(i), background, text,
        fromEnd <= texts.size() ? texts[texts.size() - fromEnd] : std::string());
  }
  std::string states;
  for (std::size_t i = 0; i < map.feed.clusters.size(); ++i) {
    if (!states.empty()) states += "  ";
    states += "DX" + std::to_string(i + 1) + " " +
              (i < map.feed.states.size() ? ClusterStateWords(map.feed.states[i], map.nowMs)
                                          : std::string("connecting"));
  }
  // Lines too long cut short, and lines lost while a window kept the map
  // from taking them.
  if (map.feed.cut > 0) states += "  " + std::to_string(map.feed.cut) + " cut";
  if (map.feed.dropped > 0) states += "  " + std::to_string(map.feed.dropped) + " lost";
  Put(crt, kTextsTop + static_cast<int>(kTextsShown), background, text, states);
  // The cursor stays after this text when no highlighted row is in view.
  crt.GotoXY(3, kBottom - kTop + 1);
  crt.Write(" \x18\x19 PgUp PgDn  Tab new mult  Enter work  Esc ");
  // The cursor on the highlighted spot, where the eye is.
  if (map.highlighted && *map.highlighted >= map.first &&
      *map.highlighted < map.first + kBandMapRowsShown)
    crt.GotoXY(2, kListTop + 1 + static_cast<int>(*map.highlighted - map.first) - kTop + 1);
}

}  // namespace olm
