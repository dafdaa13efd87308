#include "keyer/closing.h"

#include <string>

#include "keyer/keyer_dialogs.h"
#include "keyer/messages.h"
#include "keyer/practice_turn.h"

namespace olm {

namespace {

bool KeysMessages(const ProgramState& s) {
  return s.mode == Mode::CW && s.loggingMode != LoggingMode::WRITELOG;
}

void MakeStateChanges(Logger& lg, const ClosingMessage& closing) {
  if (closing.toSearch) SetRunMode(lg, kRunSearch);
  if (closing.stateAfter) lg.state.exchangeState = *closing.stateAfter;
}

}  // namespace

void CloseContact(Logger& lg, EntryCycle& cycle, ClosingMessage closing) {
  lg.state.result = MainLoopResult::LOG;
  if (KeysMessages(lg.state) && closing.message != 0) {
    cycle.closing = closing;
  } else {
    MakeStateChanges(lg, closing);
  }
}

void KeyClosingMessage(Logger& lg, EntryCycle& cycle) {
  if (cycle.closing.message == 0) return;
  ClosingMessage closing = cycle.closing;
  cycle.closing = {};
  std::string text = lg.messages.Message(closing.message);
  SendClosingMessage(lg, cycle, closing.queued ? " " + text : text);
  MakeStateChanges(lg, closing);
  // The station answers its closing message before it goes.
  if (lg.state.loggingMode == LoggingMode::CW_PLAY &&
      lg.state.exchangeState == ExchangeState::REPORT_SENT)
    PlaySimulatorTurn(lg, cycle);
  EndExchange(lg, cycle);
}

void EndExchange(Logger& lg, EntryCycle& cycle) {
  auto& s = lg.state;
  cycle.caller.callerCall = "";
  cycle.sentCount = 0;
  s.exchangeState = s.exchangeState == ExchangeState::CONTACT_CLOSED ? ExchangeState::CQ_SENT
                                                                     : ExchangeState::IDLE;
}

}  // namespace olm
