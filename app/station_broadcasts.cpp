/*
 * Turns changes of contacts and the state of the radio into XML packets for the listeners named in
 * the network settings. Contacts are looked up in the session's store, so a change must be merged
 * and scored there before BroadcastChanges is called. The radio's packet runs on its own timing,
 * kept in the session between calls. Practice and a computer without listeners leave every entry
 * point at once.
 */
#include "app/station_broadcasts.h"

#include <string>
#include <unordered_map>

#include "base/text.h"
#include "refdata/dxcc.h"
#include "station/n1mm_packets.h"
#include "station/radio_broadcast.h"

namespace olm {

namespace {

bool Broadcasting(const Session& session) {
  return !session.network.broadcasts.empty() &&
         session.state.contest.loggingMode != LoggingMode::CW_PLAY;
}

BroadcastStation ThisStation(const Session& session) {
  return BroadcastStationOf(session.state.contest, session.station.position.View(),
                            session.network.operatorCall);
}

// What a stored contact was found worth, from the texts its scoring left.
ContactWorth WorthOfStored(const Session& session, const StoredContact& c) {
  ContactWorth worth;
  worth.entity = ResolveCallSign(session.dxcc, c.call, CallKind::WORKED_CALL);
  // Points that do not read as a number leave the worth at its default.
  const std::optional<long long> points = ParseNumber(c.points);
  if (points) worth.points = static_cast<int>(*points);
  // A multiplier text counts as new when it holds anything but spaces: "" and "   " give false, "
  // 5" gives true.
  worth.newDxcc = c.dxccMult.find_first_not_of(' ') != std::string::npos;
  worth.newProvince = c.provinceMult.find_first_not_of(' ') != std::string::npos;
  return worth;
}

ContactPacket PacketOf(const HeldChange& change) {
  // Deletion is tested first, so a contact that arrives already deleted is sent as a delete even
  // if this computer never knew it. Otherwise none or true (new, or brought back) gives kInfo, and
  // false (it stood before) gives kReplace.
  if (change.version.deleted) return ContactPacket::kDelete;
  if (!change.wasDeleted || *change.wasDeleted) return ContactPacket::kInfo;
  return ContactPacket::kReplace;
}

}  // namespace

std::vector<std::string> OpenBroadcasts(Session& session) {
  if (!Broadcasting(session)) return {};
  return session.platform.broadcasts.Open(session.network.broadcasts);
}

void BroadcastChanges(Session& session, const std::vector<HeldChange>& changes) {
  if (!Broadcasting(session) || changes.empty()) return;
  // Indexed once per call, so a batch of changes does not search the whole store for each one.
  // Should an id occur twice, the first place is kept.
  std::unordered_map<ContactId, std::size_t, ContactIdHash> stored;
  for (std::size_t i = 0; i < session.qsos.ids.size(); ++i) stored.emplace(session.qsos.ids[i], i);
  const BroadcastStation station = ThisStation(session);
  for (const HeldChange& change : changes) {
    const ContactVersion& v = change.version;
    auto at = stored.find(v.id);
    // A contact the store does not hold is described from the version's own text, with whatever
    // points and multipliers that text carries.
    const StoredContact c =
        ReadStoredContact(at != stored.end() ? session.qsos.entries[at->second] : v.text);
    const ContactOrigin origin{
        .position = v.id.position.Str(),
        .number = v.id.number,
        // One who named no operator is the station's call.
        .operatorCall = v.operatorCall.Empty() ? station.ownCall : v.operatorCall.Str(),
        .original = v.id.position.View() == session.station.position.View()};
    session.platform.broadcasts.Send(
        ContactXml(PacketOf(change), BroadcastContactOf(ContactFields(c), WorthOfStored(session, c),
                                                        session.dxcc, station, origin)));
  }
}

std::optional<std::int64_t> BroadcastRadio(Session& session) {
  // None tells the caller that no radio packet is coming, so there is no moment to wake for.
  if (!Broadcasting(session)) return std::nullopt;
  const std::int64_t now = session.platform.clock.MonotonicMs();
  const RadioBroadcastTurn turn = TurnOfRadioBroadcast(session.radioSent, session.radio, now);
  if (turn.send)
    session.platform.broadcasts.Send(RadioInfoXml(ThisStation(session),
                                                  session.radio.status.reading,
                                                  session.state.keyer.runMode == RunMode::CQ));
  // Stored whether or not a packet went out, as the next turn is judged against it.
  session.radioSent = turn.last;
  return turn.dueMs;
}

}  // namespace olm
