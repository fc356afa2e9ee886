// Skat's part of network play (net/net_game_calls.h), registered with its table of calls.
#pragma once

void registerSkatNetCalls();
