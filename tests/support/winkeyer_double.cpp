/*
 * Plays a keyer on a pseudo-terminal with one thread of its own. Run reads the host's bytes, Take
 * gathers them into whole commands, Command acts on them or queues them, and Key works off the
 * queue against the real clock, echoing and reporting status. The test's calls share the state
 * under mutex_ and wake the thread through wakeFd_. Take, Command, Key and the Send calls they
 * make run with mutex_ held.
 */
#include "tests/support/winkeyer_double.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

#include "keyer/morse_table.h"

namespace olm::test {

namespace {

constexpr unsigned char kAdmin = 0x00;

// How many values follow a command byte (the admin commands apart).
int ValuesOf(unsigned char command, const std::string& pending) {
  switch (command) {
    case 0x05:
      return 3;
    case 0x04:
    case 0x1B:
      return 2;
    case 0x0F:
      return 15;
    case 0x07:
    case 0x08:
    case 0x0A:
    case 0x13:
    case 0x15:
    case 0x1E:
    case 0x1F:
      return 0;
    case 0x16:  // the pointer command: its own value says how many follow
      // With the command byte alone the answer is 1, so Take waits for the value and asks again.
      // The bytes 16 03 05 thus need length 2 at first, then 3 once the 03 is in.
      return pending.size() < 2 ? 1 : (static_cast<unsigned char>(pending[1]) == 3 ? 2 : 1);
    default:
      return 1;
  }
}

}  // namespace

WinKeyerDouble::WinKeyerDouble() {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
    throw std::runtime_error("no pseudo-terminal for the WinKeyer");
  path_ = ptsname(master_);
  // Held open, so that the master does not hang up before the logger opens
  // the device, and raw, so that nothing is echoed by the line discipline.
  const int slave = open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios modes{};
  tcgetattr(slave, &modes);
  cfmakeraw(&modes);
  tcsetattr(slave, TCSANOW, &modes);
  slaveHeld_ = slave;
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // Started last, since Run uses the descriptors at once.
  thread_ = std::thread([this] { Run(); });
}

WinKeyerDouble::~WinKeyerDouble() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  std::uint64_t one = 1;
  // The thread may be in a poll without a timeout, so setting stop_ alone would leave join
  // waiting. The descriptors are closed only after the join, when the thread no longer uses them.
  [[maybe_unused]] auto ignored = write(wakeFd_, &one, sizeof one);
  thread_.join();
  if (master_ >= 0) close(master_);
  if (slaveHeld_ >= 0) close(slaveHeld_);
  close(wakeFd_);
}

std::string WinKeyerDouble::Transcript() const {
  std::lock_guard lock(mutex_);
  return transcript_;
}

bool WinKeyerDouble::Await(const std::string& text, std::chrono::milliseconds within) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, within,
                           [&] { return transcript_.find(text) != std::string::npos; });
}

int WinKeyerDouble::Weight() const {
  std::lock_guard lock(mutex_);
  return weight_;
}
int WinKeyerDouble::LeadMs() const {
  std::lock_guard lock(mutex_);
  return leadMs_;
}
int WinKeyerDouble::TailMs() const {
  std::lock_guard lock(mutex_);
  return tailMs_;
}

void WinKeyerDouble::Paddle(const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    // The paddle breaks in: what the host handed over is dropped.
    breakIn_ = true;
    buffer_.clear();
    // A buffer character cut off here is never echoed, as Key echoes only what is still in keying_
    // at its end. A paddle character under way is left to finish.
    if (!keyingPaddle_) keying_.clear();
    paddle_ += text;
    transcript_ += "{paddle}";
  }
  std::uint64_t one = 1;
  [[maybe_unused]] auto ignored = write(wakeFd_, &one, sizeof one);
}

void WinKeyerDouble::Unplug() {
  {
    std::lock_guard lock(mutex_);
    unplugged_ = true;
    close(master_);
    // The -1 turns later Send calls into nothing and keeps the destructor from closing the
    // descriptor a second time.
    master_ = -1;
    close(slaveHeld_);
    slaveHeld_ = -1;
  }
  std::uint64_t one = 1;
  [[maybe_unused]] auto ignored = write(wakeFd_, &one, sizeof one);
}

void WinKeyerDouble::Send(std::string bytes) {
  if (master_ >= 0) [[maybe_unused]]
    auto ignored = write(master_, bytes.data(), bytes.size());
}

void WinKeyerDouble::SendStatus() {
  // Busy and break-in together give C6, idle gives C0.
  Send(std::string(1, static_cast<char>(0xC0 | (busy_ ? 4 : 0) | (breakIn_ ? 2 : 0))));
}

std::chrono::milliseconds WinKeyerDouble::LengthOf(const std::string& text) const {
  static const MorseTable table = StandardMorseTable();
  int units = 0;
  for (char c : text) {
    if (c == ' ') {
      units += 4;  // the letter gap before makes it seven
      continue;
    }
    // Each element is a digit for its length in units, with one unit of gap after it; the 2 below
    // widen the last gap to three. Elements 1 and 3 make 2 + 4 + 2 = 8 units, which at speed 20 is
    // 8 * 1200 / 20 = 480 ms.
    for (char element : table.Pattern(c)) units += element - '0' + 1;
    units += 2;
  }
  return std::chrono::milliseconds(units * 1200 / speed_);
}

void WinKeyerDouble::Command(const std::string& command) {
  const auto op = static_cast<unsigned char>(command[0]);
  auto value = [&command](std::size_t i) { return static_cast<unsigned char>(command[i]); };
  if (op == kAdmin) {
    if (value(1) == 0x02) {
      hostOpen_ = true;
      transcript_ += "[open]";
      Send(std::string(1, static_cast<char>(kRevision)));
    } else if (value(1) == 0x03) {
      hostOpen_ = false;
      transcript_ += "[close]";
    } else if (value(1) == 0x04) {
      Send(command.substr(2, 1));
    }
    return;
  }
  // Characters are queued, not keyed here, so they keep their order with the buffered PTT, merge
  // and speed items.
  if (op >= 0x20) {
    buffer_.push_back({Item::kChar, command, 0});
    return;
  }
  switch (op) {
    case 0x02:
      // Counts from the next character on: the one being keyed keeps the end already set in
      // keyedUntil_.
      speed_ = value(1);
      transcript_ += "<" + std::to_string(speed_) + ">";
      break;
    case 0x03:
      weight_ = value(1);
      break;
    case 0x04:
      // The values come in tens of milliseconds: 5 is kept as 50.
      leadMs_ = value(1) * 10;
      tailMs_ = value(2) * 10;
      break;
    case 0x07:
      Send(std::string(1, static_cast<char>(0x80)));
      break;
    case 0x0A:
      buffer_.clear();
      if (!keyingPaddle_) keying_.clear();
      transcript_ += "|";
      break;
    case 0x0E:
      serialEcho_ = (value(1) & 0x04) != 0;
      paddleEcho_ = (value(1) & 0x40) != 0;
      break;
    case 0x15:
      SendStatus();
      break;
    case 0x18:
      buffer_.push_back({Item::kPtt, {}, value(1)});
      break;
    case 0x1B:
      // Both letters form one item, so they are keyed and echoed together.
      buffer_.push_back({Item::kMerge, command.substr(1, 2), 0});
      break;
    case 0x1C:
      buffer_.push_back({Item::kSpeed, {}, value(1)});
      break;
    default:
      break;  // taken with its values, and nothing done
  }
}

void WinKeyerDouble::Take(unsigned char byte) {
  pending_ += static_cast<char>(byte);
  const auto op = static_cast<unsigned char>(pending_[0]);
  std::size_t length = 1;
  if (op == kAdmin) {
    if (pending_.size() < 2) return;
    const auto sub = static_cast<unsigned char>(pending_[1]);
    length = sub == 0x00 || sub == 0x04 || sub == 0x0E ? 3 : 2;
  } else if (op < 0x20) {
    length = 1 + static_cast<std::size_t>(ValuesOf(op, pending_));
  }
  // A command split over several reads stays in pending_ until its last value is in.
  if (pending_.size() < length) return;
  Command(pending_);
  pending_.clear();
  // The buffer is worked off as the bytes come.
  Key(std::chrono::steady_clock::now());
}

void WinKeyerDouble::Key(std::chrono::steady_clock::time_point now) {
  if (!keying_.empty() && now >= keyedUntil_) {
    // The echo goes out at the end of the keying, and which echo setting counts depends on who
    // sent the character.
    if (keyingPaddle_ ? paddleEcho_ : serialEcho_) Send(keying_);
    keying_.clear();
  }
  // PTT and speed items leave keying_ empty, so the loop passes through them at once until a
  // character starts or nothing is left. The paddle goes first; host characters that come in
  // meanwhile wait in the buffer.
  while (keying_.empty() && (!paddle_.empty() || !buffer_.empty())) {
    if (!paddle_.empty()) {
      keying_ = paddle_.substr(0, 1);
      paddle_.erase(0, 1);
      keyingPaddle_ = true;
    } else {
      Item item = buffer_.front();
      buffer_.pop_front();
      keyingPaddle_ = false;
      if (item.kind == Item::kPtt) {
        transcript_ += item.value != 0 ? "(" : ")";
      } else if (item.kind == Item::kSpeed) {
        speed_ = item.value;
        transcript_ += "<" + std::to_string(speed_) + ">";
      } else {
        keying_ = item.text;
        transcript_ += item.kind == Item::kMerge ? "[" + item.text + "]" : item.text;
      }
    }
    // Reckoned after a buffered speed item has set speed_, so the character behind it is already
    // keyed at the new speed.
    if (!keying_.empty()) keyedUntil_ = now + LengthOf(keying_);
  }
  // Break-in lasts until the paddle's last character has ended, not merely until paddle_ is empty.
  if (keying_.empty() && paddle_.empty()) breakIn_ = false;
  busy_ = !keying_.empty();
  // A status byte on every change, in host mode.
  const int status = (busy_ ? 4 : 0) | (breakIn_ ? 2 : 0);
  // lastStatus_ starts at -1, which no status equals, so the first host open is followed by a
  // status byte even when idle.
  if (hostOpen_ && status != lastStatus_) {
    lastStatus_ = status;
    SendStatus();
  }
  changed_.notify_all();
}

void WinKeyerDouble::Run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    // Nothing being keyed means no deadline: poll then waits for bytes or a wake-up. Otherwise it
    // waits the time left plus 1 ms, because the cast cuts fractions off: 12.7 ms left becomes 12,
    // then 13, and the character is over on waking.
    int timeout = -1;
    if (!keying_.empty())
      timeout = static_cast<int>(std::max<long long>(
          0, std::chrono::duration_cast<std::chrono::milliseconds>(keyedUntil_ -
                                                                   std::chrono::steady_clock::now())
                     .count() +
                 1));
    pollfd fds[2] = {{unplugged_ ? -1 : master_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    // Released while waiting, so that Paddle, Unplug and the readers can take the mutex.
    lock.unlock();
    poll(fds, 2, timeout);
    lock.lock();
    if (fds[1].revents != 0) {
      std::uint64_t count;
      // Reading sets the eventfd back to zero; left unread, it would make every later poll return
      // at once.
      [[maybe_unused]] auto ignored = read(wakeFd_, &count, sizeof count);
    }
    // unplugged_ is looked at again because Unplug may have closed the master during the poll.
    if (!unplugged_ && (fds[0].revents & POLLIN) != 0) {
      unsigned char bytes[256];
      ssize_t n = read(master_, bytes, sizeof bytes);
      for (ssize_t i = 0; i < n; ++i) Take(bytes[i]);
    }
    if (!unplugged_) Key(std::chrono::steady_clock::now());
  }
}

}  // namespace olm::test
