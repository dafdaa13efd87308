/*
 * Tells the operator once per practice state that the callers cannot be heard, and does nothing
 * outside CW_PLAY or while the speaker reports no trouble.
 */
#include "keyer/silent_speaker_report.h"

#include <string>

#include "panes/radio_pane.h"
#include "screen/notice_window.h"

namespace olm {

void ReportSilentSpeaker(Platform& platform, const ContestSettings& contest, const Display& display,
                         PracticeState& practice) {
  if (contest.loggingMode != LoggingMode::CW_PLAY || practice.silentSpeakerTold) return;
  std::string trouble = platform.speaker.Trouble();
  if (trouble.empty()) return;
  // Set before the mark is drawn, because ShowSilentSpeaker is handed this flag; it also stops
  // later calls at the first test.
  practice.silentSpeakerTold = true;
  ShowSilentSpeaker(platform.crt, display.scheme, practice.silentSpeakerTold);
  ShowNoticeWindow(platform, {"CW PRACTICE: the callers CANNOT be heard:", trouble,
                              "The practice goes on silently. A sound device and ALSA's "
                              "libasound2 are needed to hear the stations.",
                              "", std::string(kNoticePrompt)});
}

}  // namespace olm
