// Owner of the running game's program-wide values.
#include "core/program_state.h"

int32_t playerCount = 0;
