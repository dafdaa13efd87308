#include "logfile/log_replacement.h"

#include <string>

#include "logfile/working_log.h"

namespace olm {

WorkingLogRewrite::WorkingLogRewrite(Session& session) {
  Files& files = session.platform.files;
  std::string base = LogFilesBase(session.state.contest);
  earlier_ = files.OpenRead(base + ".log");
  if (earlier_) {
    files.ClearAttributes(base + ".bak");
    backup_ = ReplaceOrFail(files, base + ".bak");
  }
  log_ = ReplaceOrFail(files, base + ".LOG");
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
