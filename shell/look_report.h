// The window tests' look at the table (SKAT_TEST_LOOK set beside SKAT_TEST_REPORT): what a
// player sees of the faces, texts and decision buttons, as lines of the test report.
//   LOOK <serial> <width> <height> <view>, then per card face the last frame drew facing the
//   viewer while the table rests:
//   FACE <stack> <slot> <cards in the stack> <rank> <suit> <x> <y> <what> <x> <y> <what>
//                                     the middles of its two index corners and what shows on
//                                     top there: c<stack>.<slot> a card, chip<stack>,
//                                     marker<kind>, seatlabel<seat>, money<stack>,
//                                     cardlabel<stack>, bubble<seat>, mark<seat>,
//                                     message<seat>, dialog<dialog>.<element>, none, or out
//                                     (outside the window)
//   TEXTS <width> <height>, then TEXT <what> <x0> <y0> <x1> <y1> <text>  every text plate and
//                                     seat panel the last frame drew at that window size, its
//                                     box after it was kept in the window
//   BUTTONS <x0> <y0> <x1> <y1>       the window buttons' box (all -1 when none shows), then per
//                                     shown decision or bet button
//   BUTTON <element> <enabled 0/1> <x0> <y0> <x1> <y1> <answers>  its box and what takes a
//                                     press at each of nine points across it: b the button,
//                                     c the button, but a card or pile of the table beneath it
//                                     is picked (hovered) there as well, t the table beneath
//                                     alone, e<dialog>.<element> another element
#pragma once

#include <string>

// True when the test asks for the look.
bool lookWanted();
// The look's blocks, by subject: "look", "texts", "buttons". Called once per frame while a game
// is on the table; it switches the drawing's notes on.
std::string lookFaceBlock();
std::string lookTextBlock();
std::string lookButtonBlock();
