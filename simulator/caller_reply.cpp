/*
 * Works out one turn of a practice contact: from the exchange's state and a draw it builds the
 * text the station sends and the state that follows. It keeps nothing between calls and draws
 * nothing itself, so equal arguments give equal replies. The new state is only returned, and
 * storing it is left to the calling code.
 */
#include "simulator/caller_reply.h"

#include <array>
#include <string>

namespace olm {

namespace {

// A closing text: the caller's call, when it has one, between two fixed parts.
struct Closing {
  std::string_view before;
  bool withCall;
  std::string_view after;
};

// Indexed by the draw, so it needs an entry for each of 0..15, and the two questions must stay
// first because ReplyOfCaller tells them by index.
constexpr std::array<Closing, 16> kClosings = {{
    {"?", false, ""},
    {"NR ?", false, ""},
    {"TU", false, ""},
    {"CFM", false, ""},
    {"QSL", false, ""},
    {"CFM TU", false, ""},
    {"QSL TU", false, ""},
    {"TU TEST ", true, ""},
    {"CFM ", true, " TEST"},
    {"QSL TEST ", true, ""},
    {"CFM TU ", true, " TEST"},
    {"QSL TU ", true, " TEST"},
    {"TU 73 TEST ", true, ""},
    {"CFM 73 ", true, " TEST"},
    {"73 TEST ", true, ""},
    {"CFM GL ", true, " TEST"},
}};

constexpr std::array<std::string_view, 4> kReportPrefixes = {"NR ", "UR ", "TU ", "CFM "};

CallerReply Reply(std::string_view text, ExchangeState state, bool leaves = false) {
  return {text, state, leaves};
}

}  // namespace

CallerReply ReplyOfCaller(ExchangeState state, int draw, std::string_view callerCall,
                          std::string_view callerSentNumber, std::string_view ownCall) {
  if (draw < 0 || draw > 15) return Reply("", state);
  const std::string call(callerCall);
  const std::string report = "5NN " + std::string(callerSentNumber);
  switch (state) {
    case ExchangeState::CQ_SENT:
      return Reply(draw <= 2 ? "DE " + call : call, ExchangeState::CALL_RECEIVED);
    case ExchangeState::EXCHANGE_SENT:
      if (draw == 14) return Reply("?", ExchangeState::CALL_RECEIVED);
      if (draw == 15) return Reply("NR ?", ExchangeState::CALL_RECEIVED);
      // Draws 0..3 add a prefix, as in "CFM 5NN 001" for 3; draws 4..13 send the bare report.
      if (draw <= 3)
        return Reply(std::string(kReportPrefixes[static_cast<std::size_t>(draw)]) + report,
                     ExchangeState::EXCHANGE_RECEIVED);
      return Reply(report, ExchangeState::EXCHANGE_RECEIVED);
    case ExchangeState::OWN_CALL_SENT:
      if (draw == 0) return Reply("QRZ? " + call, ExchangeState::EXCHANGE_RECEIVED);
      // With a three-character number, an own call of up to 10 characters fits the reply's 18: 10
      // + 1 + 4 + 3.
      return Reply(std::string(ownCall) + " " + report, ExchangeState::REPORT_RECEIVED);
    case ExchangeState::REPORT_SENT: {
      const Closing& closing = kClosings[static_cast<std::size_t>(draw)];
      std::string text =
          std::string(closing.before) + (closing.withCall ? call : "") + std::string(closing.after);
      // The first two ask again; every other closing ends the contact.
      if (draw <= 1) return Reply(text, ExchangeState::REPORT_RECEIVED);
      return Reply(text, ExchangeState::IDLE, true);
    }
    default:
      return Reply("", state);
  }
}

}  // namespace olm
