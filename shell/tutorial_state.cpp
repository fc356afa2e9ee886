// Owner of the tutorial's values that other subsystems read.
#include "shell/tutorial_state.h"

int32_t tutSeatCount = 0;
