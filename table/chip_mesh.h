// The chip's shape as display lists: a unit face and a unit rim for each face row and rim
// segment count, made once and called for every chip.
#pragma once

#include <cstdint>

// The top face: radius 1 at height 1, facing up; its picture is the face row's square.
void callChipFace(int32_t row, int32_t segments);
// The rim: radius 1 from height 0 to 1, facing out; its picture is the row's band of the rim
// picture, stretched over the height.
void callChipRim(int32_t row, int32_t segments);
// Drops the lists when the GL context they were made in is gone (checked once a frame).
void checkChipMeshes();
