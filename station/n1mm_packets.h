// The packets that score boards, dashboards and rotator tools read from a
// contest station, in the form N1MM Logger+ broadcasts them ("External UDP
// Broadcasts"): an XML text each, a contact logged, replaced or deleted, and
// the radio's frequency and mode. Pure: the texts only; the sender is the
// platform's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/band.h"
#include "base/contest_settings.h"
#include "base/dxcc_table.h"
#include "base/qso_fields.h"
#include "platform/rig.h"
#include "scoring/contact_worth.h"

namespace olm {

// What the packets name their maker.
inline constexpr std::string_view kBroadcastApp = "olm-logger";

// This computer as its packets name it, the same for every packet of a run.
struct BroadcastStation {
  std::string position;      // StationName, NetBiosName: this computer in the station
  std::string ownCall;       // mycall: the station's call
  std::string operatorCall;  // operator, OpCall: who operates here
  std::string contestName;   // contestname
};
// The own call and the contest of the set-up, the position, and the operator
// (the own call when none is given).
BroadcastStation BroadcastStationOf(const ContestSettings& contest, std::string_view position,
                                    std::string_view operatorCall);

// Where a contact was logged: its identity in the station (the position and
// its number there), who logged it, and whether that was this computer.
struct ContactOrigin {
  std::string position;
  std::uint64_t number = 0;
  std::string operatorCall;  // empty when not known
  bool original = false;
};

// A contact as its packets carry it.
struct BroadcastContact {
  std::string contestName, ownCall;
  std::string timestamp;  // "yyyy-mm-dd hh:mm:ss", as logged
  std::string operatorCall;
  std::string position;  // the computer that logged it
  Band band = Band::M20;
  long long hertz = 0;     // the radio's frequency in its band, else the band's own
  bool radioRead = false;  // the frequency was the radio's
  Mode mode = Mode::CW;
  std::string call;
  std::string sentReport, sentExchange, receivedReport, receivedExchange;
  std::string countryPrefix;  // the worked entity's label; empty when none
  std::string continent;      // "EU", "AS", "AF", "NA", "SA", "OC"; empty when none
  int points = 0;
  bool newDxcc = false, newProvince = false;
  std::string id;  // BroadcastId of its identity
  bool original = false;
};

// The contact logged (its texts after scoring) and what it was found worth.
BroadcastContact BroadcastContactOf(const QsoFields& q, const ContactWorth& worth,
                                    const DxccTable& dxcc, const BroadcastStation& station,
                                    const ContactOrigin& origin);

// 32 lowercase hex digits, as N1MM's GUIDs are written, derived from the
// contact's identity alone: every computer of the station gives one contact
// the same ID, and two contacts different ones.
std::string BroadcastId(std::string_view position, std::uint64_t number);

enum class ContactPacket { kInfo, kReplace, kDelete };
// <contactinfo> for a contact logged, <contactreplace> for one edited,
// <contactdelete> for one deleted.
std::string ContactXml(ContactPacket packet, const BroadcastContact& contact);

// <RadioInfo>: the radio as last read, on this computer; `running` while
// calling CQ rather than searching.
std::string RadioInfoXml(const BroadcastStation& station, const RigReading& reading, bool running);

// N1MM's frequencies are in tens of hertz.
inline long long TensOfHertz(long long hertz) {
  return (hertz + 5) / 10;
}

}  // namespace olm
