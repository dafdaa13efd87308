#include "app/exit.h"

#include <string>
#include <string_view>

#include "app/score_report.h"
#include "app/station.h"
#include "logfile/cabrillo_submission.h"
#include "logfile/working_log.h"
#include "panes/practice_score_window.h"
#include "platform/program_end.h"
#include "screen/colours.h"
#include "screen/key_wait.h"
#include "screen/notice_window.h"
#include "screen/pane.h"
#include "setup/settings_file.h"

namespace olm {

namespace {

void Farewell(Session& session) {
  Crt& crt = session.crt;
  Platform& p = session.platform;
  OpenPane(crt, 1, 1, 80, 25, kBlack, kLightCyan);
  p.random.Randomize();
  int x = p.random.Next(40) + 1;
  int y = p.random.Next(20) + 1;
  crt.GotoXY(x, y);
  for (char c : std::string_view("GOOD LUCK IN THE CONTEST!")) {
    crt.Write(std::string(1, c));
    p.delay.Sleep(10);
  }
  crt.Write(" ");
  crt.GotoXY(x + 15, y + 1);
  crt.Write("73 and good DX!");
}

// The submission for the contest's robot, beside the working log. It is made
// from the log, which holds every contact, so a link in its place loses none:
// the operator is told and the exit goes on without it. The look only picks
// the gentler way of saying so; the writer itself refuses a link whatever it
// saw.
bool WriteSubmission(Session& session, const std::string& name) {
  Files& files = session.platform.files;
  if (std::string why = files.LinkRefusal(name, LinkUse::kRefuse); !why.empty()) {
    ShowNoticeWindow(session.platform,
                     {why + ".",
                      "The submission is not written; olm-adifconv --cabrillo makes it from " +
                          WorkingLogName(session.state.contest) + ".",
                      "", std::string(kNoticePrompt)});
    return false;
  }
  return WriteCabrilloSubmissionFile(files, WorkingLogName(session.state.contest), name,
                                     kLoggerCreatedBy)
      .has_value();
}

}  // namespace

void ConfirmExit(Session& session) {
  Crt& crt = session.crt;
  OpenPane(crt, 12, 15, 44, 18, kRed, kWhite);
  DrawFrame(crt, 2, 1, 32, 4, kWhite);
  crt.GotoXY(4, 2);
  crt.Write("Do you really want to EXIT?");
  crt.GotoXY(15, 3);
  crt.Write("Y/N ?");
  crt.GotoXY(15, 3);
  if (!AnswersYes(session.platform.keyboard)) return;
  // Nothing is sent from here on: PTT, held by the keyboard sender, drops now.
  session.platform.keyerPort.Close();
  PutStationLogInOrder(session);
  Farewell(session);
  OpenPane(crt, 1, 21, 80, 21, kBlack, kLightGrey);
  crt.GotoXY(31, 1);
  crt.Write("Writing contest results...");
  // The practice run's score stays on the screen while the files are written.
  if (session.state.contest.loggingMode == LoggingMode::CW_PLAY)
    ShowPracticeScore(session.crt, session.state.practice.score, session.state.practice.runSeed,
                      session.platform.clock.MonotonicMs());
  session.platform.delay.Sleep(3 * session.state.keyer.settings.timingCalibration);
  WriteSettingsFile(session.platform.files, session.state.contest, session.state.counters,
                    session.state.keyer.settings);
  WriteScoreTable(session);
  WriteResultsByBand(session);
  Files& files = session.platform.files;
  const bool practice = session.state.contest.loggingMode == LoggingMode::CW_PLAY;
  // The shell is told where the logs went: from contest/, make run's folder,
  // they are not where the operator stands.
  std::string written = "Written: the " + std::string(practice ? "practice" : "working") + " log " +
                        files.PathOf(WorkingLogName(session.state.contest));
  // The submission for the contest's robot, beside the working log; practice
  // has none.
  const std::string submission = LogBaseName(session.state.contest) + ".cbr";
  if (!practice && WriteSubmission(session, submission))
    written += " and the log to submit " + files.PathOf(submission);
  session.platform.delay.Sleep(4 * session.state.keyer.settings.timingCalibration);
  ResetScreen(crt);
  EndProgram(0, written);
}

}  // namespace olm
