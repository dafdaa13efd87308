// What a long operation gives the terminal to show while it works: its
// progress, drawn whole, and never the recent contacts half repainted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/contest.h"

namespace olm {
namespace {

using test::Contest;

// The row of the rewrite's progress at every progress mark.
struct ProgressSeen : CrtObserver {
  explicit ProgressSeen(Crt& crt) : crt_(crt) { crt_.SetObserver(this); }
  ~ProgressSeen() override { crt_.SetObserver(nullptr); }
  void CrtProgress() override { rows.push_back(crt_.Text(16, 17, 24)); }
  std::vector<std::string> rows;

 private:
  Crt& crt_;
};

TEST(RewriteProgress, EveryCorrectionShowsTheCountOfContactsRewritten) {
  using Rows = std::vector<std::string>;
  const std::string three = "F5ABC{Tab}7+JA1XYZ{Tab}15+K1ABC{Tab}123+";
  struct Case {
    std::string keys;
    Rows rows;
  } cases[] = {
      {three + "{Alt+Y}", {"Rewriting Log:    1 QSOs", "Rewriting Log:    2 QSOs"}},
      {three + "{Alt+E}{Ctrl+Y}{Enter}", {"Rewriting Log:    1 QSOs", "Rewriting Log:    2 QSOs"}},
      {three + "{Alt+Y}{Alt+U}",
       {"Rewriting Log:    1 QSOs", "Rewriting Log:    2 QSOs", "Rewriting Log:    1 QSOs",
        "Rewriting Log:    2 QSOs", "Rewriting Log:    3 QSOs"}},
  };
  for (const auto& c : cases) {
    Contest contest;
    ProgressSeen seen(contest.crt);
    contest.Run(c.keys);
    EXPECT_EQ(seen.rows, c.rows) << c.keys;
  }
}

}  // namespace
}  // namespace olm
