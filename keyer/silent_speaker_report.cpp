#include "keyer/silent_speaker_report.h"

#include <string>

#include "panes/radio_pane.h"
#include "screen/notice_window.h"

namespace olm {

void ReportSilentSpeaker(Logger& lg) {
  auto& s = lg.state;
  if (s.contest.loggingMode != LoggingMode::CW_PLAY || s.practice.silentSpeakerTold) return;
  std::string trouble = lg.platform.speaker.Trouble();
  if (trouble.empty()) return;
  s.practice.silentSpeakerTold = true;
  ShowSilentSpeaker(lg);
  ShowNoticeWindow(lg.platform, {"CW PRACTICE: the callers CANNOT be heard:", trouble,
                                 "The practice goes on silently. A sound device and ALSA's "
                                 "libasound2 are needed to hear the stations.",
                                 "", std::string(kNoticePrompt)});
}

}  // namespace olm
