// Owner of the screen mode.
#include "engine/screen_mode.h"

uint8_t screenMode = 0;
