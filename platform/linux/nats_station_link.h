// The station link on NATS JetStream: the station's records in a stream of
// its own, delivered to this position by a durable consumer named after it,
// and the station's serial counter in a key-value bucket. All of it runs in a
// thread of its own and the network library's threads, which hand everything
// through a StationMailbox, so no call of the main loop waits for the network.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>

#include "platform/files.h"
#include "platform/station_link.h"

namespace olm {

class NatsStationLink : public StationLink {
 public:
  // `files` finds the credentials file of the contest folder.
  explicit NatsStationLink(Files& files);
  // Closes the connection and joins the thread; a server that hangs holds it
  // up no longer than the connect timeout of the servers being tried.
  ~NatsStationLink() override;
  NatsStationLink(const NatsStationLink&) = delete;
  NatsStationLink& operator=(const NatsStationLink&) = delete;

  // Once; a station or position name other than letters, digits, '-' and
  // '_' connects nowhere (it would change which subjects are read).
  void Connect(const NetworkSettings& settings, std::string_view station,
               std::uint64_t keptUpTo) override;
  void Publish(const StationRecord& record) override;
  StationNews TakeNews() override;
  void Kept(std::uint64_t sequence) override;
  void RequestSerial() override;
  void ReserveBlock(int size) override;
  void WakeOnChange(std::function<void()> wake) override;

  // Shared with the thread and with the network library's callbacks, which
  // may come after this object is gone.
  struct Shared;

 private:
  Files& files_;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace olm
