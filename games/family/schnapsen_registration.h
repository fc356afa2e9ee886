// Schnapsen's table of calls (Sechsundsechzig runs as Schnapsen with the variant flag).
#pragma once

#include <string>

class TRecordIo;
struct TGameState;

// The fields of Schnapsen's area in the saved image.
void schnapsenAreaIo(TRecordIo& io, TGameState& gs);
void registerSchnapsenGame();
// The area's fields checked before anything of a loaded area is used: "" when sound, else
// the name of the first field found damaged.
std::string schnapsenCheckArea(const TGameState& gs);
