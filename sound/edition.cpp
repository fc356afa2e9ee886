// Owner of the edition values.
#include "sound/edition.h"

TGameId editionGame = gidSkat;
uint8_t editionAllGames = 0;
