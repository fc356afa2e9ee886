// The GL textures and display lists the program holds, counted where it makes and deletes them,
// so that a long run can show they stay bounded (the soak bench reads them from the frame times).
#pragma once

#include <GL/gl.h>

#include <cstdint>

extern int32_t glTexturesHeld;  // names from genTextures not yet given to deleteTextures
extern int32_t glListsHeld;     // lists from genLists not yet given to deleteLists

void genTextures(GLsizei n, GLuint* names);
void deleteTextures(GLsizei n, const GLuint* names);
GLuint genLists(GLsizei range);
void deleteLists(GLuint list, GLsizei range);
