// A stand-in for a K1EL WinKeyer 3 in host mode, written from K1EL's
// published WK2/WK3 host-protocol documents, on a pseudo-terminal: it takes
// the admin, immediate and buffered commands with their values, answers the
// echo test, the host open (its revision), a status request and the speed
// pot as the device does, keys the characters of its buffer at its speed on
// the real clock, sends a status byte on every change of busy and break-in,
// and echoes each character once it is keyed (and the paddle's, while
// break-in shows). Its paddle can break in, and it can be pulled out.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace olm::test {

class WinKeyerDouble {
 public:
  static constexpr int kRevision = 31;

  WinKeyerDouble();
  ~WinKeyerDouble();
  WinKeyerDouble(const WinKeyerDouble&) = delete;
  WinKeyerDouble& operator=(const WinKeyerDouble&) = delete;

  // The device the logger opens.
  const std::string& Path() const { return path_; }
  // What the host made it do, in order: "[open]" and "[close]" of the host
  // mode, "<n>" for each speed set (immediate or buffered), "(" and ")" for
  // PTT on and off as the buffer reaches them, each character as its keying
  // begins ("SN" merged in brackets: "[SN]"), "|" for the buffer cleared.
  std::string Transcript() const;
  // Until the transcript holds `text`; false after `within`.
  bool Await(const std::string& text,
             std::chrono::milliseconds within = std::chrono::seconds(10)) const;
  // The weight and the PTT lead and tail last set (ms).
  int Weight() const;
  int LeadMs() const;
  int TailMs() const;
  // The operator's paddle sends `text`: break-in, the buffer cleared, each
  // character echoed as it is keyed, then idle again.
  void Paddle(const std::string& text);
  // The USB cable pulled out: the device is gone.
  void Unplug();

 private:
  struct Item {
    enum Kind { kChar, kMerge, kPtt, kSpeed } kind;
    std::string text;
    int value = 0;
  };
  void Run();
  void Take(unsigned char byte);
  void Command(const std::string& command);
  void Send(std::string bytes);
  void SendStatus();
  // The next thing of the buffer, or of the paddle's sending, begins or ends.
  void Key(std::chrono::steady_clock::time_point now);
  std::chrono::milliseconds LengthOf(const std::string& text) const;

  int master_ = -1;
  int slaveHeld_ = -1;
  std::string path_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::string transcript_;
  std::string pending_;  // a command's bytes not all in yet
  std::deque<Item> buffer_;
  std::string paddle_;
  bool hostOpen_ = false, serialEcho_ = false,
       paddleEcho_ = false;  // hostOpen_: as the host left it
  int speed_ = 20, weight_ = 50, leadMs_ = 0, tailMs_ = 0;
  bool busy_ = false, breakIn_ = false;
  int lastStatus_ = -1;
  std::string keying_;  // what is being keyed now, to echo at its end
  bool keyingPaddle_ = false;
  std::chrono::steady_clock::time_point keyedUntil_;
  bool stop_ = false, unplugged_ = false;
  int wakeFd_ = -1;
  std::thread thread_;
};

}  // namespace olm::test
