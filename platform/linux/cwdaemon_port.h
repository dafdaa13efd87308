// A cwdaemon that keys the radio, over its UDP protocol: each character goes
// in a datagram of its own, after the escape request that asks for a reply
// once the daemon has keyed it ("<ESC>h" and its number), so the logger
// knows how far the daemon is; the speed ("<ESC>2"), PTT ("<ESC>a") and the
// abort ("<ESC>4") are escape requests too.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "platform/linux/device_reader.h"
#include "platform/text_keyer_port.h"

namespace olm {

class CwdaemonPort : public TextKeyerPort {
 public:
  CwdaemonPort() = default;
  ~CwdaemonPort() override;
  CwdaemonPort(const CwdaemonPort&) = delete;
  CwdaemonPort& operator=(const CwdaemonPort&) = delete;

  KeyerPortStatus Open(const KeyerDevice& device, const KeyerSetup& setup) override;
  void Set(LineState state) override;
  void Close() override;
  KeyerPortStatus Status() const override;
  void Text(char c, int wordsPerMinute) override;
  void Abort() override;

 private:
  std::string Name() const override;
  // One datagram; a daemon that refuses it is lost.
  void Send(std::string_view request);
  void Reply(std::string_view datagram);
  void Release();

  mutable std::mutex mutex_;  // the keying thread hands text, the main thread aborts
  int socket_ = -1;
  int slot_ = -1;
  std::string address_;
  std::string status_ = "no keyer port";
  int wordsPerMinute_ = 0;  // the daemon's speed as last set
  bool ptt_ = false;
  DeviceReader reader_;
};

}  // namespace olm
