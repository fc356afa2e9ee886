// The table's state the cards and chips are drawn from, as bytes: two frames whose bytes are
// equal draw their cards, chips, mirror images and shadow volumes alike. Comparing it costs a
// fraction of taking the GL's feedback of those layers, so a still table is known by it; the
// feedback still checks it now and then (see drawKeptFrame).
#pragma once

#include <cstdint>
#include <vector>

// Replaces `out` with the state's bytes.
void tableStateKey(std::vector<unsigned char>& out);
