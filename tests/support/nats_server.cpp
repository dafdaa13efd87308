/*
 * Runs a real nats-server as a child process for the tests. The constructor writes a configuration
 * into a temporary folder, then Start forks the server and polls its client port until it takes a
 * connection. The folder, the two ports and pid_ outlive each child, so Kill followed by Start
 * brings back a server with the same configuration, store and addresses. A pid_ above zero means a
 * child that has not been reaped yet. The cluster is three such servers whose settings name one
 * another's route ports.
 */
#include "tests/support/nats_server.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "tests/support/loopback.h"
#include "tests/support/temporary_folder.h"

namespace olm::test {

namespace {

// Four fixed folders are tried in order and the first executable found wins; the empty string
// means none. The full path lets Start call execl, which needs no search after the fork.
std::string Program() {
  for (const char* folder : {"/usr/bin", "/usr/sbin", "/usr/local/bin", "/usr/local/sbin"}) {
    std::string path = std::string(folder) + "/nats-server";
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return "";
}

// The search goes on behind the inserted text, so a replacement that itself contains `what` is not
// replaced again. `what` must not be empty: it would be found at every position and the loop would
// not end.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

bool NatsServer::Installed() {
  return !Program().empty();
}

NatsServer::NatsServer(const std::string& settings, const std::string& name, int port,
                       const std::function<void(const std::string&)>& prepare)
    : folder_(MakeTemporaryFolder("olm-nats")),
      port_(port != 0 ? port : FreeLoopbackPort()),
      monitorPort_(FreeLoopbackPort()) {
  // Runs before the server starts, so that files named by the settings, such as certificates, are
  // there when it reads its configuration.
  if (prepare) prepare(folder_);
  std::ofstream config(folder_ + "/server.conf");
  config << "listen: 127.0.0.1:" << port_ << "\n"
         << "http: 127.0.0.1:" << monitorPort_ << "\n"
         << "server_name: " << name << "\n"
         << "jetstream { store_dir: \"" << folder_ << "/store\" }\n"
         << Replaced(settings, "{folder}", folder_) << "\n";
  // Closing flushes the text to disk before the child opens the file. If Start throws, the
  // destructor does not run, so the folder stays, with the log that the exception names.
  config.close();
  Start();
}

NatsServer::~NatsServer() {
  Kill();
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string NatsServer::Url(const std::string& scheme) const {
  return scheme + "://127.0.0.1:" + std::to_string(port_);
}

// Looks for the stream's folder on disk every 20 ms, for up to ten seconds. $G is the account a
// server uses when its settings define none, so a stream of a named account is not found here.
bool NatsServer::Holds(const std::string& stream) const {
  const std::filesystem::path path =
      std::filesystem::path(folder_) / "store" / "jetstream" / "$G" / "streams" / stream;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Asks the monitoring port for its JetStream page and picks the number out of the text. A failed
// connection leaves the page empty, which ends as nothing, just like an unknown consumer.
std::optional<std::uint64_t> NatsServer::AckFloor(const std::string& consumer) const {
  int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = LoopbackAddress(monitorPort_);
  std::string page;
  if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    // With HTTP/1.0 the server closes the connection after its answer, so reading to the end of
    // the stream yields the whole page.
    const std::string request = "GET /jsz?consumers=true HTTP/1.0\r\n\r\n";
    if (write(s, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
      char buffer[4096];
      for (ssize_t n; (n = read(s, buffer, sizeof buffer)) > 0;)
        page.append(buffer, static_cast<std::size_t>(n));
    }
  }
  close(s);
  // The consumer's entry, its floor, and the floor's place in the stream.
  std::size_t at = page.find("\"name\": \"" + consumer + "\"");
  // Each search starts at the hit before it. Finding the floor first passes over any stream_seq
  // that stands earlier in the consumer's entry.
  if (at != std::string::npos) at = page.find("\"ack_floor\"", at);
  if (at != std::string::npos) at = page.find("\"stream_seq\":", at);
  if (at == std::string::npos) return std::nullopt;
  // 13 is the length of "stream_seq": with its quotes and colon. strtoull skips the blank that
  // follows and stops at the first character that is no digit.
  return std::strtoull(page.c_str() + at + 13, nullptr, 10);
}

std::optional<std::uint64_t> NatsServer::AwaitAckFloor(const std::string& consumer,
                                                       std::uint64_t sequence) const {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::optional<std::uint64_t> floor = AckFloor(consumer);
  // Waits for exactly `sequence`: a floor already past it is polled until the ten seconds end and
  // then returned. An empty floor equals no number, so a consumer that does not exist yet is
  // waited for too.
  while (floor != sequence && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    floor = AckFloor(consumer);
  }
  return floor;
}

void NatsServer::Start() {
  if (pid_ > 0) return;
  // The strings are built before the fork because the child must not allocate: another thread may
  // have held the heap's lock at that moment. The log is opened for appending, so a restart keeps
  // what earlier runs wrote.
  const std::string program = Program(), config = folder_ + "/server.conf",
                    log = folder_ + "/server.log";
  pid_ = fork();
  if (pid_ == 0) {
    // Only what is safe after a fork of a process with threads.
    int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    execl(program.c_str(), "nats-server", "-c", config.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // A child that could not run the program is noticed only here, as a port that stays closed until
  // the deadline.
  while (!ListensOnLoopback(port_)) {
    if (std::chrono::steady_clock::now() > until) {
      Kill();
      throw std::runtime_error("nats-server does not listen on " + std::to_string(port_) +
                               "; see " + log);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void NatsServer::Kill() {
  // kill with 0 or -1 would signal a whole process group or every process it may reach.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  // Once the child is reaped it writes nothing more to the store and its port is given up, so
  // Start or a removal of the folder may follow at once. SIGKILL also ends a frozen server.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void NatsServer::Wipe() {
  // The server must be gone before its store is removed. The configuration and log lie outside the
  // store and are kept.
  Kill();
  std::filesystem::remove_all(std::filesystem::path(folder_) / "store");
  Start();
}

void NatsServer::Freeze() {
  // A stopped process keeps its sockets open, so clients meet silence instead of a closed
  // connection.
  if (pid_ > 0) kill(pid_, SIGSTOP);
}

void NatsServer::Thaw() {
  if (pid_ > 0) kill(pid_, SIGCONT);
}

bool MakeTlsCertificates(const std::string& folder) {
  // The temporary stream closes at the end of this statement, so openssl finds the file complete.
  // Clients compare the address they dialled with this subjectAltName.
  std::ofstream(folder + "/server.ext") << "subjectAltName=IP:127.0.0.1\n";
  const std::string in = "cd '" + folder + "' && ";
  // The order matters: the authority's key and certificate, then the server's key and request,
  // then the signing that needs them all. The first step that fails ends the work.
  for (const char* step : {
           "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 "
           "-subj '/CN=OLM test CA'",
           "openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr "
           "-subj '/CN=127.0.0.1'",
           "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial "
           "-out server.pem -days 2 -extfile server.ext",
       })
    if (std::system((in + step + " >/dev/null 2>&1").c_str()) != 0) return false;
  return true;
}

NatsCluster::NatsCluster() {
  // Held open together, so that no two of them are the same.
  LoopbackListener held[6];
  for (LoopbackListener& listener : held) listener = ListenOnLoopback();
  int ports[3], routes[3];
  // The first three ports serve clients, the last three the routes between servers.
  for (int i = 0; i < 3; ++i) {
    ports[i] = held[i].port;
    routes[i] = held[i + 3].port;
  }
  // Released only now, just before the servers bind them.
  for (LoopbackListener& listener : held) close(listener.fd);
  std::string routeList;
  for (int route : routes)
    routeList +=
        (routeList.empty() ? "" : ", ") + std::string("nats://127.0.0.1:") + std::to_string(route);
  // Every server gets the same route list, its own address included. The names must differ, as
  // JetStream tells the members of a cluster apart by them.
  for (int i = 0; i < 3; ++i) {
    std::string settings =
        "cluster { name: olm-test, listen: 127.0.0.1:" + std::to_string(routes[i]) + ", routes: [" +
        routeList + "] }";
    servers_.push_back(
        std::make_unique<NatsServer>(settings, "olm-test-" + std::to_string(i + 1), ports[i]));
  }
}

std::vector<std::string> NatsCluster::Urls() const {
  std::vector<std::string> urls;
  for (const auto& server : servers_) urls.push_back(server->Url());
  return urls;
}

}  // namespace olm::test
