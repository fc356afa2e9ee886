// The speed settings a relay lobby keeps alike at its tables: each machine's REFRESH carries
// its own, and a REFRESH the lobby pushes sets them.
#pragma once

#include <array>
#include <cstdint>

#include "net/net_message.h"

// A REFRESH speaks of speeds: relay mode, with a lobby server whose variant digit is neither
// 3 nor 7.
bool relayCarriesSpeeds();
// This machine's four speed settings in the order a REFRESH carries them (seatBytes 3..6):
// "Geschwindigkeit", "Anzeigedauer", "Austeilen", and poker's "Geschwindigkeit, wenn man
// gepasst hat".
std::array<int32_t, 4> relaySpeedSettings();
// The settings of a REFRESH the lobby pushed: a negative entry, or one outside its setting's
// range, leaves that setting as it was; seatBytes[7] = 1 recomputes the values derived from
// the first two.
void applyRelaySpeedSettings(const TNetMessage& record);
