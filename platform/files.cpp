/*
 * Opens files for writing where failure must stop the program, and compares names without regard
 * to case. The opening functions clear errno, try the open through Files and pass the result to
 * OrFail, which returns the writer or throws a FatalIoError with the most telling reason it can
 * find.
 */
#include "platform/files.h"

#include <cctype>
#include <cerrno>

#include "platform/program_errors.h"

namespace olm {

namespace {
// The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
char Fold(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
std::unique_ptr<TextWriter> OrFail(Files& files, std::unique_ptr<TextWriter> writer,
                                   std::string_view name, LinkUse links) {
  if (writer != nullptr) return writer;
  // Kept before the calls below, which may change errno. The callers set it to 0 first, so a 0
  // here means the open gave no reason, and EIO stands in.
  int error = errno != 0 ? errno : EIO;
  if (std::string why = files.LinkRefusal(name, links); !why.empty())
    throw FatalIoError(std::string(name), why);
  if (std::string what = files.NotAFile(name); !what.empty())
    throw FatalIoError(std::string(name), NotAFileText(name, what));
  throw FatalIoError(error, std::string(name));
}

}  // namespace

std::string NotAFileText(std::string_view name, std::string_view what) {
  return std::string(name) + " is " + std::string(what) + ", not a file";
}

std::unique_ptr<TextWriter> CreateOrFail(Files& files, std::string_view name) {
  errno = 0;
  return OrFail(files, files.Create(name), name, LinkUse::kRefuse);
}

std::unique_ptr<TextWriter> AppendOrFail(Files& files, std::string_view name, LinkUse links) {
  errno = 0;
  return OrFail(files, files.Append(name, links), name, links);
}

// The two ways treat links differently: an existing file is appended to through a link, a new one
// is made with links refused.
std::unique_ptr<TextWriter> AppendOrCreateOrFail(Files& files, std::string_view name) {
  return files.Exists(name) ? AppendOrFail(files, name, LinkUse::kFollow)
                            : CreateOrFail(files, name);
}

std::unique_ptr<TextWriter> ReplaceOrFail(Files& files, std::string_view name, LinkUse links) {
  errno = 0;
  return OrFail(files, files.Replace(name, links), name, links);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  // Iterative glob with backtracking to the last '*'.
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last "*" takes one character more and matching resumes just after it.
      // With "*.log" and "a.b.log", the try at the first dot fails at "b"; the star then grows to
      // "a.b" and the rest fits.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace olm
