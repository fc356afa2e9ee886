// The tutorial's values that other subsystems read while it runs.
#pragma once

#include <cstdint>

// The narration's audio range (tutClipStart, tutClipEnd) is the music's: sound/music_control.h.

// The seat count of the tutorial's next Blackjack table or poker hand; 0 the game's own.
extern int32_t tutSeatCount;
