// What the network's game side asks of the main window: "Anzeige" loaded before play, a
// network game left, the game menu's end button, a named help book and poker's pace. The
// shell installs the calls at start-up (installShellHooks); a call not installed writes
// "<name>: not available" to the trace and does nothing.
#pragma once

#include <cstdint>
#include <string>

struct TNetShellHooks {
  void (*loadenv)(bool full);   // Tglapp.loadenv
  void (*leaveNetGame)();       // ends a modal wait, closes the panels, leaves the network game
  void (*pressGameMenuEnd)();   // "Spiel beenden" of "Spielmenü" activated once it is built
  void (*showHelpBook)(const std::string& name);  // "Hilfe" filled with a named book and opened
  // Poker's "Geschwindigkeit, wenn man gepasst hat" (1..3), which a relay lobby reads and sets.
  int32_t (*pokerSpeedWhenOut)();
  void (*setPokerSpeedWhenOut)(int32_t speed);
};

// Written by the shell's installShellHooks; read by the network's game side. Starts with the
// stand-ins.
extern TNetShellHooks netShellHooks;
