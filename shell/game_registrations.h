// Every game's table of calls registered, in the order the program registers them at start
// (each adds its area to the saved game's image in that order).
#pragma once

void registerEveryGame();
