/*
 * Moves news from the keyer port to the screen. Each FollowKeyer call takes what the paddle has
 * sent since the last one and sets a deadline, and NextKeyerLookMs gives that deadline to the
 * caller's wait so the title returns on time.
 */
#include "app/keyer_news.h"

#include "keyer/keyer_port_report.h"
#include "panes/paddle_pane.h"
#include "screen/notice_window.h"

namespace olm {

namespace {

// The paddle's characters kept for the top row: as many as it shows.
constexpr std::size_t kKept = kPaddlePaneWidth;

}  // namespace

void FollowKeyer(Session& session) {
  KeyerState& k = session.state.keyer;
  const std::int64_t now = session.platform.clock.MonotonicMs();
  const auto& scheme = session.state.display.scheme;
  if (std::string sent = session.platform.keyerPort.TakePaddleText(); !sent.empty()) {
    k.paddleText += sent;
    // Cuts from the front, so the newest characters stay.
    if (k.paddleText.size() > kKept) k.paddleText.erase(0, k.paddleText.size() - kKept);
    // Every new piece of text restarts the full time.
    k.paddleShownUntilMs = now + kPaddleShownMs;
    ShowPaddle(session.crt, scheme, k.paddleText, {});
  } else if (k.paddleShownUntilMs != 0 && now >= k.paddleShownUntilMs) {
    k.paddleText.clear();
    k.paddleShownUntilMs = 0;
    ShowPaddle(session.crt, scheme, {}, session.state.contest.contestTitle.View());
  }
  ReportLostKeyerLines(session.platform, k);
  if (std::string notice = session.platform.keyerPort.TakeNotice(); !notice.empty())
    ShowNoticeWindow(session.platform, {"CW KEYER:", notice, "", std::string(kNoticePrompt)});
}

std::optional<std::int64_t> NextKeyerLookMs(const Session& session) {
  const std::int64_t until = session.state.keyer.paddleShownUntilMs;
  // Zero stands for no deadline; FollowKeyer writes it back when the title returns.
  if (until == 0) return std::nullopt;
  return until;
}

}  // namespace olm
