// The choice lists of the set-up (category, logging mode, keyer port): Up
// and Down move the highlight round the list, Home, End and the page keys
// jump to its ends.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "setup/setup_ui.h"

namespace olm {

struct ChoiceList {
  std::span<const std::string_view> entries;  // as shown, one row each
  int x1 = 1, x2 = 1, top = 1;                // the list's columns and first row
  // Beside the screen's label, as wide as the list, clear of it: the entry
  // highlighted, the one Enter takes, and the one left there afterwards.
  int choiceX = 1, choiceRow = 1;
  int endEntry = 1;        // the entry End and PgDn select
  bool ctrlJumps = false;  // Ctrl+Home, Ctrl+PgUp, Ctrl+End and Ctrl+PgDn jump too
  bool backspaceGoesBack = false;
};

enum class ListKey { kNext, kCtrlEnter, kBack };  // kNext: Enter or Tab

// Runs the list from `choice` (1-based) until Enter, Tab, Ctrl+Enter or a key
// that goes back.
ListKey RunChoiceList(Crt& crt, Keyboard& keys, const ChoiceList& list, std::uint8_t& choice);
// A list screen: runs the list unless the previous set-up was accepted, then
// shows the entry chosen. Ctrl+Enter accepts the previous set-up with enough
// restored items, and moves on without them when `ctrlEnterMovesOn`.
ScreenExit RunListScreen(SetupScreenParts parts, const ChoiceList& list, std::uint8_t& choice,
                         bool ctrlEnterMovesOn);
// The list area cleared, the chosen entry beside the label.
void ShowChosenEntry(Crt& crt, const ChoiceList& list, std::uint8_t choice);

}  // namespace olm
