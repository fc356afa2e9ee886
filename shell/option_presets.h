// The options dialogs' presets: the built-in values of "Standardregeln" and of the second
// "Zurücksetzen" (Skat, Canasta), and the loading of their preset files
// ("\data\settings\di_" + dialog + "_def.dco" or "_def2.dco").
#pragma once

#include "engine/game_id.h"

// Writes the game's built-in preset into its options dialog: the values its "_def.dco"
// (second: "_def2.dco") holds as the build writes it. Elements of the frame keep their values.
void writeBuiltInPreset(TGameId g, bool second);

// Loads the game's preset file into its whole options dialog. A file that does not read
// (missing, malformed, or not one record for each element) gives the built-in values instead;
// one that is there says so in one errors.txt line per file and run. True when the file was
// read.
bool loadOptionPreset(TGameId g, bool second);
