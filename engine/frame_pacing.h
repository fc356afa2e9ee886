// Frames at the display's rate, and none drawn while nothing changes. Each frame step waits
// for its turn (60 a second, or the display's refresh rate when the system tells it), so the
// loop no longer spins. A step whose picture would be the one on screen (the table copied back
// from its kept frame, the dialogs as drawn last, nothing fading, pulsing or blinking, no
// window event) runs the game and the input but draws and presents nothing; the next change
// is drawn by the step after it. A drawn frame still comes now and then, in case a change
// escapes the comparison.
#pragma once

#include <cstdint>

// Off, every frame step draws and presents (the tests compare both ways).
extern bool idleFramesOn;
// Off, frame steps follow each other without waiting (benches that measure drawing speed).
extern bool framePacingOn;
// Frame steps since the start that drew nothing.
extern uint32_t idleFrameSteps;

// Waits until the next frame is due.
void paceFrame();
// The display's refresh rate in frames a second (60 when the system does not tell); with
// swapWaits the driver's swap already waits for the display, and the steps are only kept
// from running ahead of it.
void setFramePacingRate(double framesPerSecond, bool swapWaits);

// The frame step's start: true when the step draws and presents, false when it draws nothing.
bool beginFrameDrawing(uint32_t now);
// True while the current step draws nothing: the main window's drawing only checks that its
// picture stayed as it was.
bool frameDrawsNothing();
// The main window's scene this step is the one on screen (copied back from its kept frame, or
// checked to be still that).
void noteSceneStill();
// Something the dialog records do not show changed (a picture uploaded, a window event): the
// next step draws.
void noteFrameChanged();
// The dialogs were drawn now: what they were drawn from is what the screen shows.
void noteInterfaceDrawn();
// The dialogs are as the last drawn frame showed them, and nothing in them moves by itself.
bool interfaceAsDrawn();
// The frame step's end: whether the next step may draw nothing.
void endFrameDrawing();
