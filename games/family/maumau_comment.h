// Mau-Mau's remarks of a computer seat after its decision is shown.
#pragma once

#include <cstdint>

// What the seat to act would remark now: the codes and chance handed to the comment voice.
struct TMaumauComment {
  bool says = false;
  int32_t firstCode = 0, secondCode = 0, chance = 0;
};

// For the computer seat to act with its decision shown: none for seat 1, from step 2 on, or
// while the decision is a wish (33), play again (35), 36, a normal turn (37) or 38. Otherwise
// the first rule of the seat's position that applies (penalty it cannot answer, wish card on
// top, penalty it can answer, reverse card on top).
TMaumauComment maumauCommentFor();

// Hands the remark of maumauCommentFor to the comment voice (kind 0), which speaks by chance.
void maumauComment();
