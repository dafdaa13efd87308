/*
 * Runs a small TCP server on its own thread and answers newline-ended commands. The constructor
 * opens the listener before it starts the thread, so the port is known and takes connections once
 * it returns. Serve accepts one reader at a time and ServeClient answers it until it hangs up. The
 * mutex guards what the test's thread and the server's share: the answer, the flags, the counters
 * and the current client.
 */
#include "tests/support/fake_rigctld.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "tests/support/loopback.h"

namespace olm::test {

FakeRigctld::FakeRigctld(std::string hertz, bool knowsVfoInfo)
    : hertz_(std::move(hertz)), knowsVfoInfo_(knowsVfoInfo) {
  LoopbackListener listener = ListenOnLoopback();
  listener_ = listener.fd;
  port_ = listener.port;
  server_ = std::thread([this] { Serve(); });
}

FakeRigctld::~FakeRigctld() {
  {
    // Serve closes a client under this same lock, so the descriptor shut down here cannot have
    // been closed and reused meanwhile.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    if (client_ >= 0) shutdown(client_, SHUT_RDWR);
  }
  // Shutting down wakes a blocked accept; closing waits until the thread has ended and no longer
  // uses the descriptor.
  shutdown(listener_, SHUT_RDWR);
  server_.join();
  close(listener_);
}

std::string FakeRigctld::Address() const {
  return "127.0.0.1:" + std::to_string(port_);
}

void FakeRigctld::Answer(std::string hertz) {
  std::lock_guard lock(mutex_);
  hertz_ = std::move(hertz);
  endless_ = false;
}

void FakeRigctld::AnswerEndlessly() {
  std::lock_guard lock(mutex_);
  endless_ = true;
}

bool FakeRigctld::AwaitConnections(int count) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return connections_ >= count; });
}

std::size_t FakeRigctld::EndlessBytesSent() {
  std::lock_guard lock(mutex_);
  return endlessBytes_;
}

void FakeRigctld::Serve() {
  for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
    {
      std::lock_guard lock(mutex_);
      // A reader accepted after the destructor took the lock was not shut down there; serving it
      // could keep join waiting.
      if (stopping_) {
        close(client);
        return;
      }
      client_ = client;
      ++connections_;
    }
    changed_.notify_all();
    ServeClient(client);
    std::lock_guard lock(mutex_);
    client_ = -1;
    close(client);
  }
}

void FakeRigctld::ServeClient(int client) {
  std::string pending;
  char buffer[256];
  for (ssize_t n; (n = recv(client, buffer, sizeof buffer, 0)) > 0;) {
    pending.append(buffer, static_cast<std::size_t>(n));
    // One recv may bring several commands or a part of one: "f\nm" answers "f" and keeps "m" for
    // the next bytes.
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      std::string command = pending.substr(0, end);
      pending.erase(0, end + 1);
      std::string answer;
      bool endless = false;
      {
        std::lock_guard lock(mutex_);
        endless = endless_;
        if (command == "+\\get_vfo_info currVFO" && knowsVfoInfo_)
          answer = "get_vfo_info: currVFO\nFreq: " + hertz_ +
                   "\nMode: CW\nWidth: 500\nSplit: 0\nSatMode: 0\nRPRT 0\n";
        if (command == "f") answer = hertz_ + "\n";
        if (command == "m") answer = "CW\n500\n";
      }
      if (endless) return SendEndlessly(client);
      // An unknown command leaves the answer empty, so nothing is sent and the reader waits.
      // MSG_NOSIGNAL turns a broken connection into an error instead of a SIGPIPE.
      if (send(client, answer.data(), answer.size(), MSG_NOSIGNAL) < 0) return;
    }
  }
}

// Until the reader hangs up, or the end.
void FakeRigctld::SendEndlessly(int client) {
  // A small buffer of its own, so that what it sends is near what the reader took.
  int small = 4096;
  setsockopt(client, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  const std::string digits(4096, '7');
  std::size_t sent = 0;
  for (ssize_t n; (n = send(client, digits.data(), digits.size(), MSG_NOSIGNAL)) > 0;) {
    sent += static_cast<std::size_t>(n);
  }
  // The count is stored only once the connection has ended; until then EndlessBytesSent does not
  // include it.
  std::lock_guard lock(mutex_);
  endlessBytes_ = std::max(endlessBytes_, sent);
}

}  // namespace olm::test
