/*
 * Draws a choice list and moves a highlight over it until a key ends the choice. RunListScreen
 * repeats RunChoiceList, which redraws the whole list before each key, until the answer lets it
 * move on, and ShowChosenEntry then leaves the result on the screen. The entry number counts from
 * 1 and lives in the caller's `choice`, so it outlasts a repeated run and a step back.
 */
#include "setup/list_screen.h"

#include "screen/key_wait.h"
#include "screen/list_cursor.h"
#include "screen/pane.h"
#include "setup/setup_ui.h"

namespace olm {

namespace {

constexpr int kHighlight = 4, kBlue = 1, kWhite = 15;

void DrawChoice(Crt& crt, const ChoiceList& list, int choice) {
  // As wide as the list: with list columns 33 to 38 and choiceX 26 it covers columns 26 to 31.
  OpenPane(crt, list.choiceX, list.choiceRow, list.choiceX + list.x2 - list.x1, list.choiceRow,
           kBlue, kWhite);
  crt.Write(list.entries[static_cast<std::size_t>(choice - 1)]);
}

void DrawList(Crt& crt, const ChoiceList& list, int choice) {
  DrawChoice(crt, list, choice);
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    int row = list.top + static_cast<int>(i);
    bool chosen = static_cast<int>(i) + 1 == choice;
    OpenPane(crt, list.x1, row, list.x2, row, chosen ? kHighlight : kBlue, kWhite);
    crt.Write(list.entries[i]);
  }
  // The loop left the window on the last row; this puts it on the highlighted one: top 18 and
  // choice 3 give row 20.
  crt.Window(list.x1, list.top + choice - 1, list.x2, list.top + choice - 1);
}

}  // namespace

ListKey RunChoiceList(Crt& crt, Keyboard& keys, const ChoiceList& list, std::uint8_t& choice) {
  const int last = static_cast<int>(list.entries.size());
  // A starting value outside the list, such as 0, begins at the first entry.
  ListCursor cursor{.at = choice >= 1 && choice <= last ? choice : 1,
                    .rows = last,
                    .endRow = list.endEntry,
                    .ctrlJumps = list.ctrlJumps};
  for (;;) {
    choice = static_cast<std::uint8_t>(cursor.at);
    DrawList(crt, list, cursor.at);
    key::PcKey k = KeyUnlessExit(crt, keys);
    if (!k.extended) {
      if (k.code == key::kEnter || k.code == key::kTab) return ListKey::kNext;
      if (k.code == key::kCtrlEnter) return ListKey::kCtrlEnter;
      if (k.code == key::kBackspace && list.backspaceGoesBack) return ListKey::kBack;
      continue;
    }
    if (k.code == key::kShiftTab) return ListKey::kBack;
    cursor.Move(k);
  }
}

ScreenExit RunListScreen(SetupScreenParts parts, const ChoiceList& list, std::uint8_t& choice,
                         bool ctrlEnterMovesOn) {
  ContestSettings& c = parts.contest;
  if (!c.acceptPreviousSetup) {
    for (bool done = false; !done;) {
      ListKey k = RunChoiceList(parts.crt, parts.keys, list, choice);
      if (k == ListKey::kBack) return ScreenExit::kBack;
      bool accept = c.restoredItemCount >= kManyRestoredItems;
      if (k == ListKey::kCtrlEnter && accept) c.acceptPreviousSetup = true;
      // Ctrl+Enter with too few restored items and no `ctrlEnterMovesOn` leaves this false, and
      // the list runs again from the same entry.
      done = k == ListKey::kNext || accept || ctrlEnterMovesOn;
    }
  }
  ShowChosenEntry(parts.crt, list, choice);
  return ScreenExit::kNext;
}

void ShowChosenEntry(Crt& crt, const ChoiceList& list, std::uint8_t choice) {
  int rows = static_cast<int>(list.entries.size());
  OpenPane(crt, list.x1, list.top, list.x2, list.top + rows - 1, kBlue, kWhite);
  DrawChoice(crt, list, choice);
}

}  // namespace olm
