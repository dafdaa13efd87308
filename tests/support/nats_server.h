// nats-server with JetStream on a free port of the loopback and a store
// folder of its own, for the tests and benchmarks of the station link: killed
// as by a crash, frozen as a server that hangs, and started again on the same
// store and port; with lines of its own in its configuration (accounts, a
// token, TLS), or as one of the three servers of a cluster.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace olm::test {

class NatsServer {
 public:
  // nats-server on the PATH or in /usr/sbin.
  static bool Installed();

  // Started, and listening once made; throws when it does not listen within
  // a few seconds. `settings` are added to its configuration file, with
  // "{folder}" put for its folder; a server of a cluster is given its name
  // and port. `prepare` writes what the settings name into the folder first.
  explicit NatsServer(const std::string& settings = "", const std::string& name = "olm-test",
                      int port = 0,
                      const std::function<void(const std::string& folder)>& prepare = {});
  ~NatsServer();  // killed, and its folder removed
  NatsServer(const NatsServer&) = delete;
  NatsServer& operator=(const NatsServer&) = delete;

  std::string Url(const std::string& scheme = "nats") const;  // nats://127.0.0.1:port
  // Whether its store holds the stream (of the one account), waiting a few
  // seconds for a copy that the cluster is still making.
  bool Holds(const std::string& stream) const;
  // The last record the durable consumer has been told was kept (its
  // acknowledgement floor), read from the server's monitoring port, once
  // it is `sequence`, or what it is after a few seconds; nothing without
  // the consumer.
  std::optional<std::uint64_t> AwaitAckFloor(const std::string& consumer,
                                             std::uint64_t sequence) const;

  void Kill();   // SIGKILL: nothing of it is put in order
  void Start();  // again, on the same store and port
  void Wipe();   // killed, its store removed, and started again
  void Freeze();
  void Thaw();

 private:
  std::optional<std::uint64_t> AckFloor(const std::string& consumer) const;

  std::string folder_;
  int port_ = 0;
  int monitorPort_ = 0;
  pid_t pid_ = -1;
};

// A certificate authority and a certificate of 127.0.0.1 that it signed,
// made by openssl in `folder`: ca.pem, server.pem and server.key. False when
// openssl is not there.
bool MakeTlsCertificates(const std::string& folder);

// Three servers of one cluster, each with routes to the others; JetStream
// elects its leader among them a few seconds after they start.
class NatsCluster {
 public:
  NatsCluster();
  std::vector<std::string> Urls() const;
  NatsServer& operator[](std::size_t i) { return *servers_[i]; }

 private:
  std::vector<std::unique_ptr<NatsServer>> servers_;
};

}  // namespace olm::test
