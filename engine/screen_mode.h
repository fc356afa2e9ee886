// The main window's screen mode. It lives in the engine because every layer from the
// engine's drawing up reads it; the shell and the core write it.
#pragma once

#include <cstdint>

// 0 start screen or menu; 1 a game was started or is about to start; 2 the running game is
// over or the table is idle. No game step runs while it is 2. Written by the shell and by
// TCG::setMenuButtonCaption.
extern uint8_t screenMode;
