// What the card-game core and the games ask of the main window: Tglapp.setksize,
// Tglapp.loadenv, the lifting of hand cards, the tutorial's hooks, the in-game help,
// Tglapp.endis and the chat line. The shell installs the
// calls at start-up (installShellHooks); a call not installed writes "<name>: not available"
// to the trace and does nothing, and tutTick answers false.
#pragma once

#include <cstdint>
#include <string>

struct TCoreShellHooks {
  void (*setksize)();                // card size and table scale of "Anzeige" and the game
  void (*loadenv)(bool full);        // "Anzeige" into envParam, the seats' names and voices
  void (*checkupdownmoves)(int flag);  // lifts the hand card under the pointer
  bool (*tutTick)();                 // the tutorial's tick; true: the game step may run
  void (*tutSeatNames)();            // in tutorial mode the seats' fixed names and voices
  void (*tutApplyGamePresets)();     // in tutorial mode the game's fixed options
  void (*showSituationHelp)();       // the in-game help of the current situation
  void (*loadIngameHelp)(const std::string& name);  // "\data\help\" + name + ".txt"
  void (*endis)(int32_t dialog, bool mode);  // Tglapp.endis: the dialog's elements enabled again
  void (*openChatInput)();           // the chat panel's line takes the keys, caret at its end
};

// Written by the shell's installShellHooks; read by the core. Starts with the stand-ins.
extern TCoreShellHooks coreShellHooks;
