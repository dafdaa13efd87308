/*
 * A local guard releases the outputs in its destructor, so normal return and exception unwinding
 * both pass through it.
 */
#include "platform/program_end.h"

#include "platform/platform.h"

namespace olm {

void RunReleasingOutputs(Platform& platform, void (*body)(Platform&)) {
  struct Release {
    Platform& p;
    ~Release() {
      p.delay.DropWrites();
      p.keyerPort.Close();
      p.speaker.NoSound();
    }
  } release{platform};
  body(platform);
}

}  // namespace olm
