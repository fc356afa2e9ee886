// Immediate-mode drawing (begin, vertices, end) for the engine's and the table's drawing code.
// In the GL's selection and feedback passes a primitive is gathered and drawn from client
// arrays: Mesa keeps for good every vertex buffer that an immediate-mode primitive drew in
// those modes, so with a pick or feedback pass in every frame the process grew by megabytes a
// second. Client arrays are read at the draw and held by nobody. In the normal pass every call
// goes to the GL as it is.
#pragma once

#include <GL/gl.h>

// glRenderMode through here, so that the primitives know which pass they are drawn in. Returns
// what glRenderMode returns.
GLint immRenderMode(GLenum mode);
// The render mode last set through immRenderMode.
GLenum immCurrentRenderMode();

// True between immBegin and immEnd of a primitive that is being gathered.
extern bool immGathering;
// While set, primitives are gathered and dropped: the drawing runs (its state changes, its
// current attributes) but sends no vertex. The table sets it for cards that lie wholly outside
// the part of the window a frame draws again.
extern bool immDropping;

void immBegin(GLenum mode);
void immEnd();

// The gathering side of the calls below; only called while immGathering.
void immGatherVertex(GLfloat x, GLfloat y, GLfloat z);
void immGatherColour(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
void immGatherTexCoord(GLfloat s, GLfloat t);
void immGatherNormal(GLfloat x, GLfloat y, GLfloat z);

inline void immVertex3f(GLfloat x, GLfloat y, GLfloat z) {
  if (immGathering)
    immGatherVertex(x, y, z);
  else
    glVertex3f(x, y, z);
}
inline void immVertex2f(GLfloat x, GLfloat y) { immVertex3f(x, y, 0); }
inline void immVertex3d(GLdouble x, GLdouble y, GLdouble z) {
  if (immGathering)
    immGatherVertex(GLfloat(x), GLfloat(y), GLfloat(z));
  else
    glVertex3d(x, y, z);
}
inline void immVertex2d(GLdouble x, GLdouble y) { immVertex3d(x, y, 0); }
inline void immVertex2i(GLint x, GLint y) { immVertex3f(GLfloat(x), GLfloat(y), 0); }

inline void immColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
  if (immGathering)
    immGatherColour(r, g, b, a);
  else
    glColor4f(r, g, b, a);
}
inline void immColor4fv(const GLfloat* c) { immColor4f(c[0], c[1], c[2], c[3]); }
inline void immColor3ub(GLubyte r, GLubyte g, GLubyte b) {
  immColor4f(GLfloat(r) / 255.0f, GLfloat(g) / 255.0f, GLfloat(b) / 255.0f, 1.0f);
}

inline void immTexCoord2f(GLfloat s, GLfloat t) {
  if (immGathering)
    immGatherTexCoord(s, t);
  else
    glTexCoord2f(s, t);
}
inline void immTexCoord2d(GLdouble s, GLdouble t) {
  if (immGathering)
    immGatherTexCoord(GLfloat(s), GLfloat(t));
  else
    glTexCoord2d(s, t);
}

inline void immNormal3f(GLfloat x, GLfloat y, GLfloat z) {
  if (immGathering)
    immGatherNormal(x, y, z);
  else
    glNormal3f(x, y, z);
}
