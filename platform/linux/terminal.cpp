// Shows a Crt's character grid on a curses screen and turns the terminal's input bytes into key
// codes. The Crt holds the picture; Present copies over the cells that differ from those last
// drawn, and a revision number and the cursor position tell whether there is anything to show.
// Input bypasses curses: bytes read from stdin go to the decoder, whose codes ReadKey hands out.
// Most waiting comes down to Wait, which polls for signals and, if asked, for input and wake-ups;
// the microsecond sleep has its own loop. Signals take effect inside these waits, where a
// termination leaves as an exception.
#define NCURSES_WIDECHAR 1
#include "platform/linux/terminal.h"

#include <curses.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <langinfo.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/too_small_message.h"
#include "platform/linux/system_clock.h"
#include "platform/program_end.h"

namespace olm {

namespace {

// An Esc not followed by the rest of a sequence within this time is the Esc key.
constexpr int kEscapeTimeoutMs = 30;
// While the program works without waiting, its progress is shown this often.
constexpr int kBusyPresentMs = 50;

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) to curses.
constexpr std::array<short, 8> kPcToCurses = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                              COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                              COLOR_YELLOW, COLOR_WHITE};

// The byte the terminal sends for its erase key, for the decoder. A setting other than 8 or 127,
// or a failed query, counts as 127.
std::uint8_t EraseByte() {
  termios t{};
  if (tcgetattr(STDIN_FILENO, &t) == 0 && (t.c_cc[VERASE] == 8 || t.c_cc[VERASE] == 127))
    return t.c_cc[VERASE];
  return 127;
}

}  // namespace

struct Terminal::Screen {
  SCREEN* screen = nullptr;
  bool sixteenColours = false;
  bool colours = false;
  bool tooSmall = false;
  // The cells as last drawn, row by row. They count for nothing while fullRedraw is set.
  std::array<Cell, Crt::kColumns * Crt::kRows> shown{};
  bool fullRedraw = true;

  // The pair numbers must match those the constructor sets up. Foreground 14 on background 1 is
  // pair 1 + 16 + 14 = 31 with sixteen colours; with eight it is 1 + 8 + 6 = 15, and bold stands
  // in for the brightness. Without colours, a background other than black shows as reverse video.
  attr_t Attributes(const Cell& cell, short& pair) const {
    int fg = cell.Foreground();
    int bg = cell.Background();
    attr_t a = A_NORMAL;
    if (!colours) {
      pair = 0;
      if (bg != 0) a |= A_REVERSE;
      if (fg >= 8) a |= A_BOLD;
      return a;
    }
    if (sixteenColours) {
      pair = static_cast<short>(1 + bg * 16 + fg);
    } else {
      pair = static_cast<short>(1 + bg * 8 + (fg & 7));
      if (fg >= 8) a |= A_BOLD;
    }
    return a;
  }
};

Terminal::Terminal(Crt& crt, Clock& clock)
    : crt_(crt), clock_(clock), decoder_(EraseByte()), screen_(new Screen) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("the logger needs a terminal");
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd_ < 0) throw std::runtime_error("cannot make the wake-up channel");
  termios modes{};
  // Taken before curses changes the modes, so that a crash gives back those the program was
  // started with.
  if (tcgetattr(STDIN_FILENO, &modes) == 0) SaveTerminalModesForCrash(modes);
  std::setlocale(LC_ALL, "");
  // Box drawing needs UTF-8 output; modern terminals speak it even where the
  // locale was left unset.
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  screen_->screen = newterm(nullptr, stdout, stdin);
  if (screen_->screen == nullptr) throw std::runtime_error("cannot set up the terminal");
  set_term(screen_->screen);
  raw();  // Ctrl+C, Ctrl+S, Ctrl+Q and Ctrl+Z reach the program as keys
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  curs_set(1);
  if (has_colors()) {
    start_color();
    screen_->colours = true;
    // Eight backgrounds times sixteen foregrounds make 128 pairs, and pair 0 is curses' own
    // default, hence 129.
    screen_->sixteenColours = COLORS >= 16 && COLOR_PAIRS >= 129;
    for (int bg = 0; bg < 8; ++bg) {
      int foregrounds = screen_->sixteenColours ? 16 : 8;
      for (int fg = 0; fg < foregrounds; ++fg) {
        // The bright colours lie 8 above the plain ones: foreground 12 is COLOR_RED, 1, plus 8, so
        // 9.
        short cfg = static_cast<short>(kPcToCurses[fg & 7] + (fg >= 8 ? 8 : 0));
        short pair = static_cast<short>(1 + bg * foregrounds + fg);
        init_pair(pair, cfg, kPcToCurses[bg]);
      }
    }
  }
  crt_.SetObserver(this);
  Present();
}

Terminal::~Terminal() {
  Restore();
  close(wakeFd_);
}

void Terminal::Wake() {
  const std::uint64_t one = 1;
  // A full counter already wakes the wait; nothing is lost.
  if (write(wakeFd_, &one, sizeof one) < 0) return;
}

void Terminal::Restore() {
  if (restored_) return;
  restored_ = true;
  // The observer goes before the screen does, so that no progress call draws on a deleted screen.
  crt_.SetObserver(nullptr);
  if (screen_->screen != nullptr) {
    endwin();
    delscreen(screen_->screen);
    screen_->screen = nullptr;
  }
}

void Terminal::Present() {
  if (restored_) return;
  int rows = 0, cols = 0;
  getmaxyx(stdscr, rows, cols);
  bool tooSmall = rows < Crt::kRows || cols < Crt::kColumns;
  if (tooSmall) {
    // The message is drawn on entering this state and then only for a new revision; HandleSignals
    // forces one after a resize.
    if (!screen_->tooSmall || presentedRevision_ != crt_.Revision()) {
      attrset(A_NORMAL);
      erase();
      std::vector<std::string> lines = TooSmallMessage(cols, rows);
      for (std::size_t i = 0; i < lines.size(); ++i)
        mvaddnstr(static_cast<int>(i), 0, lines[i].c_str(), cols);
      refresh();
    }
    screen_->tooSmall = true;
    presentedRevision_ = crt_.Revision();
    return;
  }
  if (screen_->tooSmall) {
    screen_->tooSmall = false;
    // The message wiped the picture, so the remembered cells no longer match the screen.
    screen_->fullRedraw = true;
  }
  if (screen_->fullRedraw) {
    attrset(A_NORMAL);
    erase();
  }
  for (int y = 1; y <= Crt::kRows; ++y) {
    for (int x = 1; x <= Crt::kColumns; ++x) {
      const Cell& cell = crt_.At(x, y);
      // The Crt counts from 1, the array and curses from 0: column 1 of row 2 is element kColumns.
      Cell& shown = screen_->shown[(y - 1) * Crt::kColumns + (x - 1)];
      if (!screen_->fullRedraw && shown == cell) continue;
      shown = cell;
      short pair = 0;
      attr_t attrs = screen_->Attributes(cell, pair);
      wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), 0};
      cchar_t cc;
      setcchar(&cc, text, attrs, pair, nullptr);
      mvadd_wch(y - 1, x - 1, &cc);
    }
  }
  screen_->fullRedraw = false;
  // Placed last, as drawing cells moves the curses cursor.
  move(crt_.CursorRow() - 1, crt_.CursorColumn() - 1);
  refresh();
  presentedRevision_ = crt_.Revision();
  presentedCursorX_ = crt_.CursorColumn();
  presentedCursorY_ = crt_.CursorRow();
}

bool Terminal::Unchanged() const {
  return presentedRevision_ == crt_.Revision() && presentedCursorX_ == crt_.CursorColumn() &&
         presentedCursorY_ == crt_.CursorRow();
}

void Terminal::PresentChanges() {
  // Lets the next busy present through without waiting out the interval.
  busyPresentMs_ = -1;
  if (!Unchanged()) Present();
}

void Terminal::PresentWhileBusy() {
  if (Unchanged()) return;
  std::int64_t now = clock_.MonotonicMs();
  // After a present at 1000 ms, a call at 1049 is skipped and one at 1050 draws. A skipped change
  // is not lost: Unchanged stays false until something presents it.
  if (busyPresentMs_ >= 0 && now - busyPresentMs_ < kBusyPresentMs) return;
  busyPresentMs_ = now;
  Present();
}

void Terminal::CrtProgress() {
  PresentWhileBusy();
}

void Terminal::HandleSignals() {
  signals_.Drain();
  if (int s = signals_.TerminationSignal()) throw TerminationRequest{s};
  if (signals_.TakeResize()) {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
      resize_term(ws.ws_row, ws.ws_col);
    screen_->fullRedraw = true;
    // A value that does not match the current revision, so that the too-small message is drawn
    // anew as well.
    presentedRevision_ = ~std::uint64_t{0};
    // Makes the next refresh repaint the whole terminal, whatever curses believes is there; after
    // a stop, other programs may have written over it.
    clearok(curscr, TRUE);
    Present();
  }
}

void Terminal::ReadInput() {
  unsigned char buffer[256];
  ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n == 0) throw TerminationRequest{SIGHUP};  // the terminal is gone
  if (n < 0) {
    if (errno == EAGAIN || errno == EINTR) return;
    throw TerminationRequest{SIGHUP};
  }
  for (ssize_t i = 0; i < n; ++i) decoder_.Feed(buffer[i]);
  // The time starts again with each read that leaves a sequence unfinished.
  incompleteSinceMs_ = decoder_.Incomplete() ? clock_.MonotonicMs() : -1;
}

// A negative deadline means none. Without forInput only signals are watched, so keys stay unread
// in the terminal and a Wake stays counted for the next wait for input. With it, the wait also
// ends at a key code or a Wake.
void Terminal::Wait(std::int64_t deadlineMs, bool forInput) {
  for (;;) {
    std::int64_t now = clock_.MonotonicMs();
    std::int64_t until = deadlineMs;
    if (forInput && decoder_.Incomplete()) {
      std::int64_t escapeEnd = incompleteSinceMs_ + kEscapeTimeoutMs;
      // A lone Esc read at 1000 ms is flushed as a key from 1030 on; until then the poll below is
      // cut short to end at that moment.
      if (now >= escapeEnd) {
        decoder_.Flush();
        incompleteSinceMs_ = -1;
        if (decoder_.HasCode()) return;
      } else if (until < 0 || escapeEnd < until) {
        until = escapeEnd;
      }
    }
    pollfd fds[3] = {
        {signals_.ReadFd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    int timeout =
        until < 0 ? -1 : static_cast<int>(std::clamp<std::int64_t>(until - now, 0, 1 << 30));
    int ready = poll(fds, forInput ? 3 : 1, timeout);
    if (ready < 0 && errno != EINTR) throw TerminationRequest{SIGHUP};
    if (ready > 0 && (fds[0].revents & POLLIN)) HandleSignals();
    if (forInput && ready > 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) ReadInput();
    if (forInput && decoder_.HasCode()) return;
    if (forInput && ready > 0 && (fds[2].revents & POLLIN)) {
      std::uint64_t count = 0;
      // Resets the counter, or the next wait would end at once. The return can come without a key
      // code, so callers check for one.
      if (read(wakeFd_, &count, sizeof count) < 0) count = 0;
      return;
    }
    // Checked after the poll, so a deadline already past still gets one look at the signals and
    // the input.
    if (deadlineMs >= 0 && clock_.MonotonicMs() >= deadlineMs) return;
  }
}

bool Terminal::KeyPressed() {
  // Polled between Morse units and while a log loads: shown at a bounded
  // rate, not at every poll.
  PresentWhileBusy();
  if (!decoder_.HasCode()) Wait(clock_.MonotonicMs(), true);
  return decoder_.HasCode();
}

bool Terminal::WaitForKey(std::int64_t deadlineMonotonicMs) {
  PresentChanges();
  // A negative deadline becomes 0, long past, as Wait would take it for none.
  if (!decoder_.HasCode()) Wait(std::max<std::int64_t>(0, deadlineMonotonicMs), true);
  return decoder_.HasCode();
}

std::uint8_t Terminal::ReadKey() {
  // A Wake ends Wait without a code, hence the loop that follows.
  PresentChanges();
  while (!decoder_.HasCode()) Wait(-1, true);
  return decoder_.NextCode();
}

void Terminal::Sleep(int milliseconds) {
  SleepUntil(clock_.MonotonicMs() + std::max(0, milliseconds));
}

void Terminal::SleepUntil(std::int64_t monotonicMs) {
  PresentChanges();
  Wait(std::max<std::int64_t>(0, monotonicMs), false);
}

void Terminal::SleepUntilUs(std::int64_t monotonicUs) {
  // Keying sleeps unit by unit: shown at the bounded rate, as for polling.
  PresentWhileBusy();
  const int stops = StopsSoFar();
  // The target is an absolute time, so sleeping on after a signal does not lengthen the unit.
  // HandleSignals may leave by throwing.
  while (!SleepUntilMonotonicUs(monotonicUs)) {
    HandleSignals();
    // The keying lets the message go at once.
    if (StopsSoFar() != stops) return;
  }
}

}  // namespace olm
