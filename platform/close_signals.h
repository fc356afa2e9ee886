// SIGTERM and SIGINT as a close request: the first sets a flag that the window layer hands
// to the program as one close event (the window's close button), so the program ends the
// way closing ends it, settings saved; a second signal before that close is declined ends the
// process at once.
#pragma once

// Installs the handlers for both signals; called once at the start of the program.
void installCloseSignals();
// A signal asked the program to close.
bool closeSignalled();
// True once after a signal: the close event is still to be handed out.
bool takeCloseSignal();
// Forgets the signals so far: called when a close was declined, so the next signal is a
// first one again.
void resetCloseSignals();
