// The engine's GL state on a real context under Xvfb: global switches, fog, lights, and the
// viewport and projection that the window's shape gives.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "engine/gl_setup.h"
#include "engine/renderer_warm_up.h"
#include "engine/window_layout.h"
#include "platform/window.h"

namespace {
class GLStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetWindowLayout();
    winSetBackend(WindowBackend::sdl);
    ASSERT_TRUE(winOpen("Skat", 640, 480)) << winLastError();
    ASSERT_TRUE(winCreateContext()) << winLastError();
  }
  void TearDown() override {
    winClose();
    winSetBackend(WindowBackend::null);
    resetWindowLayout();
  }
};

float lightValue(GLenum light, GLenum what, int i) {
  GLfloat v[4] = {-1, -1, -1, -1};
  glGetLightfv(light, what, v);
  return v[i];
}
}  // namespace

TEST_F(GLStateTest, ContextStateAfterSetUp) {
  glSetupContextState(TVTLGLChoices(), false);
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  GLint v = 0;
  glGetIntegerv(GL_DEPTH_FUNC, &v);
  EXPECT_EQ(v, GL_LEQUAL);
  glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &v);
  EXPECT_EQ(v, GL_DIFFUSE);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &v);
  EXPECT_EQ(v, 1);
  glGetIntegerv(GL_FOG_MODE, &v);
  EXPECT_EQ(v, GL_LINEAR);
  GLfloat f = 0;
  glGetFloatv(GL_FOG_START, &f);
  EXPECT_FLOAT_EQ(f, 12.0f);
  glGetFloatv(GL_FOG_END, &f);
  EXPECT_FLOAT_EQ(f, 40.0f);
  EXPECT_FALSE(blendDisabled);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLStateTest, SelectorsAndWireframe) {
  TVTLGLChoices c;
  c.cullFace = 2;
  c.depthTest = 2;
  c.colourMaterial = 6;
  c.blend = 2;
  glSetupContextState(c, true);
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  GLint v = 0;
  glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &v);
  EXPECT_EQ(v, GL_AMBIENT_AND_DIFFUSE);
  EXPECT_TRUE(blendDisabled);
  c.colourMaterial = 1;
  glApplyChoices(c);
  EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
}

TEST_F(GLStateTest, Lights) {
  setupLights();
  EXPECT_FLOAT_EQ(lightValue(GL_LIGHT0, GL_DIFFUSE, 2), 0.85f);
  EXPECT_FLOAT_EQ(lightValue(GL_LIGHT0, GL_AMBIENT, 3), 0.35f);
  EXPECT_FLOAT_EQ(lightValue(GL_LIGHT0, GL_POSITION, 2), 15.0f);
  EXPECT_FLOAT_EQ(lightValue(GL_LIGHT0, GL_SPOT_EXPONENT, 0), 128.0f);
  EXPECT_FLOAT_EQ(lightValue(GL_LIGHT0, GL_SPOT_CUTOFF, 0), 10.0f);
  EXPECT_FLOAT_EQ(lightValue(GL_LIGHT1, GL_DIFFUSE, 0), 0.0f);
  EXPECT_FLOAT_EQ(lightValue(GL_LIGHT1, GL_AMBIENT, 0), 0.2f);
  EXPECT_FLOAT_EQ(lightValue(GL_LIGHT1, GL_SPOT_DIRECTION, 2), 0.3f);
}

TEST_F(GLStateTest, ViewportAndProjectionOfA169Window) {
  classifyAspect(1366, 768);
  glApplyViewport(setViewportValues(1366, 768, 768, false, false));
  GLint vp[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[2], 1365);
  EXPECT_EQ(vp[3], 768);
  GLdouble m[16];
  glGetDoublev(GL_PROJECTION_MATRIX, m);
  const double f = 1.0 / std::tan(35.25 / 2 * M_PI / 180);
  EXPECT_NEAR(m[5], f, 1e-6);
  EXPECT_NEAR(m[0], f / (16.0 / 9.0), 1e-6);
  EXPECT_NEAR(m[10], -(50.0 + 1.0) / (50.0 - 1.0), 1e-6);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
}

TEST_F(GLStateTest, CameraLooksDownAtTheTable) {
  glPlaceCamera();
  GLdouble m[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, m);
  // The eye (0, 50, 20) maps to the origin: the translation column is -R * eye.
  const double eye[3] = {0, 50, 20};
  for (int row = 0; row < 3; row++) {
    const double t = -(m[row] * eye[0] + m[4 + row] * eye[1] + m[8 + row] * eye[2]);
    EXPECT_NEAR(m[12 + row], t, 1e-4);  // GL keeps single precision
  }
  // The view direction (0, -40, -50) normalised is the negated third row.
  const double len = std::sqrt(40.0 * 40 + 50 * 50);
  EXPECT_NEAR(-m[2], 0.0, 1e-6);
  EXPECT_NEAR(-m[6], -40 / len, 1e-6);
  EXPECT_NEAR(-m[10], -50 / len, 1e-6);
}

namespace {
// The state a drawing run through drawUnseen may touch, read back as numbers.
std::vector<double> drawingState() {
  std::vector<double> s;
  for (GLenum cap : {GL_LIGHTING, GL_FOG, GL_CULL_FACE, GL_STENCIL_TEST, GL_ALPHA_TEST, GL_BLEND, GL_TEXTURE_2D,
                     GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_COLOR_MATERIAL, GL_LIGHT0, GL_NORMALIZE})
    s.push_back(glIsEnabled(cap));
  for (GLenum v : {GL_BLEND_SRC, GL_BLEND_DST, GL_DEPTH_FUNC, GL_STENCIL_FUNC, GL_STENCIL_PASS_DEPTH_PASS,
                   GL_STENCIL_REF, GL_MATRIX_MODE, GL_TEXTURE_BINDING_2D, GL_DRAW_BUFFER, GL_READ_BUFFER,
                   GL_MODELVIEW_STACK_DEPTH, GL_PROJECTION_STACK_DEPTH, GL_TEXTURE_STACK_DEPTH,
                   GL_ATTRIB_STACK_DEPTH, GL_CLIENT_ATTRIB_STACK_DEPTH, GL_DEPTH_WRITEMASK, GL_SHADE_MODEL}) {
    GLint i = 0;
    glGetIntegerv(v, &i);
    s.push_back(i);
  }
  for (GLenum v : {GL_SCISSOR_BOX, GL_VIEWPORT, GL_COLOR_WRITEMASK}) {
    GLint i[4] = {};
    glGetIntegerv(v, i);
    s.insert(s.end(), i, i + 4);
  }
  for (GLenum v : {GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX, GL_CURRENT_COLOR, GL_COLOR_CLEAR_VALUE}) {
    GLfloat f[16] = {};
    glGetFloatv(v, f);
    s.insert(s.end(), f, f + (v == GL_CURRENT_COLOR || v == GL_COLOR_CLEAR_VALUE ? 4 : 16));
  }
  GLint env = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
  s.push_back(env);
  return s;
}

// A drawing as the table's leaves the GL: states switched, matrices and states left pushed,
// buffers cleared, quads drawn with a picture over the whole window.
void drawLikeTheTable(GLuint picture) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0.1f, 0.2f, 0.3f);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 1);
  glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, picture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glColor4f(0, 1, 0, 1);
  glBegin(GL_QUADS);
  glVertex2f(-3, -3), glVertex2f(3, -3), glVertex2f(3, 3), glVertex2f(-3, 3);
  glEnd();
  glMatrixMode(GL_TEXTURE);
  glScalef(2, 2, 2);
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
}

GLuint whitePicture() {
  GLuint t = 0;
  const unsigned char white[4 * 4 * 4] = {255};
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glBindTexture(GL_TEXTURE_2D, 0);
  return t;
}

// The back buffer's colours at a few points, the corner the empty scissor box sits in among them.
std::vector<int> backPixels() {
  std::vector<int> v;
  glReadBuffer(GL_BACK);
  for (const int xy : {0, 1, 3, 100, 300}) {
    unsigned char c[4] = {};
    glReadPixels(xy, xy, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, c);
    v.insert(v.end(), c, c + 3);
  }
  return v;
}
}  // namespace

// What the menu's idle frames draw to ready the renderer leaves the program's GL as it was and
// no pixel changed: a drawing that clears, draws over the whole window and leaves states
// switched and matrices pushed, run directly and as a step of the menu's warm-up with the
// pictures before it.
TEST_F(GLStateTest, AnUnseenDrawingLeavesTheStateAndThePicture) {
  glSetupContextState(TVTLGLChoices(), false);
  glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glClearColor(0, 0, 0, 0);
  const GLuint picture = whitePicture();
  glBindTexture(GL_TEXTURE_2D, picture);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glOrtho(0, 640, 0, 480, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glColor4f(0.5f, 0.25f, 1, 1);
  const std::vector<double> state = drawingState();
  const std::vector<int> pixels = backPixels();
  ASSERT_EQ(pixels[0], 51);  // the clear colour, so a change shows

  drawUnseen([picture] { drawLikeTheTable(picture); });
  EXPECT_EQ(drawingState(), state) << "directly";
  EXPECT_EQ(backPixels(), pixels) << "directly";

  int ran = 0;
  addMenuWarmUpStep([&ran, picture] {
    ran++;
    drawLikeTheTable(picture);
  });
  int frames = 0;
  while (warmRendererStep() && frames < 1000) frames++;
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(menuWarmUpDone());
  EXPECT_FALSE(warmRendererStep()) << "nothing left to run";
  EXPECT_EQ(drawingState(), state) << "as the menu's warm-up";
  EXPECT_EQ(backPixels(), pixels) << "as the menu's warm-up";
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  glDeleteTextures(1, &picture);
}
