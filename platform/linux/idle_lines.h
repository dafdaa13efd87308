// The keyer lines open now, kept where a signal handler can reach them: a
// crash or a termination signal puts them back to idle at once, before the
// program unwinds, and no key-down is written after a termination signal.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/keyer_port.h"

namespace olm {

// A slot for an open device, or -1 when all are taken.
int RegisterKeyerLines(int fd, KeyerLines lines, std::uint8_t idlePattern);
// A keyer of its own, which the bytes given (at most 8, one write or
// datagram) stop and let PTT go.
int RegisterKeyerBytes(int fd, std::string_view idleBytes);
// Before the device is closed, so that no handler uses a stale descriptor.
void UnregisterKeyerLines(int slot);

// Every registered device to its idle pattern. Async-signal-safe.
void IdleKeyerLines();
// A termination signal arrived: idles the lines and keeps them so.
// Async-signal-safe.
void StopKeyerLines();
bool KeyerLinesStopped();

}  // namespace olm
