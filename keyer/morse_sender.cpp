#include "keyer/morse_sender.h"

#include <algorithm>
#include <utility>

namespace olm {

namespace {

// An edge, or a character for a keyer that takes text: what is handed over.
bool HandedOver(const KeyingStep& step) {
  return step.kind == KeyingStep::Kind::kEdge || step.kind == KeyingStep::Kind::kText;
}

bool SameEdge(const KeyingStep& a, const KeyingStep& b) {
  return a.kind == b.kind && a.atUs == b.atUs && a.lines == b.lines && a.toneHz == b.toneHz &&
         a.text == b.text && a.wordsPerMinute == b.wordsPerMinute;
}

// The moment from which the edges of two plans, the same up to step `from`,
// differ; none when they do not.
std::optional<std::int64_t> FirstChangedEdge(const std::vector<KeyingStep>& old,
                                             const std::vector<KeyingStep>& fresh,
                                             std::size_t from) {
  auto nextEdge = [](const std::vector<KeyingStep>& steps, std::size_t i) {
    while (i < steps.size() && !HandedOver(steps[i])) ++i;
    return i;
  };
  for (std::size_t i = nextEdge(old, from), j = nextEdge(fresh, from);;
       i = nextEdge(old, i + 1), j = nextEdge(fresh, j + 1)) {
    if (i == old.size() && j == fresh.size()) return std::nullopt;
    if (i == old.size()) return fresh[j].atUs;
    if (j == fresh.size()) return old[i].atUs;
    if (!SameEdge(old[i], fresh[j])) return std::min(old[i].atUs, fresh[j].atUs);
  }
}

}  // namespace

KeyingPlan::KeyingPlan(const std::vector<Change>& changes, std::int64_t originUs, int toneHz)
    : changes_(changes),
      dueUs_(originUs),
      toneHz_(toneHz),
      current_(changes.front().inputs.speedStep),
      speedChanges_(changes.front().inputs.speedChanges) {}

std::uint8_t KeyingPlan::Current() {
  if (In().speedChanges != speedChanges_) {
    speedChanges_ = In().speedChanges;
    current_ = In().speedStep;
  }
  return current_;
}

void KeyingPlan::SetCurrent(std::uint8_t step) {
  Current();
  current_ = step;
}

void KeyingPlan::Add(KeyingStep step) {
  steps_.push_back(std::move(step));
  while (change_ + 1 < changes_.size() && changes_[change_ + 1].fromStep <= steps_.size())
    ++change_;
}

KeyingStep KeyingPlan::Here(KeyingStep::Kind kind) const {
  KeyingStep step;
  step.kind = kind;
  step.atUs = dueUs_;
  return step;
}

void KeyingPlan::Edge(LineState lines, std::optional<int> toneHz) {
  KeyingStep step = Here(KeyingStep::Kind::kEdge);
  step.lines = lines;
  step.toneHz = toneHz;
  Add(std::move(step));
}

void KeyingPlan::Ptt(bool on) {
  Edge(on ? LineState::kPtt : LineState::kIdle, std::nullopt);
}

void KeyingPlan::KeyDown(bool sidetone) {
  Edge(LineState::kKeyDown, sidetone ? std::optional<int>(toneHz_) : std::nullopt);
}

void KeyingPlan::KeyUp() {
  Edge(LineState::kPtt, 0);
}

void KeyingPlan::Wait(int milliseconds, bool poll) {
  if (milliseconds > 0) dueUs_ += std::int64_t{milliseconds} * 1000;
  KeyingStep step = Here(KeyingStep::Kind::kUnit);
  step.poll = poll;
  Add(std::move(step));
}

void KeyingPlan::Then(std::function<void()> work) {
  KeyingStep step = Here(KeyingStep::Kind::kWork);
  step.work = std::move(work);
  Add(std::move(step));
}

void KeyingPlan::Text(char c, int wordsPerMinute) {
  KeyingStep step = Here(KeyingStep::Kind::kText);
  step.text = c;
  step.wordsPerMinute = wordsPerMinute;
  Add(std::move(step));
}

MorseSender::MorseSender(Clock& clock, Delay& delay, Speaker& speaker, KeyerPort* port,
                         std::function<void()> betweenUnits, int toneHz, KeyWait keyWait)
    : clock_(clock),
      delay_(delay),
      speaker_(speaker),
      port_(port),
      betweenUnits_(std::move(betweenUnits)),
      toneHz_(toneHz),
      keyWait_(std::move(keyWait)),
      dueUs_(clock.MonotonicUs()),
      stops_(delay.StopsSoFar()) {}

void MorseSender::BeginMessage() {
  dueUs_ = clock_.MonotonicUs();
  stops_ = delay_.StopsSoFar();
  interrupted_ = false;
}

KeyingInputs MorseSender::InputsNow(const std::function<KeyingInputs()>& inputs) const {
  KeyingInputs now = inputs();
  // A message cut by a stop of the program ends as if Esc had stopped it.
  now.stop = now.stop || interrupted_;
  return now;
}

std::vector<KeyingStep> MorseSender::Plan(const KeyingRules& rules, const Changes& changes) const {
  KeyingPlan plan(changes, dueUs_, toneHz_);
  rules(plan);
  return std::move(plan.steps_);
}

std::vector<TimedWrite> MorseSender::Writes(const std::vector<KeyingStep>& steps,
                                            std::int64_t fromUs) const {
  std::vector<TimedWrite> writes;
  KeyerPort* port = port_;
  Speaker& speaker = speaker_;
  const bool text = TextKeyer();
  for (const KeyingStep& step : steps) {
    if (step.atUs < fromUs) continue;
    if (step.kind == KeyingStep::Kind::kText && text) {
      writes.push_back(
          {step.atUs, [port, c = step.text, wpm = step.wordsPerMinute] { port->Text(c, wpm); }});
      continue;
    }
    if (step.kind != KeyingStep::Kind::kEdge) continue;
    writes.push_back({step.atUs, [port, &speaker, lines = step.lines, tone = step.toneHz] {
                        if (port != nullptr) port->Set(lines);
                        if (!tone) return;
                        if (*tone > 0) {
                          speaker.Sound(*tone);
                        } else {
                          speaker.NoSound();
                        }
                      }});
  }
  return writes;
}

void MorseSender::LetGo() {
  delay_.DropWrites();
  // Once no more of its text can be written: what it holds goes too.
  if (TextKeyer()) port_->Abort();
  if (port_ != nullptr) port_->Set(LineState::kIdle);
  speaker_.NoSound();
}

std::int64_t MorseSender::LeadUs() const {
  return TextKeyer() ? 0 : delay_.WriteLeadUs();
}

void MorseSender::CheckStops() {
  if (interrupted_ || delay_.StopsSoFar() == stops_) return;
  interrupted_ = true;
  LetGo();
}

void MorseSender::SleepUntil(std::int64_t us) {
  if (clock_.MonotonicUs() < us) delay_.SleepUntilUs(us);
  CheckStops();
}

void MorseSender::Follow(const KeyingRules& rules, const std::function<KeyingInputs()>& inputs,
                         Changes& changes, std::vector<KeyingStep>& steps, std::size_t at) {
  CheckStops();
  KeyingInputs now = InputsNow(inputs);
  if (now == changes.back().inputs) return;
  // A keyer of its own stops at once: it may hold more than the next unit.
  if (now.stop && !changes.back().inputs.stop && TextKeyer() && !interrupted_ && !dropped_) {
    dropped_ = true;
    LetGo();
  }
  changes.push_back({at + 1, std::move(now)});
  std::vector<KeyingStep> fresh = Plan(rules, changes);
  std::optional<std::int64_t> fromUs = FirstChangedEdge(steps, fresh, at + 1);
  if (fromUs && !interrupted_ && !dropped_ &&
      !delay_.HandWrites(stops_, fromUs, Writes(fresh, *fromUs))) {
    // Too late for the edge that changes: the plan stands, and the change is
    // taken at the next step.
    changes.pop_back();
    return;
  }
  steps = std::move(fresh);
}

void MorseSender::AwaitPoll(const KeyingRules& rules, const std::function<KeyingInputs()>& inputs,
                            Changes& changes, std::vector<KeyingStep>& steps, std::size_t at) {
  // Before the edge that follows is due, so that a change of it is in time.
  const std::int64_t due = steps[at].atUs - kPollLeadUs - LeadUs();
  if (TextKeyer() && keyWait_) {
    // The device's news wakes the wait too: it goes on to the unit's end.
    while (!interrupted_ && clock_.MonotonicUs() < due) {
      if (!keyWait_(due)) continue;
      betweenUnits_();
      Follow(rules, inputs, changes, steps, at);
    }
  }
  SleepUntil(due);
}

void MorseSender::AwaitDevice(const KeyingRules& rules, const std::function<KeyingInputs()>& inputs,
                              Changes& changes, std::vector<KeyingStep>& steps,
                              std::int64_t beganUs) {
  const std::int64_t deadline = dueUs_ + kDeviceGraceUs + (dueUs_ - beganUs) / 2;
  while (!interrupted_ && !dropped_ && !port_->Out()) {
    if (clock_.MonotonicUs() >= deadline) {
      port_->Unanswered();
      return;
    }
    if (keyWait_(deadline)) {
      betweenUnits_();
      Follow(rules, inputs, changes, steps, steps.size() - 1);
    }
    CheckStops();
  }
}

void MorseSender::Key(const KeyingRules& rules, const std::function<KeyingInputs()>& inputs) {
  // After a pause the first element gets its full length, and the first edge
  // is handed over as far ahead as any change of the edges is.
  const std::int64_t start = clock_.MonotonicUs() + LeadUs();
  if (start - dueUs_ > kLateToleranceUs) dueUs_ = start;
  dropped_ = false;
  try {
    CheckStops();
    Changes changes{{0, InputsNow(inputs)}};
    std::vector<KeyingStep> steps = Plan(rules, changes);
    if (steps.empty()) return;
    const std::int64_t beganUs = dueUs_;
    bool polled = false;
    if (!interrupted_) delay_.HandWrites(stops_, std::nullopt, Writes(steps, dueUs_));
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps[i].kind == KeyingStep::Kind::kUnit && steps[i].poll && betweenUnits_) {
        polled = true;
        AwaitPoll(rules, inputs, changes, steps, i);
        betweenUnits_();
      } else if (steps[i].kind == KeyingStep::Kind::kWork) {
        SleepUntil(steps[i].atUs - LeadUs());
        // A copy: what the work changes may make the plan again.
        std::function<void()> work = steps[i].work;
        work();
      } else {
        continue;
      }
      Follow(rules, inputs, changes, steps, i);
    }
    dueUs_ = steps.back().atUs;
    SleepUntil(dueUs_ - LeadUs());
    // The keys are looked at until the device is done, as while it keyed.
    if (polled && keyWait_ && TextKeyer()) AwaitDevice(rules, inputs, changes, steps, beganUs);
  } catch (...) {
    // The program is on its way out (a signal, a fatal error, the exit): the
    // transmitter is let go here, whoever catches it.
    LetGo();
    throw;
  }
}

}  // namespace olm
