#include "keyer/sending_keys.h"

#include "base/entry_completeness.h"
#include "entry/key_handlers.h"
#include "keyer/keyer_dialogs.h"
#include "keyer/messages.h"
#include "refdata/dxcc.h"
#include "screen/pane.h"

namespace olm {

namespace {

void BumpCallerSpeed(EntryCycle& cycle) {
  if (cycle.caller.callerSpeedStep < 22) ++cycle.caller.callerSpeedStep;
}

// With only a call typed: the call is resolved and the remembered province
// becomes the exchange.
void CompleteCallOnly(Logger& lg) {
  auto& s = lg.state;
  ResolveCall(lg, s.callText, s.neededMultShown);
  if (s.exchangeUntouched && s.exchangeText.Empty()) s.exchangeText = s.exchangeDefault;
  s.exchangeUntouched = false;
}

}  // namespace

void AskRepeat(Logger& lg, EntryCycle& cycle) {
  SendMessage(lg, lg.messages.Message(13));
  auto& state = lg.state.exchangeState;
  switch (state) {
    case ExchangeState::CQ_SENT:
    case ExchangeState::CALL_RECEIVED:
      state = ExchangeState::CQ_SENT;
      break;
    case ExchangeState::EXCHANGE_SENT:
    case ExchangeState::EXCHANGE_RECEIVED:
      state = ExchangeState::EXCHANGE_SENT;
      break;
    case ExchangeState::OWN_CALL_SENT:
    case ExchangeState::REPORT_RECEIVED:
      state = ExchangeState::OWN_CALL_SENT;
      break;
    default:
      break;
  }
  BumpCallerSpeed(cycle);
}

void HalfBaudToggle(Logger& lg) {
  OpenPane(lg.crt, 56, 21, 79, 21, 0, 3);
  lg.state.halfBaud = !lg.state.halfBaud;
  if (lg.state.halfBaud) lg.crt.Write("Half-baud sending");
  lg.crt.TextBackground(7);
  lg.crt.TextColor(1);
}

void FunctionKey(Logger& lg, EntryCycle& cycle, int k) {
  auto& state = lg.state.exchangeState;
  switch (k) {
    case 1:
    case 9:
      cycle.sentCount = 0;
      SetRunMode(lg, kRunCq);
      SendMessage(lg, lg.messages.Message(k));
      state = ExchangeState::CQ_SENT;
      return;
    case 2:
      state = state == ExchangeState::CALL_RECEIVED ? ExchangeState::EXCHANGE_SENT
                                                    : ExchangeState::REPORT_SENT;
      break;
    case 4:
      cycle.sentCount = 1;
      SetRunMode(lg, kRunSearch);
      state = ExchangeState::OWN_CALL_SENT;
      break;
    case 6:
      state = ExchangeState::CQ_SENT;
      BumpCallerSpeed(cycle);
      break;
    case 7:
      state = state >= ExchangeState::OWN_CALL_SENT ? ExchangeState::OWN_CALL_SENT
                                                    : ExchangeState::EXCHANGE_SENT;
      BumpCallerSpeed(cycle);
      break;
    case 8:
      state = ExchangeState::IDLE;
      break;
    case 10:
      if (lg.state.loggingMode != LoggingMode::WRITELOG && !lg.messages.Message(10).empty()) {
        RunAutoCq(lg);
        cycle.sentCount = 0;
      }
      return;
    default:
      break;
  }
  SendMessage(lg, lg.messages.Message(k));
}

void SendAndGoToExchange(Logger& lg, EntryCycle& cycle) {
  auto& s = lg.state;
  if (s.mode == Mode::CW) {
    if (s.dupeFlag) {
      SendMessage(lg, s.callText.Str() + " " + lg.messages.Message(8));
      s.exchangeState = ExchangeState::CONTACT_CLOSED;
    } else {
      SendMessage(lg, lg.messages.Message(15));
      ++cycle.sentCount;
      s.exchangeState = ExchangeState::EXCHANGE_SENT;
    }
  }
  if (s.callText.Length() < 3) return;
  ResolveCall(lg, s.callText, s.neededMultShown);
  s.currentField = 2;
  if (s.exchangeUntouched && s.exchangeText.Empty()) s.exchangeText = s.exchangeDefault;
  s.exchangeUntouched = false;
  s.cursorPos = static_cast<std::uint8_t>(s.exchangeText.Length() + 1);
  SelectExchangeField(lg);
  lg.crt.Write(s.exchangeText);
  lg.crt.GotoXY(s.cursorPos, 1);
}

void SendAndLog(Logger& lg, int message) {
  auto& s = lg.state;
  if (s.mode == Mode::CW) SendMessage(lg, lg.messages.Message(message));
  if (!ValidateCall(lg)) return;
  if (EntryCompleteness(lg).CallOnly()) CompleteCallOnly(lg);
  if (EntryCompleteness(lg).CallAndExchange() && !s.stopRequested) {
    s.result = MainLoopResult::LOG;
    if (message == 11) {
      s.exchangeState = ExchangeState::CONTACT_CLOSED;
    } else {
      SetRunMode(lg, kRunSearch);
    }
  }
  if (message == 12) s.exchangeState = ExchangeState::REPORT_SENT;
}

}  // namespace olm
