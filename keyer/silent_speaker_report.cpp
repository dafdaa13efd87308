#include "keyer/silent_speaker_report.h"

#include <string>

#include "panes/radio_pane.h"
#include "screen/notice_window.h"

namespace olm {

void ReportSilentSpeaker(Session& session) {
  auto& s = session.state;
  if (s.contest.loggingMode != LoggingMode::CW_PLAY || s.practice.silentSpeakerTold) return;
  std::string trouble = session.platform.speaker.Trouble();
  if (trouble.empty()) return;
  s.practice.silentSpeakerTold = true;
  ShowSilentSpeaker(session.crt, session.state.display.scheme,
                    session.state.practice.silentSpeakerTold);
  ShowNoticeWindow(session.platform, {"CW PRACTICE: the callers CANNOT be heard:", trouble,
                                      "The practice goes on silently. A sound device and ALSA's "
                                      "libasound2 are needed to hear the stations.",
                                      "", std::string(kNoticePrompt)});
}

}  // namespace olm
