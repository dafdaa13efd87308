#include "app/station_serials.h"

#include "app/station_shown.h"
#include "base/text.h"
#include "logfile/working_log.h"
#include "panes/rate_and_serial.h"
#include "platform/setting_line.h"
#include "station/station_serials.h"

namespace olm {

namespace {

void Note(Session& session, const std::string& line) {
  AppendSerialLine(session.platform.files, StationSerialsName(session.state.contest), line);
}

// Only while a server takes the requests; the answers come in the news.
void AskForSerials(Session& session) {
  StationSerials& serials = session.serials;
  if (!session.link.connected) return;
  if (WantsNumber(serials)) {
    serials.asking = true;
    session.platform.station.RequestSerial();
  }
  if (WantsBlock(serials)) {
    serials.reserving = true;
    session.platform.station.ReserveBlock(kSerialBlockSize);
  }
}

}  // namespace

void StartStationSerials(Session& session) {
  if (!SendsStationSerials(session)) return;
  ReplaySerials(session.platform.files, StationSerialsName(session.state.contest), session.serials);
  OfferStationSerial(session);
}

void FollowStationSerials(Session& session, const StationNews& news) {
  if (!SendsStationSerials(session)) return;
  StationSerials& serials = session.serials;
  const bool hadNumber = NextSerial(serials).has_value();
  for (int number : news.serials) {
    serials.asking = false;
    // One more than was asked for (a request repeated after a cut) is a gap.
    if (serials.held) continue;
    serials.held = number;
    Note(session, SerialLine("TAKEN", number));
  }
  for (const SerialBlock& block : news.blocks) {
    serials.reserving = false;
    serials.blocks.push_back(block);
    Note(session, SerialLine("BLOCK", block.first, block.last));
  }
  // A request the link refused, or dropped with a lost server, is asked again
  // once a server takes it.
  if (news.serialsRefused > 0 || (news.state && !news.state->connected)) serials.asking = false;
  if (news.blocksRefused > 0 || (news.state && !news.state->connected)) serials.reserving = false;
  AskForSerials(session);
  // A contact begun keeps a number the station gave; only a fresh entry takes
  // the new one. A number of the position's own count is never kept.
  const bool fresh = session.state.entry.callText.Empty() || !serials.offered;
  if ((!hadNumber || !news.serials.empty()) && fresh) OfferStationSerial(session);
}

void StationSerialsSent(Session& session, const std::vector<ContactVersion>& made) {
  if (!SendsStationSerials(session)) return;
  for (const ContactVersion& v : made) {
    const long long number = ReadNumber(Trimmed(ReadStoredContact(v.text).sent));
    if (number < 1) continue;
    SerialUsed(session.serials, static_cast<int>(number));
    Note(session, SerialLine("USED", static_cast<int>(number)));
  }
  AskForSerials(session);
}

void OfferStationSerial(Session& session) {
  if (!SendsStationSerials(session)) return;
  const std::optional<int> next = NextSerial(session.serials);
  session.serials.offered = next;
  if (!next) return;
  Counters& counters = session.state.counters;
  counters.sentNumber = static_cast<std::uint16_t>(*next);
  StepSentNumber(session.crt, session.state.contest, counters, Step::kNone);
  ShowStationState(session);
}

}  // namespace olm
