// The highlight of a list of choices, moved by the keys every list reads
// alike: Up and Down one row, round the ends; Home and PgUp to the first row,
// End and PgDn to the list's end row; Ctrl+Home, Ctrl+PgUp, Ctrl+End and
// Ctrl+PgDn the same where the list lets them.
#pragma once

#include "console/pc_keys.h"

namespace olm {

struct ListCursor {
  int at = 1;  // the highlighted row, 1-based
  int rows = 1;
  int endRow = 1;  // where End and PgDn go
  bool ctrlJumps = false;

  // Whether the key is one of the list's moving keys (also when the
  // highlight stays where it is).
  bool Move(key::PcKey k);
};

}  // namespace olm
