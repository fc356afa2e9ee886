// Readying the software renderer: drawing builds its code on first use of each combination of
// drawing states and pictures. The table's copies and drawing and the pictures are readied in
// the menu's idle frames, a step a frame, so the first game frame does not pay for them and the
// start-up is not longer for it.
#pragma once

#include <functional>

// Runs a drawing under an empty scissor box, so nothing it draws reaches a buffer, and gives
// back every GL state it found: attributes, client arrays, the three matrix stacks and their
// mode. The renderer still builds the code the drawing's states need. Does nothing without a
// GL context.
void drawUnseen(const std::function<void()>& draw);

// A step of the menu's warm-up: one drawing run through drawUnseen.
using TWarmUpStep = std::function<void()>;

// The steps after the pictures', in order (the program adds the table's drawing).
void addMenuWarmUpStep(TWarmUpStep step);

// One frame's share of the warm-up, from a frame of the menu: a few of the cached pictures each
// drawn once, then one added step. False once everything was run (and without a GL context).
bool warmRendererStep();

// True when the warm-up has nothing left to run.
bool menuWarmUpDone();
