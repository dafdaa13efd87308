#include "keyer/message_editor.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/text.h"
#include "console/pc_keys.h"
#include "keyer/message_file.h"
#include "panes/check_pane.h"
#include "panes/right_column.h"
#include "screen/colours.h"
#include "screen/line_editor.h"
#include "screen/line_field.h"
#include "screen/pane.h"

namespace olm {

namespace {

// The editor's window is the right-hand column; positions below are in it.
constexpr int kLeft = 55, kTop = 1, kRight = 80, kBottom = 20;
constexpr int kTextColumn = 61 - kLeft + 1;
constexpr int kFrameBottom = kBottom - 2;
constexpr std::size_t kShownWidth = kMessageLength + 1;  // the cursor may stand past the end

// What may be typed: the marks, the blank and what the keyer can send.
bool MessageChar(unsigned char c, std::size_t) {
  return c == ' ' || c == '#' || c == '$' || c == '+' || c == '-' || (c >= '/' && c <= '9') ||
         (c >= '?' && c <= 'Z');
}

constexpr LineRules kMessageRules{.capacity = kMessageLength,
                                  .accepts = MessageChar,
                                  .upperCase = true,
                                  .typing = Typing::kInsertWhileRoom,
                                  .esc = EscKey::kEnds};

constexpr std::array<std::string_view, 5> kLowerLabels = {" +", " -", " \\", " ~", "Ins"};

int LineOf(int message) {
  return message + 2;
}

void DrawEditor(Crt& crt, const MessageSet& messages) {
  OpenPane(crt, kLeft, kTop, kRight, kBottom, kLightGrey, kBlack);
  crt.Write("  SENDING TEXTs EDITION:");
  // The frame stops short of the window's last row, so the legend fits below
  // it and nothing is written into the last cell, which would scroll.
  DrawFrame(crt, 1, 2, kRight - kLeft + 1, kFrameBottom, kBlack);
  crt.GotoXY(2, kFrameBottom + 1);
  crt.Write("      $ = Own Call,");
  crt.GotoXY(2, kFrameBottom + 2);
  crt.Write("  @ = Stn,  # = Sent Nr");
  for (int k = 1; k <= 10; ++k) {
    crt.GotoXY(3, LineOf(k));
    crt.Write("F" + std::to_string(k));
  }
  for (std::size_t i = 0; i < kLowerLabels.size(); ++i) {
    crt.GotoXY(2, LineOf(11 + static_cast<int>(i)));
    crt.Write(kLowerLabels[i]);
  }
  for (int k = 1; k <= kStoredMessageCount; ++k) {
    crt.GotoXY(kTextColumn, LineOf(k));
    crt.Write(messages.Message(FromNumber<MessageSlot>(k)));
  }
  crt.GotoXY(kTextColumn, LineOf(kMessageCount));
  crt.Write("= F5 + F2");
}

// The message a key moves to, or 0 when it is no moving key.
int MoveTarget(key::PcKey k, int current) {
  if (!k.extended) return 0;
  switch (k.code) {
    case key::kUp:
      return std::max(current - 1, 1);
    case key::kDown:
      return std::min(current + 1, kStoredMessageCount);
    case key::kPgUp:
    case key::kCtrlHome:
    case key::kCtrlPgUp:
      return 1;
    case key::kPgDn:
    case key::kCtrlEnd:
    case key::kCtrlPgDn:
      return kStoredMessageCount;
    default:
      return 0;
  }
}

bool Finishes(key::PcKey k) {
  if (!k.extended) return k.code == key::kEnter || k.code == key::kEsc;
  return k.code == key::kAltT || k.code == key::kAltX;
}

// The right-hand column as it stands without the help window and the
// provinces pane, which the editor closed.
void RedrawRightColumn(Crt& crt, Display& display, const CallCheck& check) {
  display.helpShown = false;
  WriteHelpHint(crt);
  SetCheckPaneGeometry(display, kAfterHelp);
  ShowCheckPane(crt, display, check);
}

}  // namespace

void EditMessages(Platform& platform, MessageSet& messages, Display& display,
                  const CallCheck& check) {
  Crt& crt = platform.crt;
  Keyboard& keys = platform.keyboard;
  auto& stored = messages.messages;
  display.provincesShown = false;
  DrawEditor(crt, messages);
  int current = 1;
  LineEditor line{kMessageRules, stored[1], stored[1].size() + 1};
  auto draw = [&] {
    crt.GotoXY(kTextColumn, LineOf(current));
    crt.Write(PadRight(line.text, kShownWidth));
    crt.GotoXY(kTextColumn + static_cast<int>(line.cursor) - 1, LineOf(current));
  };
  for (;;) {
    key::PcKey k = EditLine(keys, line, draw, [](key::PcKey) { return true; });
    if (Finishes(k)) break;
    int target = MoveTarget(k, current);
    if (target == 0 || target == current) continue;
    stored[static_cast<std::size_t>(current)] = line.text;
    current = target;
    line.text = stored[static_cast<std::size_t>(current)];
    line.cursor = std::min(line.cursor, line.text.size() + 1);
  }
  stored[static_cast<std::size_t>(current)] = line.text;
  ComposeInsMessage(messages);
  WriteMessages(platform.files, messages);
  RedrawRightColumn(crt, display, check);
}

}  // namespace olm
