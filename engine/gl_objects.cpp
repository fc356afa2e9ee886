// Counted GL texture names and display lists.
#include "engine/gl_objects.h"

// Wrappers around the GL calls keep two running totals, which hold only while textures and lists
// are made and deleted through them.
int32_t glTexturesHeld = 0;
int32_t glListsHeld = 0;

void genTextures(GLsizei n, GLuint* names) {
  glGenTextures(n, names);
  for (GLsizei i = 0; i < n; i++)
    if (names[i] != 0) glTexturesHeld++;
}

void deleteTextures(GLsizei n, const GLuint* names) {
  for (GLsizei i = 0; i < n; i++)
    if (names[i] != 0) glTexturesHeld--;
  glDeleteTextures(n, names);
}

GLuint genLists(GLsizei range) {
  const GLuint first = glGenLists(range);
  // glGenLists returns 0 when it fails, so a failed request adds nothing.
  if (first != 0) glListsHeld += range;
  return first;
}

void deleteLists(GLuint list, GLsizei range) {
  if (list != 0) glListsHeld -= range;
  glDeleteLists(list, range);
}
