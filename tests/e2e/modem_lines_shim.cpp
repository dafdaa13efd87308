// Loaded into the logger by the keyer's end-to-end test (LD_PRELOAD): gives
// the device named by OLM_MODEM_DEVICE, a pseudo-terminal, the modem lines it
// lacks. The modem-control ioctls on that device set and read DTR and RTS
// here, and every change of the two is written to the file OLM_MODEM_LOG as
// "<CLOCK_MONOTONIC microseconds> <DTR> <RTS>", followed by the size of the
// file OLM_MODEM_WATCH when that is named (-1 while it is missing), so a test
// sees what was on the disk at each edge. Everything else goes to the real
// ioctl. A test helper, never part of the program.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <ctime>

namespace {

using IoctlFn = int (*)(int, unsigned long, ...);

// An interposer has no object to keep its state in, and the logger's signal
// handlers reach it too: everything is set up before main, and the calls
// below are async-signal-safe.
IoctlFn realIoctl = nullptr;
dev_t device = 0;
bool haveDevice = false;
int logFd = -1;
const char* watched = nullptr;
// A tty that opens raises both lines; the program must lower them.
int lines = TIOCM_DTR | TIOCM_RTS;
std::atomic_flag changing = ATOMIC_FLAG_INIT;

__attribute__((constructor)) void Start() {
  realIoctl = reinterpret_cast<IoctlFn>(dlsym(RTLD_NEXT, "ioctl"));
  const char* name = std::getenv("OLM_MODEM_DEVICE");
  struct stat st {};
  if (name != nullptr && stat(name, &st) == 0 && S_ISCHR(st.st_mode)) {
    device = st.st_rdev;
    haveDevice = true;
  }
  if (const char* log = std::getenv("OLM_MODEM_LOG"))
    logFd = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  watched = std::getenv("OLM_MODEM_WATCH");
}

bool IsTheDevice(int fd) {
  struct stat st {};
  return haveDevice && fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == device;
}

// Digits of n at the end of buffer; returns where they start.
char* Digits(long long n, char* end) {
  do {
    *--end = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  return end;
}

void Note(int before) {
  if (logFd < 0 || (before & (TIOCM_DTR | TIOCM_RTS)) == (lines & (TIOCM_DTR | TIOCM_RTS))) return;
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  char line[64];
  char* end = line + sizeof line;
  *--end = '\n';
  if (watched != nullptr) {
    struct stat st {};
    if (stat(watched, &st) == 0) {
      end = Digits(st.st_size, end);
    } else {
      *--end = '1';
      *--end = '-';
    }
    *--end = ' ';
  }
  *--end = (lines & TIOCM_RTS) != 0 ? '1' : '0';
  *--end = ' ';
  *--end = (lines & TIOCM_DTR) != 0 ? '1' : '0';
  *--end = ' ';
  char* start = Digits(ts.tv_sec * 1000000LL + ts.tv_nsec / 1000, end);
  [[maybe_unused]] auto ignored =
      write(logFd, start, static_cast<size_t>(line + sizeof line - start));
}

}  // namespace

extern "C" int ioctl(int fd, unsigned long request, ...) __THROW {
  va_list args;
  va_start(args, request);
  void* arg = va_arg(args, void*);
  va_end(args);
  bool modem =
      request == TIOCMGET || request == TIOCMSET || request == TIOCMBIS || request == TIOCMBIC;
  if (!modem || !IsTheDevice(fd)) return realIoctl(fd, request, arg);
  // One change at a time, as in a driver: neither a signal handler that idles
  // the lines nor another thread may come between reading the lines and
  // writing them. With the signals blocked, the holder of the lock is never
  // interrupted by a handler that waits for it.
  sigset_t all, saved;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &saved);
  while (changing.test_and_set(std::memory_order_acquire)) {
  }
  int* bits = static_cast<int*>(arg);
  int before = lines;
  if (request == TIOCMGET) *bits = lines;
  if (request == TIOCMSET) lines = *bits;
  if (request == TIOCMBIS) lines |= *bits;
  if (request == TIOCMBIC) lines &= ~*bits;
  Note(before);
  changing.clear(std::memory_order_release);
  sigprocmask(SIG_SETMASK, &saved, nullptr);
  return 0;
}
