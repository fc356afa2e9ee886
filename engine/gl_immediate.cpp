// Immediate-mode drawing, gathered into client arrays in the selection and feedback passes.
#include "engine/gl_immediate.h"

#include <vector>

bool immGathering = false;
bool immDropping = false;

namespace {
GLenum passMode = GL_RENDER;  // the render mode last set through immRenderMode

struct TGatheredPrimitive {
  GLenum mode = GL_POINTS;
  // The current attributes, as the next vertex takes them.
  GLfloat colour[4] = {1, 1, 1, 1};
  GLfloat texCoord[4] = {0, 0, 0, 1};
  GLfloat normal[3] = {0, 0, 1};
  // One entry per vertex; kept between primitives so that a pass allocates only while it grows.
  std::vector<GLfloat> vertices, colours, texCoords, normals;
};
TGatheredPrimitive gathered;
}  // namespace

GLint immRenderMode(GLenum mode) {
  const GLint answer = glRenderMode(mode);
  passMode = mode;
  return answer;
}

GLenum immCurrentRenderMode() { return passMode; }

void immBegin(GLenum mode) {
  if (passMode == GL_RENDER && !immDropping) {
    glBegin(mode);
    return;
  }
  TGatheredPrimitive& p = gathered;
  p.mode = mode;
  glGetFloatv(GL_CURRENT_COLOR, p.colour);
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, p.texCoord);
  glGetFloatv(GL_CURRENT_NORMAL, p.normal);
  p.vertices.clear();
  p.colours.clear();
  p.texCoords.clear();
  p.normals.clear();
  immGathering = true;
}

void immEnd() {
  if (!immGathering) {
    glEnd();
    return;
  }
  immGathering = false;
  const TGatheredPrimitive& p = gathered;
  const GLsizei count = immDropping ? 0 : GLsizei(p.vertices.size() / 3);
  if (count > 0) {
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, p.vertices.data());
    glColorPointer(4, GL_FLOAT, 0, p.colours.data());
    glTexCoordPointer(2, GL_FLOAT, 0, p.texCoords.data());
    glNormalPointer(GL_FLOAT, 0, p.normals.data());
    glDrawArrays(p.mode, 0, count);
    glPopClientAttrib();
  }
  // The attributes stay as the last call set them, as after glEnd.
  glColor4fv(p.colour);
  glTexCoord2f(p.texCoord[0], p.texCoord[1]);
  glNormal3fv(p.normal);
}

void immGatherVertex(GLfloat x, GLfloat y, GLfloat z) {
  TGatheredPrimitive& p = gathered;
  p.vertices.insert(p.vertices.end(), {x, y, z});
  p.colours.insert(p.colours.end(), p.colour, p.colour + 4);
  p.texCoords.insert(p.texCoords.end(), p.texCoord, p.texCoord + 2);
  p.normals.insert(p.normals.end(), p.normal, p.normal + 3);
}

void immGatherColour(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
  GLfloat* c = gathered.colour;
  c[0] = r;
  c[1] = g;
  c[2] = b;
  c[3] = a;
}

void immGatherTexCoord(GLfloat s, GLfloat t) {
  gathered.texCoord[0] = s;
  gathered.texCoord[1] = t;
}

void immGatherNormal(GLfloat x, GLfloat y, GLfloat z) {
  GLfloat* n = gathered.normal;
  n[0] = x;
  n[1] = y;
  n[2] = z;
}
