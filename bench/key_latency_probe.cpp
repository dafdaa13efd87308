// Loaded into the logger by key_latency (LD_PRELOAD): notes when bytes read
// from the terminal reach the program and when it next writes to the
// terminal, as "first byte, read ns, write ns" lines in the file named by
// OLM_KEY_PROBE. The pseudo-terminal's own delays are left out that way.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using ReadFn = ssize_t (*)(int, void*, size_t);
using WriteFn = ssize_t (*)(int, const void*, size_t);

ReadFn RealRead() {
  static auto fn = reinterpret_cast<ReadFn>(dlsym(RTLD_NEXT, "read"));
  return fn;
}
WriteFn RealWrite() {
  static auto fn = reinterpret_cast<WriteFn>(dlsym(RTLD_NEXT, "write"));
  return fn;
}

long long NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// An interposer has no object to keep its state in; the logger reads and
// writes the terminal from one thread.
long long pendingReadNs = -1;
int pendingByte = 0;

void Note(long long writeNs) {
  static int fd = [] {
    const char* name = std::getenv("OLM_KEY_PROBE");
    return name != nullptr ? open(name, O_WRONLY | O_CREAT | O_APPEND, 0600) : -1;
  }();
  if (fd < 0) return;
  char line[80];
  int n = std::snprintf(line, sizeof line, "%d %lld %lld\n", pendingByte, pendingReadNs, writeNs);
  RealWrite()(fd, line, static_cast<size_t>(n));
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
  ssize_t n = RealRead()(fd, buffer, size);
  if (fd == STDIN_FILENO && n > 0 && pendingReadNs < 0) {
    pendingReadNs = NowNs();
    pendingByte = *static_cast<unsigned char*>(buffer);
  }
  return n;
}

extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
  if (fd == STDOUT_FILENO && pendingReadNs >= 0) {
    Note(NowNs());
    pendingReadNs = -1;
  }
  return RealWrite()(fd, buffer, size);
}
