#include "simulator/pileup.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/setting_line.h"
#include "simulator/band_sound.h"
#include "simulator/caller_reply.h"

namespace olm {

namespace {

// How long a caller stays: calls it makes unanswered before it goes.
constexpr int kLeastPatience = 3, kMorePatience = 4;
// One caller in four is a LID when LIDs are on; one in three calls over a
// contact with another station.
constexpr int kLidOneIn = 4, kCallsOverOneIn = 3;
// A waiting caller calls again after a CQ three times in four.
constexpr int kCallsAgainOutOf4 = 3;
// Callers start within this after the turn-around.
constexpr int kLatestStartMs = 700;

std::int32_t StartOf(Random& random) {
  return 1000 * (50 + random.Next(kLatestStartMs));
}

// Levenshtein distance, enough for calls of a dozen characters.
int Distance(std::string_view a, std::string_view b) {
  std::array<int, 16> row{};
  if (b.size() >= row.size()) return 99;
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      int above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = above;
    }
  }
  return row[b.size()];
}

bool PartOf(std::string_view sent, std::string_view call) {
  if (sent.size() < 2 || sent.size() > call.size()) return false;
  for (std::size_t at = 0; at + sent.size() <= call.size(); ++at) {
    bool fits = true;
    for (std::size_t i = 0; i < sent.size() && fits; ++i)
      fits = sent[i] == '?' || sent[i] == call[at + i];
    if (fits) return true;
  }
  return false;
}

bool InPile(const std::vector<SimulatedCaller>& pile, std::string_view call) {
  return std::any_of(pile.begin(), pile.end(),
                     [call](const SimulatedCaller& c) { return c.callerCall == call; });
}

// A caller's call as it sends it after a CQ: alone, twice or after "DE".
std::string CallingText(const SimulatedCaller& caller, Random& random) {
  const std::string call = caller.callerCall.Str();
  if (random.Next(5) == 0) return call + " " + call;
  return ReplyOfCaller(ExchangeState::CQ_SENT, random.Next(16), call, "", "").text.Str();
}

// A wrong call sent: the station gives its own.
std::string Correction(const SimulatedCaller& caller, Random& random) {
  const std::string call = caller.callerCall.Str();
  return random.Next(2) == 0 ? "DE " + call : call + " " + call;
}

// One digit of the number keyed wrong.
std::string WithAnError(std::string_view number, Random& random) {
  std::string wrong(number);
  std::vector<std::size_t> digits;
  for (std::size_t i = 0; i < wrong.size(); ++i)
    if (wrong[i] >= '0' && wrong[i] <= '9') digits.push_back(i);
  if (digits.empty()) return wrong;
  char& digit =
      wrong[digits[static_cast<std::size_t>(random.Next(static_cast<int>(digits.size())))]];
  digit = static_cast<char>('0' + (digit - '0' + 1 + random.Next(9)) % 10);
  return wrong;
}

// A caller within this of another is drawn a new pitch, a few times: a
// pile-up spread over the passband can be copied apart.
constexpr int kApartHz = 70;

void KeepApart(SimulatedCaller& caller, const std::vector<SimulatedCaller>& pile,
               const BandConditions& band, Random& random) {
  auto close = [&] {
    return std::any_of(pile.begin(), pile.end(), [&](const SimulatedCaller& other) {
      return std::abs(other.bandPitchHz - caller.bandPitchHz) < kApartHz;
    });
  };
  for (int attempt = 0; attempt < 4 && close(); ++attempt)
    caller.bandPitchHz = DrawPitch(band, random);
}

// New callers join the pile after a CQ: about as many as the activity says,
// none twice and none just worked. Returns how many joined.
int Join(std::vector<SimulatedCaller>& pile, const SimulatedCaller& worked,
         const CallerSource& source, Random& random) {
  const int activity = source.band.activity;
  const int wanted = (activity + 1) / 2 + random.Next(activity / 2 + 1);
  CallerSource drawn = source;
  drawn.typedCall = {};  // in a pile-up the callers come from the database
  int joined = 0;
  for (int n = static_cast<int>(pile.size()); n < wanted; ++n) {
    drawn.stationsBefore = source.stationsBefore + static_cast<std::uint32_t>(joined);
    for (int attempt = 0; attempt < 3; ++attempt) {
      auto fresh = NewCaller(drawn, random);
      if (!fresh) return joined;
      if (InPile(pile, fresh->callerCall.View()) ||
          fresh->callerCall == worked.callerCheckCall.View())
        continue;
      fresh->patience = static_cast<std::uint8_t>(kLeastPatience + random.Next(kMorePatience));
      fresh->lid = source.band.lids && random.Next(kLidOneIn) == 0;
      KeepApart(*fresh, pile, source.band, random);
      pile.push_back(*fresh);
      ++joined;
      break;
    }
  }
  return joined;
}

// Every caller of the pile calls again or, out of patience, goes.
void CallAgain(PileTurn& turn, std::vector<SimulatedCaller>& pile, Random& random) {
  std::vector<SimulatedCaller> staying;
  for (SimulatedCaller& caller : pile) {
    if (caller.patience == 0) {
      ++turn.gaveUp;
      continue;
    }
    --caller.patience;
    if (random.Next(4) < kCallsAgainOutOf4)
      turn.replies.push_back({caller, CallingText(caller, random), StartOf(random)});
    staying.push_back(caller);
  }
  pile = std::move(staying);
}

// The worked station's answer; a LID's exchange may come twice, wrong, or
// not at all but as "AGN?".
PileReply WorkedReply(ExchangeState& state, SimulatedCaller& worked, std::string_view ownCall,
                      Random& random) {
  if (worked.lid && state == ExchangeState::EXCHANGE_SENT) {
    switch (random.Next(4)) {
      case 0:
        state = ExchangeState::CALL_RECEIVED;
        return {worked, "AGN?", 0};
      case 1:
        worked.callerSentNumber = WithAnError(worked.callerSentNumber.View(), random);
        break;
      case 2: {
        CallerReply twice = ReplyOfCaller(state, 5, worked.callerCall.View(),
                                          worked.callerSentNumber.View(), ownCall);
        state = twice.state;
        return {worked, twice.text.Str() + " " + worked.callerSentNumber.Str(), 0};
      }
      default:
        break;
    }
  }
  CallerReply reply = ReplyOfCaller(state, random.Next(16), worked.callerCall.View(),
                                    worked.callerSentNumber.View(), ownCall);
  state = reply.state;
  PileReply out{worked, reply.text.Str(), 0};
  if (reply.callerLeaves) worked.callerCall = "";
  return out;
}

// How close a call sent is to a caller's, higher being closer: the call
// itself, a part of it, then by the characters it is off.
int Closeness(std::string_view sent, std::string_view call) {
  sent = Trimmed(sent);
  call = Trimmed(call);
  if (sent.empty() || call.empty()) return 0;
  if (sent == call) return 100;
  if (PartOf(sent, call)) return 50;
  if (int off = Distance(sent, call); sent.size() >= 3 && off <= 2) return 10 - off;
  return 0;
}

// The caller the call sent picks out: the one closest to it, when no other
// is as close.
std::optional<std::size_t> Picked(const std::vector<SimulatedCaller>& pile, std::string_view sent,
                                  int& score) {
  std::optional<std::size_t> picked;
  int best = 0;
  bool tied = false;
  for (std::size_t i = 0; i < pile.size(); ++i) {
    int closeness = Closeness(sent, pile[i].callerCall.View());
    if (closeness > best) {
      best = closeness;
      picked = i;
      tied = false;
    } else if (closeness == best && closeness > 0) {
      tied = true;
    }
  }
  score = picked ? CallMatch(sent, pile[*picked].callerCall.View()) : 0;
  if (tied) return std::nullopt;
  return picked;
}

}  // namespace

int CallMatch(std::string_view sent, std::string_view call) {
  int closeness = Closeness(sent, call);
  return closeness == 100 ? 3 : closeness == 50 ? 2 : closeness > 0 ? 1 : 0;
}

PileTurn DecidePileupTurn(ExchangeState& state, SimulatedCaller& worked,
                          std::vector<SimulatedCaller>& pile, std::string_view sentCall,
                          const CallerSource& source, std::string_view ownCall, Random& random) {
  PileTurn turn;
  if (!worked.callerCall.Empty() && state == ExchangeState::EXCHANGE_SENT &&
      CallMatch(sentCall, worked.callerCall.View()) != 3) {
    // Another caller's call sent in full: that one is worked, this one waits.
    int score = 0;
    std::optional<std::size_t> other = Picked(pile, sentCall, score);
    if (other && score == 3) std::swap(worked, pile[*other]);
  }
  if (!worked.callerCall.Empty()) {
    if (state == ExchangeState::EXCHANGE_SENT &&
        CallMatch(sentCall, worked.callerCall.View()) != 3) {
      state = ExchangeState::CALL_RECEIVED;
      turn.replies.push_back({worked, Correction(worked, random), 0});
    } else {
      PileReply reply = WorkedReply(state, worked, ownCall, random);
      if (!reply.text.empty()) turn.replies.push_back(std::move(reply));
    }
    // LIDs do not wait for the contact to end.
    if (!turn.replies.empty())
      for (const SimulatedCaller& caller : pile)
        if (caller.lid && random.Next(kCallsOverOneIn) == 0)
          turn.replies.push_back({caller, caller.callerCall.Str(), StartOf(random)});
    return turn;
  }
  if (state == ExchangeState::CQ_SENT) {
    CallAgain(turn, pile, random);
    std::size_t before = pile.size();
    turn.joined = Join(pile, worked, source, random);
    for (std::size_t i = before; i < pile.size(); ++i)
      turn.replies.push_back({pile[i], CallingText(pile[i], random), StartOf(random)});
    if (!turn.replies.empty()) state = ExchangeState::CALL_RECEIVED;
    return turn;
  }
  if (state != ExchangeState::EXCHANGE_SENT) return turn;
  int score = 0;
  std::optional<std::size_t> picked = Picked(pile, sentCall, score);
  if (!picked) {
    // Nobody recognises the call: whoever still waits calls again.
    CallAgain(turn, pile, random);
    state = ExchangeState::CALL_RECEIVED;
    return turn;
  }
  worked = pile[*picked];
  pile.erase(pile.begin() + static_cast<std::ptrdiff_t>(*picked));
  if (score == 3) {
    PileReply reply = WorkedReply(state, worked, ownCall, random);
    turn.replies.push_back(std::move(reply));
  } else {
    state = ExchangeState::CALL_RECEIVED;
    turn.replies.push_back({worked, Correction(worked, random), 0});
  }
  return turn;
}

}  // namespace olm
