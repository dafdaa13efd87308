// What a key's handler changed, as a small set, and the command it queued for
// the end of the message on the air: the handler returns it and one place
// applies it, so no handler reports back through the state.
#pragma once

#include <cstdint>

#include "base/pending_command.h"

namespace olm {

struct Reaction {
  std::uint8_t changes = 0;
  PendingCommand queued = PendingCommand::NONE;

  static const Reaction NONE;
  static const Reaction CALL_CHANGED;   // the check pane follows the call
  static const Reaction SPEED_CHANGED;  // while sending: the next unit goes at the new speed
  static const Reaction LEAVE;          // the mode the key was read in ends
  static const Reaction LOG;            // the entry is logged, and a fresh one started
  static const Reaction EDITED;   // the log editor's line changed: it goes back into its contact
  static const Reaction REFRESH;  // the screen is drawn anew around the entry
  static const Reaction CLEAR;    // the entry is emptied, and a fresh one started

  constexpr bool operator==(const Reaction&) const = default;
};

inline constexpr Reaction Reaction::NONE{};
inline constexpr Reaction Reaction::CALL_CHANGED{1};
inline constexpr Reaction Reaction::SPEED_CHANGED{2};
inline constexpr Reaction Reaction::LEAVE{4};
inline constexpr Reaction Reaction::LOG{8};
inline constexpr Reaction Reaction::EDITED{16};
inline constexpr Reaction Reaction::REFRESH{32};
inline constexpr Reaction Reaction::CLEAR{64};

// A key that queues `command`: it is sent once the message on the air is out.
constexpr Reaction Queued(PendingCommand command) {
  return {.changes = 0, .queued = command};
}

// Both sets of changes; of two queued commands the later one stands, as the
// later key replaces the earlier one in the queue.
constexpr Reaction operator|(Reaction a, Reaction b) {
  return {.changes = static_cast<std::uint8_t>(a.changes | b.changes),
          .queued = b.queued != PendingCommand::NONE ? b.queued : a.queued};
}
constexpr Reaction& operator|=(Reaction& a, Reaction b) {
  return a = a | b;
}
constexpr bool Has(Reaction set, Reaction one) {
  return (set.changes & one.changes) != 0;
}

}  // namespace olm
