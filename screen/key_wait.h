// The ways a window waits for the operator, read here for them all: a key to
// go on, a yes or a no, and the Alt+X that ends the program where a window
// says so. Each reads whole keys (an extended key's 0 and its scan code
// together) and no more than it answers, so a key typed ahead stays in the
// keyboard for what comes next.
#pragma once

#include "console/crt.h"
#include "console/pc_keys.h"
#include "platform/keyboard.h"

namespace olm {

// "Any key to go on": whatever the key, it is taken.
void WaitForAnyKey(Keyboard& keys);

// The next key; Alt+X clears the screen and ends the program, as every window
// that offers it says.
key::PcKey KeyUnlessExit(Crt& crt, Keyboard& keys);

// "(Y/N)?" asked until answered: Y or Enter is yes, N is no, in either case;
// Alt+X clears the screen and ends the program; any other key is no answer.
bool AskYesOrNo(Crt& crt, Keyboard& keys);

// "Y/N ?" asked once: Y in either case is yes, any other key no.
bool AnswersYes(Keyboard& keys);

// Every key typed so far is dropped.
void DropTypedKeys(Keyboard& keys);

}  // namespace olm
