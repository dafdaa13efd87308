/*
 * Offers the call in the entry as a DX spot at the radio's frequency. SendSpot checks its needs
 * one after another, and the first one missing ends it with a notice from Tell before the window
 * opens. Otherwise the operator edits the comment in a window laid over the screen, and Enter
 * passes the finished line to the chosen cluster and keeps a copy in session.cluster.
 */
#include "app/send_spot.h"

#include <optional>
#include <string>

#include "base/band_edges.h"
#include "base/bands.h"
#include "base/enum_number.h"
#include "cluster/cluster_feed.h"
#include "panes/band_map.h"
#include "screen/colours.h"
#include "screen/line_field.h"
#include "screen/notice_window.h"
#include "screen/pane.h"

namespace olm {

namespace {

// Both ends count, so the window is 65 columns wide and 6 rows high.
constexpr int kLeft = 8, kTop = 9, kRight = 72, kBottom = 14;
constexpr std::size_t kLongestComment = 20;

void Tell(Platform& platform, const std::string& why) {
  ShowNoticeWindow(platform, {why, "No spot is sent.", "", std::string(kNoticePrompt)});
}

// A call as a cluster takes it: a letter and a digit, and nothing else but '/'.
bool Spottable(std::string_view call) {
  // "JA1ABC" and "DL/K1AB" pass. "K1" is too short, "599" has no letter, and a lower-case letter
  // or an empty call fails as well.
  bool letter = false, digit = false;
  for (char c : call) {
    if (c >= 'A' && c <= 'Z') {
      letter = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c != '/') {
      return false;
    }
  }
  return letter && digit && call.size() >= 3;
}

// What the operator may add: printable text; a line end could start another
// command on the node.
bool Printable(unsigned char c, std::size_t) {
  return c >= ' ' && c <= '~';
}

std::string ModeName(Mode mode) {
  return mode == Mode::CW ? "CW" : mode == Mode::SSB ? "SSB" : "RTTY";
}

}  // namespace

void SendSpot(Session& session) {
  Platform& platform = session.platform;
  const ClusterFeed& feed = session.cluster;
  const std::string call(session.state.entry.callText.View());
  if (!feed.Named()) return Tell(platform, "No CLUSTER line in Devices.txt names a cluster.");
  if (!Spottable(call)) return Tell(platform, "Type the call to spot first.");
  const RigStatus& radio = session.radio.status;
  // The reading is looked at only once the radio has been heard and is answering; before that its
  // frequency means nothing.
  if (!session.radio.heard || !radio.answering || !BandOfKilohertz(radio.reading.hertz / 1000))
    return Tell(platform, "The radio is not read on a contest band: a spot needs its frequency.");
  // The place of the cluster in feed.clusters; the same number addresses it when the line is sent.
  const std::optional<std::size_t> taker = SpotTaker(feed);
  if (!taker) return Tell(platform, "No cluster that takes spots is logged in.");
  const std::string spot = "DX " + SpotKilohertz(radio.reading.hertz) + " " + call;
  LineEditor comment({.capacity = kLongestComment, .accepts = Printable},
                     "OLM " + ModeName(session.state.contest.mode));
  // The cursor counts from 1, so behind "OLM CW" with its six characters it stands at 7.
  comment.cursor = comment.text.size() + 1;
  Crt& crt = session.crt;
  // Saved before the first drawing, so that the restore after the edit brings back the screen
  // whichever key ended it.
  const Crt::Cells behind = crt.Screen();
  auto draw = [&] {
    OpenPane(crt, kLeft, kTop, kRight, kBottom, kBlue, kWhite);
    // Short of the window's last column: a character there would scroll it.
    DrawFrame(crt, 1, 1, kRight - kLeft, kBottom - kTop + 1, kWhite);
    crt.GotoXY(3, 1);
    crt.Write(" SPOT ");
    crt.GotoXY(3, 2);
    crt.Write(spot + " " + comment.text);
    crt.GotoXY(3, 4);
    crt.TextColor(kLightGrey);
    crt.Write("Enter sends it to " + Shown(feed.clusters[*taker]) + ", Esc does not.");
    // Comes last because each write moves the cursor. With "DX 14025.3 JA1ABC" (17 characters) and
    // the comment cursor at 7, the column is 3 + 17 + 1 + 7 - 1 = 27, just behind "OLM CW".
    crt.GotoXY(static_cast<int>(3 + spot.size() + 1 + comment.cursor - 1), 2);
  };
  const key::PcKey end = EditLine(platform.keyboard, comment, draw, [](key::PcKey k) {
    // An extended key can share its code with a plain one, so it must not end the edit.
    return !k.extended && (k.code == key::kEnter || k.code == key::kEsc);
  });
  crt.Restore(behind);
  if (end.code != key::kEnter) return;
  std::string line = spot;
  // A comment of blanks alone is left out, and the line then ends with the call.
  if (comment.text.find_first_not_of(' ') != std::string::npos) line += " " + comment.text;
  platform.cluster.Send(*taker, line);
  KeepText(session.cluster, "Sent: " + line);
}

}  // namespace olm
