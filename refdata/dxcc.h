// The DXCC list and the resolution of call signs to entities: the five
// built-in entries, DXCC.lst, the worked-call and own-call resolvers and the
// "needed on:" window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/contest_settings.h"
#include "base/dxcc_table.h"
#include "base/fixed_text.h"
#include "platform/platform.h"

namespace olm {

// The two resolvers differ in a handful of rules; this says which one applies.
enum class CallKind : std::uint8_t { WORKED_CALL, OWN_CALL };

// The own-call scan reads only this much of each entry's prefix list.
inline constexpr std::size_t kOwnCallScanLength = 78;

// The five built-in entries, then the lines of DXCC.lst (working folder first,
// then the shipped data). Without the file a window says so and offers Alt+X.
void LoadDxccList(Platform& platform, DxccTable& table);

// The prefix a call resolves by: at most 4 characters for a worked call, up to
// the whole call (12) for the own call.
FixedText<12> DeriveCallPrefix(std::string_view call, CallKind kind = CallKind::WORKED_CALL);

// First entry from index 6 on with an item that the prefix begins with; 0 when
// none has. Only the first `listLimit` characters of each prefix list are read.
std::uint16_t FindEntityByPrefix(const DxccTable& table, std::string_view prefix,
                                 std::size_t listLimit = std::string_view::npos);

// The first of the built-in entries: IG9/IH9, then Italy itself.
inline constexpr std::uint16_t kIg9Ih9 = 1, kItaly = 2;

struct Resolution {
  std::uint16_t entityIndex = 0;  // 0: no entity
  bool isItalian = false;
};
// The rules of both resolvers, without touching the program state.
Resolution ResolveCallSign(const DxccTable& table, std::string_view call, CallKind kind);

// Sets ownEntityIndex, ownIsItalian and, when the call resolves, ownContinentCode.
void ResolveOwnCall(const DxccTable& table, ContestSettings& contest);

// Character 1 of entry `index`, or a blank for an index not in the table.
char EntityContinent(const DxccTable& table, std::size_t index);
// The first listed prefix of entry `index`: its name on screen and in the log.
std::string_view EntityLabel(const DxccTable& table, std::size_t index);

}  // namespace olm
