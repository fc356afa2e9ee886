// The main window's calls that the core, the network and the card table reach through their
// hook records (core/shell_hooks.h, net/net_shell_hooks.h, table/table_game_hooks.h).
#pragma once

// Installs the main window's calls into the lower layers' hook records. Every program that
// plays a game calls it at start-up, before the first game; again, it changes nothing.
void installShellHooks();
