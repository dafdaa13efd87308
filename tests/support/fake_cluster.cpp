/*
 * Runs the Python node as a child process whose standard output comes back through a pipe. A
 * listener thread cuts that output into lines and stores them in said_; said_ and ended_ are
 * shared with the test's thread under mutex_, and changed_ announces news. The first line is the
 * port, which the constructor waits for and takes out of the list.
 */
#include "tests/support/fake_cluster.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace olm::test {

namespace {

// Long enough for a machine busy with every core.
constexpr auto kGenerous = std::chrono::seconds(20);

}  // namespace

bool FakeCluster::Installed() {
  return std::system("command -v python3 >/dev/null 2>&1") == 0;
}

FakeCluster::FakeCluster(std::string_view script) {
  char name[] = "/tmp/olm-fake-cluster-XXXXXX";
  int file = mkstemp(name);
  if (file < 0) throw std::runtime_error("cannot write the fake cluster's script");
  close(file);
  scriptFile_ = name;
  // The temporary stream closes at the end of this statement, so the script is completely on disk
  // before the child starts.
  std::ofstream(scriptFile_, std::ios::binary) << script;
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("cannot start the fake cluster");
  const std::string program = std::string(OLM_TEST_SUPPORT_DIR) + "/fake_cluster.py";
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execlp("python3", "python3", program.c_str(), scriptFile_.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent must give up its write end, or the listener's read would never see the end of the
  // pipe after the child has gone.
  close(out[1]);
  listener_ = std::thread([this, fd = out[0]] { Listen(fd); });
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, kGenerous, [this] { return !said_.empty() || ended_; }) ||
      said_.empty()) {
    // Listen() takes the mutex before it returns, so joining with the lock held would deadlock.
    // The thread must be joined before the throw, as destroying a joinable thread terminates the
    // program.
    lock.unlock();
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    listener_.join();
    std::filesystem::remove(scriptFile_);
    throw std::runtime_error("the fake cluster does not say its port");
  }
  port_ = std::atoi(said_.front().c_str());
  said_.erase(said_.begin());
}

FakeCluster::~FakeCluster() {
  // Order matters: the node's end closes the pipe, which ends Listen() and lets the join return.
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  listener_.join();
  std::filesystem::remove(scriptFile_);
}

void FakeCluster::Listen(int fd) {
  std::string pending;
  char buffer[1024];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(n));
    std::lock_guard lock(mutex_);
    // A read may end in the middle of a line; the rest stays in pending until its LF arrives.
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      said_.push_back(pending.substr(0, end));
      pending.erase(0, end + 1);
    }
    changed_.notify_all();
  }
  close(fd);
  std::lock_guard lock(mutex_);
  ended_ = true;
  changed_.notify_all();
}

ClusterAddress FakeCluster::Address(std::string login, std::string password) const {
  return {"127.0.0.1", std::to_string(port_), std::move(login), std::move(password)};
}

// Compares whole lines and counts all said so far. Lines are not used up, so waiting for a second
// "dropped" needs a count of 2.
bool FakeCluster::AwaitSaid(std::string_view line, int count) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, kGenerous,
                           [&] { return std::count(said_.begin(), said_.end(), line) >= count; });
}

std::vector<std::string> FakeCluster::Said() {
  std::lock_guard lock(mutex_);
  return said_;
}

}  // namespace olm::test
