// Readying the software renderer behind the loading screen: drawing it builds code for on first
// use, done once at start-up so the first game frame does not pay for it.
#pragma once

// The copy of the back buffer into a colour texture that the table's kept background makes:
// the renderer builds its copy code for the first one, some 40 ms on two cores. Done on a few
// pixels into a scratch texture; nothing on screen or in any kept texture changes. Does nothing
// without a GL context.
void warmRendererCopy();
