// DXCC.lst as an operator may leave it: any bytes, any lines. Loading keeps
// the limits, and every resolution stays inside the table.
#include <memory>
#include <string>
#include <string_view>

#include "app/session_parts.h"
#include "entry/typed_call.h"
#include "fuzz/fuzz_platform.h"
#include "refdata/dxcc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace olm;
  // Kept for the whole run, so there is one scratch folder; each input overwrites the file of the
  // one before.
  static fuzz::FuzzPlatform f;
  f.WriteFile("DXCC.lst", data, size);
  // A new session for each input, so that no entry of an earlier list is left in the table.
  auto session = std::make_unique<Session>(f.platform);
  LoadDxccList(session->platform, session->dxcc);
  const auto& entries = session->dxcc.Entries();
  fuzz::Check(entries.size() >= 5 && entries.size() <= kDxccTableCapacity);
  for (const auto& e : entries) fuzz::Check(!e.empty() && e.back() == ',' && e.size() <= 256);

  std::string_view input(reinterpret_cast<const char*>(data), size);
  const char* calls[] = {"DL1ABC", "K1ABC/KH6", "EA8/DL1ABC", "R1ANA", "UR5A", "DL1A/MM"};
  for (std::string_view call : calls) {
    for (CallKind kind : {CallKind::WORKED_CALL, CallKind::OWN_CALL}) {
      Resolution r = ResolveCallSign(session->dxcc, call, kind);
      // The index may equal the number of entries, so it cannot serve as a zero-based subscript.
      fuzz::Check(r.entityIndex <= entries.size());
    }
  }
  // Calls made of the file's own bytes meet its items.
  for (std::size_t at = 0; at + 2 <= size && at < 64; at += 7) {
    // Pieces of up to 14 bytes start every 7 bytes, so neighbours overlap by half: 0 to 13, then 7
    // to 20. The loop condition leaves at least two bytes in each.
    std::string_view call = input.substr(at, 14);
    session->state.contest.ownCall = call;
    ResolveOwnCall(session->dxcc, session->state.contest);
    fuzz::Check(session->state.contest.ownEntityIndex <= entries.size());
    session->state.entry.callText = call;
    // With the window switched on, ResolveTypedCall also draws the needed bands for whatever
    // entity was found.
    session->state.display.neededMultShown = true;
    ResolveTypedCall(TypedCallOf(*session));
    fuzz::Check(session->state.entry.entityIndex <= entries.size());
    (void)EntityLabel(session->dxcc, session->state.entry.entityIndex);
  }
  // Runs from 0 to one past the number of entries, so that indexes outside the list are tried too.
  for (std::size_t i = 0; i <= entries.size() + 1; ++i) {
    std::string_view label = EntityLabel(session->dxcc, i);
    fuzz::Check(label.size() <= 255);
    (void)EntityContinent(session->dxcc, i);
  }
  return 0;
}
