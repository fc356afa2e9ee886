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
// The same for boxes apart from each other (no two overlap): the table drew the first; again
// draws its scene in box k (1 and on) as it drew the first, the scissor on that box.
constexpr int32_t kMaxFrameBoxes = 4;
using TBoxSceneFn = void (*)(int32_t box);
void presentOnlyBoxes(const int32_t (*boxes)[4], int32_t count, TWholeSceneFn whole, TBoxSceneFn again);
// True while the frame draws only its box.
bool framePartOnly();
// After the table's scene and its shine: the frame's other boxes, each as the first, its scene
// and then its shine, cut to it.
void drawOtherFrameBoxes(void (*shine)());
// The dialogs over the frame: whole, or in each of its boxes; drawn whole after all where they
// changed meanwhile (or a change the boxes could not hold came up while they were drawn).
void drawFrameDialogs(void (*draw)());
// Presents the frame (present false: a frame not shown): its box, or the whole by the swap.
// A frame that kept its colour where nothing drew over it is not shown either.
void presentFrame(bool present);
// Something besides the dialogs changed what the window shows (a resize, a picture uploaded):
// the next frame draws and presents whole.
void noteWholeFrameWanted();

// Counts for the tests and benches: frames presented as their boxes, and whole; boxes presented.
extern uint32_t partPresentedFrames, wholePresentedFrames, presentedBoxes;
