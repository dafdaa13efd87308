#include "station/n1mm_packets.h"

#include <array>
#include <optional>

#include "base/bands.h"
#include "base/radio_state.h"
#include "base/text.h"
#include "logfile/cabrillo_submission.h"
#include "platform/setting_line.h"
#include "refdata/dxcc.h"

namespace olm {

namespace {

// The texts go out as XML 1.0 in UTF-8: the five special characters as
// entities, the control characters XML cannot carry left out, and what is not
// ASCII (a code-page byte typed in a set-up field) as '?'.
std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        if (u >= 0x80)
          out.push_back('?');
        else if (u >= 0x20 && u != 0x7F)
          out.push_back(c);
    }
  }
  return out;
}

// A packet's text: the declaration, then the root's elements one a line.
class Packet {
 public:
  explicit Packet(std::string_view root) : root_(root) {
    text_ = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root_ + ">\n";
  }
  Packet& Add(std::string_view name, std::string_view value) {
    text_ += "\t<" + std::string(name) + ">" + Escaped(value) + "</" + std::string(name) + ">\n";
    return *this;
  }
  Packet& Add(std::string_view name, long long value) { return Add(name, std::to_string(value)); }
  // N1MM writes its flags in two ways, field by field.
  Packet& TrueFalse(std::string_view name, bool value) {
    return Add(name, value ? "True" : "False");
  }
  Packet& OneZero(std::string_view name, bool value) { return Add(name, value ? "1" : "0"); }
  std::string Text() const { return text_ + "</" + root_ + ">\n"; }

 private:
  std::string root_, text_;
};

// A station keeps one contest a log, so its number in N1MM's database of
// contests is always the same.
constexpr long long kContestNumber = 1;

// Phone is sent as the sideband used on the band, as N1MM logs it.
std::string_view ModeName(std::optional<Mode> mode, long long hertz) {
  if (!mode) return {};
  switch (*mode) {
    case Mode::CW:
      return "CW";
    case Mode::SSB:
      return hertz < 10'000'000 ? "LSB" : "USB";
    case Mode::RTTY:
      return "RTTY";
  }
  return {};
}

std::string_view ContinentName(char code) {
  constexpr std::array<std::string_view, 6> kNames{"EU", "AS", "AF", "NA", "SA", "OC"};
  if (code < '1' || code > '6') return {};
  return kNames[static_cast<std::size_t>(code - '1')];
}

// The FNV-1a hash of 128 bits, on two halves: its prime is 2^88 + 0x13B.
struct Hash128 {
  std::uint64_t high = 0x6c62272e07bb0142, low = 0x62b821756295c58d;
  void Add(unsigned char byte) {
    low ^= byte;
    const std::uint64_t lowPart = (low & 0xffffffff) * 0x13B, highPart = (low >> 32) * 0x13B;
    const std::uint64_t product = lowPart + (highPart << 32);
    const std::uint64_t carry = (highPart >> 32) + (product < lowPart ? 1 : 0);
    high = high * 0x13B + carry + (low << 24);
    low = product;
  }
};

}  // namespace

BroadcastStation BroadcastStationOf(const ContestSettings& contest, std::string_view position,
                                    std::string_view operatorCall) {
  std::string ownCall(Trimmed(contest.ownCall));
  return {.position = std::string(position),
          .ownCall = ownCall,
          .operatorCall = operatorCall.empty() ? ownCall : std::string(operatorCall),
          .contestName = ContestIdentifier(contest.contestTitle)};
}

BroadcastContact BroadcastContactOf(const QsoFields& q, const ContactWorth& worth,
                                    const DxccTable& dxcc, const BroadcastStation& station,
                                    const ContactOrigin& origin) {
  const std::string_view report = SignalReport(q.mode);
  const std::uint16_t entity = worth.entity.entityIndex;
  return {.contestName = station.contestName,
          .ownCall = station.ownCall,
          .timestamp = q.date.Str() + " " + q.hour.Str() + ":" + q.minute.Str() + ":00",
          .operatorCall = origin.operatorCall,
          .position = origin.position,
          .band = q.band,
          .hertz = ReadNumber(FrequencyText(q.band, q.kilohertz)) * 1000,
          .radioRead = q.kilohertz > 0,
          .mode = FromNumber<Mode>(q.mode),
          .call = std::string(Trimmed(q.call)),
          .sentReport = std::string(report),
          .sentExchange = std::string(Trimmed(q.sent)),
          .receivedReport = std::string(report),
          .receivedExchange = std::string(Trimmed(q.received)),
          .countryPrefix = std::string(EntityLabel(dxcc, entity)),
          .continent = std::string(ContinentName(EntityContinent(dxcc, entity))),
          .points = worth.points.value_or(0),
          .newDxcc = worth.points && worth.newDxcc,
          .newProvince = worth.points && worth.newProvince,
          .id = BroadcastId(origin.position, origin.number),
          .original = origin.original};
}

std::string BroadcastId(std::string_view position, std::uint64_t number) {
  Hash128 hash;
  for (char c : position) hash.Add(static_cast<unsigned char>(c));
  hash.Add(0);  // no position holds it, so no two identities run together
  for (int shift = 56; shift >= 0; shift -= 8)
    hash.Add(static_cast<unsigned char>(number >> shift));
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string id;
  for (std::uint64_t half : {hash.high, hash.low})
    for (int shift = 60; shift >= 0; shift -= 4) id.push_back(kDigits[(half >> shift) & 0xF]);
  return id;
}

std::string ContactXml(ContactPacket packet, const BroadcastContact& c) {
  if (packet == ContactPacket::kDelete) {
    return Packet("contactdelete")
        .Add("app", kBroadcastApp)
        .Add("timestamp", c.timestamp)
        .Add("call", c.call)
        .Add("contestnr", kContestNumber)
        .Add("StationName", c.position)
        .Add("ID", c.id)
        .Text();
  }
  const long long frequency = TensOfHertz(c.hertz);
  // Left empty, or 0, where this contest or this logger has nothing to say:
  // the WPX and station prefixes (no rule here uses them), the exchange
  // fields of other contests (gridsquare to ck: the exchange is a report and
  // a serial or a province, in snt/sntnr and rcv/rcvnr), a third multiplier
  // (the contest has two: the DXCC entity and the Italian province, each new
  // on its band), the network's computer number (positions have names here),
  // and whether it was a run contact (the log does not keep it). One radio a
  // position: radionr and run1run2 are 1. Every contact logged is claimed.
  return Packet(packet == ContactPacket::kInfo ? "contactinfo" : "contactreplace")
      .Add("app", kBroadcastApp)
      .Add("contestname", c.contestName)
      .Add("contestnr", kContestNumber)
      .Add("timestamp", c.timestamp)
      .Add("mycall", c.ownCall)
      .Add("band", BandLabel(c.band))
      .Add("rxfreq", frequency)
      .Add("txfreq", frequency)
      .Add("operator", c.operatorCall)
      .Add("mode", ModeName(c.mode, c.hertz))
      .Add("call", c.call)
      .Add("countryprefix", c.countryPrefix)
      .Add("wpxprefix", "")
      .Add("stationprefix", "")
      .Add("continent", c.continent)
      .Add("snt", c.sentReport)
      .Add("sntnr", c.sentExchange)
      .Add("rcv", c.receivedReport)
      .Add("rcvnr", c.receivedExchange)
      .Add("gridsquare", "")
      .Add("exchange1", "")
      .Add("section", "")
      .Add("comment", "")
      .Add("qth", "")
      .Add("name", "")
      .Add("power", "")
      .Add("misctext", "")
      .Add("zone", 0)
      .Add("prec", "")
      .Add("ck", 0)
      .OneZero("ismultiplier1", c.newDxcc)
      .OneZero("ismultiplier2", c.newProvince)
      .OneZero("ismultiplier3", false)
      .Add("points", c.points)
      .Add("radionr", 1)
      .Add("run1run2", 1)
      .Add("RoverLocation", "")
      .OneZero("RadioInterfaced", c.radioRead)
      .Add("NetworkedCompNr", 0)
      .TrueFalse("IsOriginal", c.original)
      .Add("NetBiosName", c.position)
      .TrueFalse("IsRunQSO", false)
      .Add("StationName", c.position)
      .Add("ID", c.id)
      .TrueFalse("IsClaimedQso", true)
      .Text();
}

std::string RadioInfoXml(const BroadcastStation& station, const RigReading& reading, bool running) {
  const long long frequency = TensOfHertz(reading.hertz);
  // One radio, read alone: no second radio, split, stereo, transmit state,
  // antenna (-1, none, as N1MM gives for no auxiliary antenna), rotator or
  // entry window to tell of.
  return Packet("RadioInfo")
      .Add("app", kBroadcastApp)
      .Add("StationName", station.position)
      .Add("RadioNr", 1)
      .Add("Freq", frequency)
      .Add("TXFreq", frequency)
      .Add("Mode", ModeName(LoggerMode(reading.mode), reading.hertz))
      .Add("mycall", station.ownCall)
      .Add("OpCall", station.operatorCall)
      .TrueFalse("IsRunning", running)
      .Add("FocusEntry", 0)
      .Add("EntryWindowHwnd", 0)
      .Add("Antenna", -1)
      .Add("Rotors", "")
      .Add("FocusRadioNr", 1)
      .TrueFalse("IsStereo", false)
      .TrueFalse("IsSplit", false)
      .Add("ActiveRadioNr", 1)
      .TrueFalse("IsTransmitting", false)
      .Add("FunctionKeyCaption", "")
      .Add("RadioName", "")
      .Add("AuxAntSelected", -1)
      .Add("AuxAntSelectedName", "")
      .TrueFalse("IsConnected", true)
      .Text();
}

}  // namespace olm
