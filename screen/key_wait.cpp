/*
 * Turns single keys into answers. AskYesOrNo reads through KeyUnlessExit and so can end the
 * program, while the other waits read directly and take Alt+X like any other key.
 */
#include "screen/key_wait.h"

#include "platform/program_end.h"
#include "screen/pane.h"

namespace olm {

namespace {

bool IsLetter(key::PcKey k, char upper) {
  // An extended key carries a scan code, which may equal a letter's number, so it is ruled out
  // first.
  return !k.extended && key::UpperCase(k.code) == static_cast<unsigned char>(upper);
}

}  // namespace

void WaitForAnyKey(Keyboard& keys) {
  ReadPcKey(keys);
}

key::PcKey KeyUnlessExit(Crt& crt, Keyboard& keys) {
  key::PcKey k = ReadPcKey(keys);
  if (k == key::PcKey{true, key::kAltX}) {
    ResetScreen(crt);
    EndProgram(0);
  }
  return k;
}

bool AskYesOrNo(Crt& crt, Keyboard& keys) {
  for (;;) {
    key::PcKey k = KeyUnlessExit(crt, keys);
    if (IsLetter(k, 'Y') || k == key::PcKey{false, key::kEnter}) return true;
    if (IsLetter(k, 'N')) return false;
  }
}

bool AnswersYes(Keyboard& keys) {
  return IsLetter(ReadPcKey(keys), 'Y');
}

void DropTypedKeys(Keyboard& keys) {
  while (keys.KeyPressed()) ReadPcKey(keys);
}

}  // namespace olm
