// A radio through Hamlib, loaded when the radio is first opened: without the
// library the logger runs on, and the radio shows as not read.
#pragma once

#include <memory>

#include "platform/rig.h"
#include "platform/rig_description.h"

namespace olm {

std::unique_ptr<Rig> MakeHamlibRig(const RigDescription& description);

}  // namespace olm
