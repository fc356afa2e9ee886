// The check of a loaded Blackjack area: "" when the game can use it, else the field's name.
#pragma once

#include <string>

struct TGameState;

std::string blackjackCheckArea(const TGameState& gs);
