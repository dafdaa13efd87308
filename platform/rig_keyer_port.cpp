/*
 * Keys a message by handing its characters to the radio's thread as requests and never waits for
 * the radio. Open, Text, Set and Abort put requests into the RigControl; what became of them comes
 * back as news, which Follow carries into the mailbox and the notice. Status, Out and TakeNotice
 * each call Follow first, so their answers rest on the latest news.
 */
#include "platform/rig_keyer_port.h"

#include <utility>

namespace olm {

namespace {

constexpr const char* kRemedy =
    "Name the radio on the RIG line of Devices.txt (the logger reads it while operating), or "
    "choose another CW port.";

}  // namespace

KeyerPortStatus RigKeyerPort::Open(const KeyerDevice& device, const KeyerSetup& setup) {
  // Closing first sends the stop for a port still open, before the mailbox and the flags start
  // anew.
  Close();
  mailbox_.Reset();
  notice_.clear();
  speedTold_ = stopTold_ = false;
  gap_ = onAir_ = false;
  if (device.device.empty()) {
    status_ = "no radio is read to key itself";
    return {false, status_, kRemedy};
  }
  open_ = true;
  status_ = "the radio's keyer (RIG = " + device.device + ")";
  wordsPerMinute_ = setup.wordsPerMinute;
  rig_.Key({RigKeying::Kind::kSpeed, {}, wordsPerMinute_});
  return {true, status_, {}};
}

void RigKeyerPort::Close() {
  if (!open_) return;
  Abort();
  open_ = false;
  status_ = "no keyer port";
}

// Taking the news also empties it, so everything in it must be stored here or it is lost. Speed
// and stop refusals are told once per Open, while a text refusal goes to the mailbox as a fault,
// after which Text hands over nothing more.
void RigKeyerPort::Follow() const {
  RigKeyingNews news = rig_.TakeKeyingNews();
  for (int i = 0; i < news.textsDone; ++i) mailbox_.KeyedOne();
  if (!news.textProblem.empty())
    mailbox_.Lost("the radio's keyer does not key: " + news.textProblem);
  if (!news.speedProblem.empty() && !speedTold_) {
    speedTold_ = true;
    notice_ = "The radio's keyer speed cannot be set (" + news.speedProblem +
              "): it keys at the speed set on the radio.";
  }
  if (!news.stopProblem.empty() && !stopTold_) {
    stopTold_ = true;
    notice_ = "The radio's keyer cannot be stopped (" + news.stopProblem +
              "): Esc stops what the logger hands it, the radio sends what it holds.";
  }
}

KeyerPortStatus RigKeyerPort::Status() const {
  Follow();
  return StatusOf(open_, status_, kRemedy);
}

void RigKeyerPort::Set(LineState state) {
  const bool on = state != LineState::kIdle;
  // Only the step from idle to another state, or back, counts; a change between two states that
  // are not idle sends no speed again.
  if (on == onAir_) return;
  onAir_ = on;
  if (on && open_ && mailbox_.Fault().empty())
    rig_.Key({RigKeying::Kind::kSpeed, {}, wordsPerMinute_});
}

void RigKeyerPort::Text(char c, int wordsPerMinute) {
  if (!open_ || !mailbox_.Fault().empty()) return;
  // A blank alone is no text to a radio: it goes before the next character.
  if (c == ' ') {
    gap_ = true;
    return;
  }
  // The speed must be requested before the text, as the radio's thread does the requests in order.
  if (wordsPerMinute != wordsPerMinute_) {
    wordsPerMinute_ = wordsPerMinute;
    rig_.Key({RigKeying::Kind::kSpeed, {}, wordsPerMinute});
  }
  mailbox_.Handed();
  // SN, the table's sign for the double quote, as two letters.
  std::string text = c == '"' || c == '\'' ? "SN" : std::string(1, c);
  // Blank and character go as one text, so one Handed matches one text done: "A B" goes out as "A"
  // and " B". Several blanks in a row make one gap.
  if (gap_) text = " " + text;
  gap_ = false;
  rig_.Key({RigKeying::Kind::kText, std::move(text), 0});
}

void RigKeyerPort::Abort() {
  if (!open_) return;
  gap_ = false;
  rig_.Key({RigKeying::Kind::kStop, {}, 0});
  mailbox_.Dropped();
}

bool RigKeyerPort::Out() const {
  Follow();
  return mailbox_.Out();
}

std::string RigKeyerPort::TakeNotice() {
  Follow();
  return std::exchange(notice_, {});
}

}  // namespace olm
