// Display lists of the chip's face and rim.
#include "table/chip_mesh.h"

#include <GL/gl.h>

#include <cmath>
#include <map>

#include "engine/gl_immediate.h"
#include "engine/gl_objects.h"
#include "table/chip_textures.h"

namespace {

constexpr float pi = 3.14159265f;

// Keyed by part (0 face, 1 rim), row and segments.
std::map<int32_t, GLuint> lists;

int32_t key(int part, int32_t row, int32_t segments) { return (part * 16 + row) * 1024 + segments; }

// The picture's rows count from its top, and a texture's v from the picture's bottom row up
// (the engine hands the rows over bottom-up): a row's band, its lower and upper v.
void rowBand(int32_t row, float& low, float& high) {
  high = 1 - float(row) / chipFaceRows;
  low = 1 - float(row + 1) / chipFaceRows;
}

void buildFace(int32_t row, int32_t segments) {
  float v0 = 0, v1 = 0;
  rowBand(row, v0, v1);
  const float mid = (v0 + v1) / 2;
  immBegin(GL_TRIANGLE_FAN);
  immNormal3f(0, 0, 1);
  immTexCoord2f(0.5f, mid);
  immVertex3f(0, 0, 1);
  for (int32_t k = 0; k <= segments; k++) {
    const float a = 2 * pi * float(k) / float(segments);
    immTexCoord2f(0.5f + 0.5f * std::cos(a), mid + (v1 - v0) / 2 * std::sin(a));
    immVertex3f(std::cos(a), std::sin(a), 1);
  }
  immEnd();
}

void buildRim(int32_t row, int32_t segments) {
  float v1 = 0, v0 = 0;  // the rim's top edge takes the band's upper v
  rowBand(row, v1, v0);
  immBegin(GL_QUAD_STRIP);
  for (int32_t k = 0; k <= segments; k++) {
    const float a = 2 * pi * float(k) / float(segments), c = std::cos(a), s = std::sin(a);
    immNormal3f(c, s, 0);
    immTexCoord2f(float(k) / float(segments), v0);
    immVertex3f(c, s, 1);
    immTexCoord2f(float(k) / float(segments), v1);
    immVertex3f(c, s, 0);
  }
  immEnd();
}

// The lists leave the rim's last normal current; everything else on the table and in the
// dialogs is lit with the normal facing the viewer and sets none of its own.
void callList(int part, int32_t row, int32_t segments) {
  const int32_t k = key(part, row, segments);
  auto it = lists.find(k);
  if (it == lists.end()) {
    const GLuint id = genLists(1);
    if (id != 0) {
      glNewList(id, GL_COMPILE);
      part == 0 ? buildFace(row, segments) : buildRim(row, segments);
      glEndList();
      it = lists.emplace(k, id).first;
    } else {
      part == 0 ? buildFace(row, segments) : buildRim(row, segments);  // drawn without a list
    }
  }
  if (it != lists.end()) glCallList(it->second);
  glNormal3f(0, 0, 1);
}

}  // namespace

void callChipFace(int32_t row, int32_t segments) { callList(0, row, segments); }
void callChipRim(int32_t row, int32_t segments) { callList(1, row, segments); }

void checkChipMeshes() {
  if (!lists.empty() && !glIsList(lists.begin()->second)) lists.clear();
}
