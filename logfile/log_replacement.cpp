#include "logfile/log_replacement.h"

#include <string>

#include "logfile/working_log.h"

namespace olm {

WorkingLogRewrite::WorkingLogRewrite(Files& files, const ContestSettings& contest) {
  std::string base = LogFilesBase(contest);
  earlier_ = files.OpenRead(base + ".log");
  if (earlier_) {
    // The backup is the program's own, in the working folder even when the
    // log is a link to a file elsewhere; a link in its place stops the
    // rewrite before anything is changed, as without it the rewrite would
    // not be safe.
    files.ClearAttributes(base + ".bak");
    backup_ = ReplaceOrFail(files, base + ".bak", LinkUse::kRefuse);
  }
  // A log that is a link is written where it leads, and stays a link.
  log_ = ReplaceOrFail(files, base + ".LOG", LinkUse::kFollow);
}

void WorkingLogRewrite::Commit() {
  std::string line;
  if (earlier_) {
    while (earlier_->ReadLine(line)) backup_->WriteLine(line);
    earlier_.reset();
  }
  // The new log first: until the backup follows, the older backup still holds
  // whatever the earlier log had lost (a deleted contact being undeleted).
  log_->Close();
  if (backup_) backup_->Close();
}

}  // namespace olm
