// Names cut to a width, as the seats' names are cut for the game list and the panels.
#pragma once

#include <string>

// The text cut character by character, ending in ".", until it is at most limit units wide
// (11.5 units a text-width unit); a single character is never cut.
void shortenToFit(std::string& text, int limit);
