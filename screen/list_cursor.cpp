/*
 * Moves a list's highlight by finding the key in a table and acting on the jump listed there, so
 * another key for an existing jump needs only a new row.
 */
#include "screen/list_cursor.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace olm {

namespace {

enum class Jump { kUp, kDown, kFirst, kEnd, kCtrlFirst, kCtrlEnd };

struct MovingKey {
  std::uint8_t scan;
  Jump jump;
};

constexpr MovingKey kMovingKeys[] = {
    {key::kUp, Jump::kUp},
    {key::kDown, Jump::kDown},
    {key::kHome, Jump::kFirst},
    {key::kPgUp, Jump::kFirst},
    {key::kEnd, Jump::kEnd},
    {key::kPgDn, Jump::kEnd},
    {key::kCtrlHome, Jump::kCtrlFirst},
    {key::kCtrlPgUp, Jump::kCtrlFirst},
    {key::kCtrlEnd, Jump::kCtrlEnd},
    {key::kCtrlPgDn, Jump::kCtrlEnd},
};

}  // namespace

bool ListCursor::Move(key::PcKey k) {
  // An ordinary key holds a character code that can equal a scan code: 'H' is 72, as is Up.
  if (!k.extended) return false;
  const MovingKey* found = std::find_if(std::begin(kMovingKeys), std::end(kMovingKeys),
                                        [k](const MovingKey& m) { return m.scan == k.code; });
  if (found == std::end(kMovingKeys)) return false;
  switch (found->jump) {
    case Jump::kUp:
      // With 5 rows, Up from row 1 gives 5, and Down from row 5 gives 1.
      at = at > 1 ? at - 1 : rows;
      break;
    case Jump::kDown:
      at = at < rows ? at + 1 : 1;
      break;
    case Jump::kFirst:
      at = 1;
      break;
    case Jump::kEnd:
      at = endRow;
      break;
    case Jump::kCtrlFirst:
      // Without `ctrlJumps` the highlight stays, but the key is still reported as a moving key.
      if (ctrlJumps) at = 1;
      break;
    case Jump::kCtrlEnd:
      if (ctrlJumps) at = endRow;
      break;
  }
  return true;
}

}  // namespace olm
