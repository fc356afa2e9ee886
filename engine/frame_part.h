// Presenting only the part of a frame that changed. Where the window can present a box of its
// back buffer and keep the rest (a software renderer: winCanPresentBox), the back buffer holds
// the screen after each presented frame. A frame whose dialogs stay as drawn then begins
// without clearing its colour; the table copies back and draws only the box that changed, the
// shine and the dialogs are cut to it, and only that box is presented. Copying the whole kept
// frame back was a third of a moving frame's time under the software renderer.
#pragma once

#include <cstdint>

// Frame step: before the main window's pass of a frame that presents. True when the frame keeps
// its colour (clears depth only); the table then draws either its part (presentOnlyBox) or the
// whole (clearKeptColour).
bool beginFramePart(bool nested);
// True while the frame kept its colour and the table has not yet said how it draws.
bool frameColourKept();
// The frame draws whole after all: its colour is cleared now, as its start would have.
void clearKeptColour();
// The table's whole scene drawn back over the window, the colour cleared first where the scene
// does not cover it: the frame as its own start and the table would have left it.
using TWholeSceneFn = void (*)();
// The table drew only this window box (x, y from the bottom left, width, height; empty where
// the frame is the screen already), with the scissor on it: the shine and the dialogs stay cut
// to it and only it is presented, unless the dialogs change meanwhile and whole draws the scene
// back over the window.
void presentOnlyBox(const int32_t box[4], TWholeSceneFn whole);
// True while the frame draws only its box.
bool framePartOnly();
// Before the dialogs: a frame cut to its box whose dialogs changed meanwhile draws whole.
void beforeFrameDialogs();
// After the dialogs: true when the dialogs must be drawn again, whole (a change the box could
// not hold came up while they were drawn).
bool afterFrameDialogs();
// Presents the frame (present false: a frame not shown): its box, or the whole by the swap.
// A frame that kept its colour where nothing drew over it is not shown either.
void presentFrame(bool present);
// Something besides the dialogs changed what the window shows (a resize, a picture uploaded):
// the next frame draws and presents whole.
void noteWholeFrameWanted();

// Counts for the tests and benches: frames presented as their box, and whole.
extern uint32_t partPresentedFrames, wholePresentedFrames;
