// A rigctld of the tests on a free local port, speaking just enough of its
// protocol to be read: the frequency it is given, as it is given, in CW, in
// the one command's answer ("+\get_vfo_info") and in the two plain ones ("f",
// "m"). An older rigctld is silent to the one command. It may answer what no
// radio says: nonsense, or a line that never ends. One reader at a time.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace olm::test {

class FakeRigctld {
 public:
  explicit FakeRigctld(std::string hertz = "7012000", bool knowsVfoInfo = true);
  ~FakeRigctld();
  FakeRigctld(const FakeRigctld&) = delete;
  FakeRigctld& operator=(const FakeRigctld&) = delete;

  std::string Address() const;
  // The frequency answered from now on, written as given.
  void Answer(std::string hertz);
  // From now on every command is answered by one line without an end: bytes
  // and no newline, for as long as the reader takes them.
  void AnswerEndlessly();
  // Whether `count` readers have connected so far, waiting a few seconds
  // at most for them.
  bool AwaitConnections(int count);
  // The bytes of the endless line sent on one connection before its reader
  // hung up, the most of any connection.
  std::size_t EndlessBytesSent();

 private:
  void Serve();
  void ServeClient(int client);
  void SendEndlessly(int client);

  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string hertz_;
  bool knowsVfoInfo_;
  bool endless_ = false;
  bool stopping_ = false;
  int client_ = -1;  // the reader being served
  int connections_ = 0;
  std::size_t endlessBytes_ = 0;
  std::thread server_;
};

}  // namespace olm::test
