// A radio behind a rigctld, read over its network protocol directly: a line
// per command ("f", "m", "F hertz"), a line per value back. Hamlib itself is
// not loaded, and the few bytes of a reading cost next to nothing while the
// radio is read all day.
#pragma once

#include <memory>
#include <string>

#include "platform/rig.h"
#include "platform/rig_description.h"

namespace olm {

// `address` is "host:port".
std::unique_ptr<Rig> MakeRigctldRig(const std::string& address);

// The radio of a RIG line: a rigctld through its protocol, any other model
// through Hamlib.
std::unique_ptr<Rig> MakeRig(const RigDescription& description);

}  // namespace olm
