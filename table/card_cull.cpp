// Card sides left out of a frame drawn in part: the window box of each side, read from the
// moving layers' feedback, against the box the frame draws again.
#include "table/card_cull.h"

#include <GL/gl.h>

#include <algorithm>

#include "engine/gl_immediate.h"
#include "engine/textures.h"

uint32_t culledCardSides = 0;

namespace {

// Room for the stacks -32..31 and the slots 0..255 of every pass.
int32_t keyOf(int32_t pass, int32_t stack, int32_t index, uint8_t backSide) {
  // The shine's mark draws the cards where the normal pass does: it goes by that pass's boxes.
  const int32_t p = pass == 3 ? 0 : pass;
  return ((p * 64 + (stack + 32)) * 256 + index) * 2 + (backSide != 0 ? 1 : 0);
}

bool keyable(int32_t pass, int32_t stack, int32_t index) {
  return pass >= 0 && pass <= 4 && stack >= -32 && stack < 32 && index > 0 && index < 256;
}

struct TCull {
  const TCardWindowBoxes* boxes = nullptr;
  float box[4]{};  // x0, y0, x1, y1 with a pixel of room
} cull;

bool outside(const std::array<float, 4>& b) {
  return b[0] > b[2] || b[2] < cull.box[0] || b[0] > cull.box[2] || b[3] < cull.box[1] || b[1] > cull.box[3];
}

}  // namespace

bool isCardSideMark(float value) { return value < 0; }

int32_t cardSideKey(float mark) { return int32_t(-mark) - 2; }

void beginCardSide(int32_t pass, int32_t stack, int32_t index, uint8_t backSide) {
  if (!keyable(pass, stack, index)) return;
  const int32_t key = keyOf(pass, stack, index, backSide);
  if (notePicturesInFeedback) {
    glPassThrough(-GLfloat(key + 2));
    return;
  }
  if (cull.boxes == nullptr) return;
  const auto& v = cull.boxes->boxes;
  const auto it = std::lower_bound(v.begin(), v.end(), key, [](const auto& e, int32_t k) { return e.first < k; });
  if (it == v.end() || it->first != key || !outside(it->second)) return;
  immDropping = true;
  culledCardSides++;
}

void endCardSide() {
  if (notePicturesInFeedback) glPassThrough(kCardSideEnd);
  immDropping = false;
}

void cullCardSidesOutside(const TCardWindowBoxes* boxes, const int32_t* box) {
  cull.boxes = boxes;
  immDropping = false;
  if (boxes == nullptr) return;
  cull.box[0] = float(box[0]) - 2, cull.box[1] = float(box[1]) - 2;
  cull.box[2] = float(box[0] + box[2]) + 2, cull.box[3] = float(box[1] + box[3]) + 2;
}
