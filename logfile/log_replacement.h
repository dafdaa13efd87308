// Writing the working log whole again without ever losing it: the new log
// and a copy of the earlier one (the backup) are written beside the files
// they replace and take their places only when both are complete and on the
// disk, so a stop at any moment leaves every contact in the log or the backup.
#pragma once

#include <memory>

#include "base/contest_settings.h"
#include "platform/files.h"

namespace olm {

class WorkingLogRewrite {
 public:
  // Opens the earlier working log, if there is one, to be kept as the backup.
  WorkingLogRewrite(Files& files, const ContestSettings& contest);

  // The earlier log's lines, for a reader that copies each to Backup() as it
  // goes; null when there was no earlier log.
  TextReader* Earlier() { return earlier_.get(); }
  TextWriter* Backup() { return backup_.get(); }
  // The new working log.
  TextWriter& Log() { return *log_; }

  // Copies what is left of the earlier log to the backup, then puts the new
  // log and the backup in place.
  void Commit();

 private:
  std::unique_ptr<TextReader> earlier_;
  std::unique_ptr<TextWriter> backup_;
  std::unique_ptr<TextWriter> log_;
};

}  // namespace olm
