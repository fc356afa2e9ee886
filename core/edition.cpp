// Owner of the edition values.
#include "core/edition.h"

TGameId editionGame = gidSkat;
uint8_t editionAllGames = 0;
