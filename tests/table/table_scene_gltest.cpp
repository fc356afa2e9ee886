// The table scene in a real window: a dealt three-seat Skat game drawn in every table style,
// plain and with mirror and shadows, checked at chosen pixels against plain-coloured pictures.
#include <GL/glu.h>
#include <malloc.h>

#include <cstdlib>
#include <vector>

#include "games/skat/skat_deck.h"
#include "games/skat/skat_rules.h"
#include "games/skat/skat_state.h"
#include "engine/builtin_actions.h"
#include "engine/dialogs.h"
#include "engine/screen_mode.h"
#include "engine/elements.h"
#include "engine/textures.h"
#include "shell/game_dialogs.h"
#include "table/deal_moves.h"
#include "table/draw_card.h"
#include "table/draw_stacks.h"
#include "table/player_panels.h"
#include "table/scene.h"
#include "table/seat_plates.h"
#include "table/table_globals.h"
#include "table/table_layout.h"
#include "table/table_pictures.h"
#include "tests/engine/picture_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/dealt_table.h"
#include "tests/support/headless_skat.h"
#include "table/card_window_points.h"

namespace {

class TableSceneTest : public UiFrame {
 protected:
  void SetUp() override {
    UiFrame::SetUp();
    resetHeadlessSkat(1, TSkatOptions{});
    trickCards.anz = 0;
    dealt_table::dealSkat();
    dealt_table::plainPictures();
    appopt.detailLevel = 3;
    glDisable(GL_LIGHTING);  // colours as the pictures have them
  }
  void TearDown() override {
    dealt_table::clear();
    UiFrame::TearDown();
  }

  void drawScene(int mode) {
    glClearColor(0.5f, 0.5f, 0.5f, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    drawTableScene(mode, false);
    const GLenum error = glGetError();
    EXPECT_EQ(error, GLenum(GL_NO_ERROR)) << "GL error " << error;
    if (const char* dir = std::getenv("SKAT_SCENE_DUMP"))
      dump(std::string(dir) + "/scene" + std::to_string(envParam.tableStyle) + "_" + std::to_string(mode) + ".ppm");
  }

  static bool isCloth(const Rgb& c) { return c.g > 100 && c.r < 60 && c.b < 60; }
  static bool isCardColour(const Rgb& c) { return c.r > 150 && c.g < 60 && c.b < 60; }
  bool anyCardAlong(int32_t y) {
    for (int32_t x = 0; x < 1024; x += 4)
      if (isCardColour(pixel(x, y))) return true;
    return false;
  }
};

TEST_F(TableSceneTest, EveryStylePlainAndWithEffects) {
  ASSERT_EQ(sp[1].count, 10);
  for (int style = 0; style <= 6; style++)
    for (int mode : {0, 5}) {
      SCOPED_TRACE(testing::Message() << "style " << style << " mode " << mode);
      envParam.tableStyle = style;
      drawScene(mode);
      EXPECT_TRUE(near(pixel(8, 8), Rgb{0, 0, 255}, 40)) << "backdrop " << pixel(8, 8);
      const Rgb middle = pixel(512, 330);
      EXPECT_TRUE(isCloth(middle)) << "cloth in the table's middle " << middle;
      // Seat 1's hand rises from the window's bottom edge in the normal view.
      EXPECT_TRUE(anyCardAlong(762)) << "seat 1's cards at the bottom edge";
      EXPECT_FALSE(isCardColour(middle));
    }
}

// Cards drawn one after another keep texturing and blending on between them; the walk over the
// stacks still ends with both off, as each card left them, for whatever the scene draws next.
TEST_F(TableSceneTest, TheStackWalkEndsWithTexturingAndBlendingOff) {
  drawScene(0);
  for (int32_t pass : {0, 4}) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    drawPass = pass;
    drawAllStacks();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
  }
  drawPass = 0;
}

// Mesa's software renderer keeps a 64 KB copy of its fragment state for every change of
// texture or blending until it has drawn what it was given, and each card here has a picture of
// its own: a scene handed over whole would hold some hundred copies. Handed over pass by pass,
// each pass reuses the memory of the one before, and a scene drawn again needs no more.
TEST_F(TableSceneTest, ASceneDrawnAgainNeedsNoMoreOfTheRenderersMemory) {
  envParam.tableStyle = 3;
  for (int k = 0; k < 3; k++) drawScene(5);  // the renderer's shaders and caches made
  const size_t before = mallinfo2().uordblks;
  for (int k = 0; k < 2; k++) drawScene(5);
  const double grownMb = (double(mallinfo2().uordblks) - double(before)) / (1024 * 1024);
  EXPECT_LT(grownMb, 1.0) << "the heap in use grew by " << grownMb << " MB";
}

// Each card of seat 1 shows its face at its index corner (the top left of the face), inside the
// window, in both views the display dialog offers.
TEST_F(TableSceneTest, SeatOnesFacesShowTheirIndexCornerInTheWindow) {
  int32_t width = 0, height = 0;
  winClientSize(width, height);
  for (int32_t view : {1, 2})
    for (int mode : {0, 5}) {
      SCOPED_TRACE(testing::Message() << "view " << view << " mode " << mode);
      envParam.perspective = view;
      buildTableLayout(false);
      envParam.tableStyle = 3;
      drawScene(mode);
      for (int32_t card = 1; card <= sp[1].count; card++) {
        const card_window::TPoint p = card_window::cardPoint(1, card, 0.1, 0.9);
        const int32_t x = int32_t(std::lround(p.x)), y = int32_t(std::lround(p.y));
        ASSERT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << "card " << card << " at " << x << ", " << y;
        EXPECT_TRUE(isCardColour(pixel(x, y))) << "card " << card << " at " << x << ", " << y << ": " << pixel(x, y);
      }
    }
}

// In the view from above during a game the floor picture, tilted and doubled with the table,
// still reaches the window's top corners in every room.
TEST_F(TableSceneTest, TheFloorFillsTheWindowInTheViewFromAbove) {
  floorTexture = dealt_table::solidTexture({200, 120, 40});
  envParam.perspective = 1;
  screenMode = 1;
  for (int32_t room : {1, 2, 3, 4}) {
    SCOPED_TRACE(testing::Message() << "room " << room);
    envParam.roomNo = room;
    buildTableLayout(false);
    drawScene(0);
    for (int32_t x : {4, 1019}) EXPECT_TRUE(near(pixel(x, 4), Rgb{200, 120, 40}, 40)) << x << ": " << pixel(x, 4);
  }
  floorTexture = 0;
}

// The room picture stands upright behind the table: its upper half (the wall) at the window's
// top, loaded as the room's pictures are, in the normal view and the side view.
TEST_F(TableSceneTest, TheRoomPictureStandsUpright) {
  const std::string file = (folder_ / "room.bmp").string();
  picfix::writeBytes(file, picfix::makeBmp({.width = 8, .height = 8, .pixel = [](int32_t, int32_t y) {
                                             return y < 4 ? picfix::Rgb{220, 200, 150} : picfix::Rgb{60, 30, 20};
                                           }}));
  backdropTexture = 0;
  ASSERT_GE(loadTextureFile(backdropTexture, file, "", false, false), 40);
  for (int32_t view : {0, 2}) {
    SCOPED_TRACE(testing::Message() << "view " << view);
    envParam.perspective = view;
    buildTableLayout(false);
    drawScene(0);
    EXPECT_TRUE(near(pixel(8, 100), Rgb{220, 200, 150}, 40)) << pixel(8, 100);
  }
}

TEST_F(TableSceneTest, ThePickPassDrawsNoBackdrop) {
  glClearColor(0.5f, 0.5f, 0.5f, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  drawTableScene(1, false);
  EXPECT_TRUE(near(pixel(8, 8), Rgb{128, 128, 128}, 3)) << pixel(8, 8);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The whole frame as RGB rows from the bottom.
std::vector<unsigned char> frame() {
  std::vector<unsigned char> px(1024 * 768 * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  return px;
}

// The pixels two frames differ in: how many, and the leftmost and rightmost column.
struct Changed {
  int count = 0, left = 1024, right = 0, top = 768, bottom = 0;  // top and bottom from the window's top
};
Changed changedBetween(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  Changed c;
  for (int y = 0; y < 768; y++)
    for (int x = 0; x < 1024; x++) {
      const size_t i = size_t(y * 1024 + x) * 3;
      if (a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2]) continue;
      c.count++;
      c.left = std::min(c.left, x), c.right = std::max(c.right, x);
      c.top = std::min(c.top, 767 - y), c.bottom = std::max(c.bottom, 767 - y);
    }
  return c;
}

// Where the seat's speech bubble with this text lies: the scene drawn without and with it.
template <class DrawScene>
Changed bubbleAt(DrawScene drawScene, int32_t seat, const char* text) {
  dlgIPanel = createDialog(0, 0, 800, 600, false, "#ipanel", false, 0, 1.0f);
  elSpeechBubble[seat] = addSimpleElement(1, 10, 10, text);
  setElementShown(dlgIPanel, elSpeechBubble[seat], 0);
  drawScene();
  const std::vector<unsigned char> plain = frame();
  setElementShown(dlgIPanel, elSpeechBubble[seat], 1);
  elementOf(dlgIPanel, elSpeechBubble[seat]).showAnim.progress = 1;
  drawScene();
  const Changed c = changedBetween(plain, frame());
  elSpeechBubble[seat] = 0;
  dlgIPanel = 0;
  return c;
}

TEST_F(TableSceneTest, ASeatsSpeechBubbleStandsAtItsSeat) {
  const Changed c = bubbleAt([this] { drawScene(0); }, 2, "?Achtzehn");
  EXPECT_GT(c.count, 200) << "the bubble's plate";
  EXPECT_LT(c.right, 512) << "seat 2 sits at the left: " << c.left << ".." << c.right;
}

// A long text at the right seat reaches past the window's edge where the plate stands: the
// bubble moves in along its line until it ends inside the window, whole.
TEST_F(TableSceneTest, ARightSeatsLongBubbleStaysInsideTheWindow) {
  ASSERT_TRUE(loadSkin()) << "the program's fonts give the bubble its width";
  const Changed c = bubbleAt([this] { drawScene(0); }, 3, "?Ich nehme den Skat und spiele ..");
  EXPECT_GT(c.count, 200) << "the bubble's plate";
  EXPECT_GT(c.left, 512) << "seat 3 sits at the right";
  EXPECT_LT(c.right, 1024 - 2) << "the bubble ends inside the window: " << c.left << ".." << c.right;
}

// A seat's marks stand in the scene: what lies nearer hides them (a trick card flying past),
// also after the first seat's speech bubble, which stands over everything, was drawn.
TEST_F(TableSceneTest, ASeatsMarksAreHiddenByWhatLiesNearer) {
  drawScene(0);  // the table's projection and state
  dlgIPanel = createDialog(0, 0, 800, 600, false, "#ipanel", false, 0, 1.0f);
  elSpeechBubble[1] = addSimpleElement(1, 10, 10, "?Achtzehn");
  elementOf(dlgIPanel, elSpeechBubble[1]).showAnim.progress = 1;
  elTurnMarker[2] = addSimpleElement(1, 10, 40, "");
  elementOf(dlgIPanel, elTurnMarker[2]).picture = int16_t(dealt_table::solidTexture({250, 250, 250}));
  elementOf(dlgIPanel, elTurnMarker[2]).showAnim.progress = 1;
  // The decoration layer alone, the depth buffer cleared to `depth` (0: everything lies nearer).
  auto decorations = [&](bool mark, double depth) {
    setElementShown(dlgIPanel, elTurnMarker[2], mark ? 1 : 0);
    glClearColor(0, 0, 0, 1);
    glClearDepth(depth);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearDepth(1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    drawSeatDecorations();
    return frame();
  };
  EXPECT_GT(changedBetween(decorations(false, 1), decorations(true, 1)).count, 200) << "seat 2's mark shows";
  EXPECT_EQ(changedBetween(decorations(false, 0), decorations(true, 0)).count, 0) << "hidden by what lies nearer";
  elSpeechBubble[1] = elTurnMarker[2] = 0;
  dlgIPanel = 0;
}

// A label plate whose anchor lies at the window's left edge (Go Fish's book count beside the
// user's book pile) moves in until the whole plate shows.
TEST_F(TableSceneTest, ALabelPlateAtTheWindowsEdgeShowsWhole) {
  ASSERT_TRUE(loadSkin()) << "the program's fonts give the plate its width";
  auto draw = [&](bool plate) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(47.0 * 3 / 4, 4.0 / 3, 1, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-0.847f * 2 - 0.12f, 0, -4);  // the plate starts left of the window's edge
    if (plate) drawTextPlate("12", 0, false, 1.0f);
    return frame();
  };
  const Changed c = changedBetween(draw(false), draw(true));
  EXPECT_GT(c.count, 100) << "the plate";
  EXPECT_GE(c.left, 2) << "the plate begins inside the window";
}

// A network game's right seat speaks while the window's button column reaches down past the
// menu and help buttons to the chat and name buttons: its bubble keeps left of the column (or
// below it) in every view.
TEST_F(TableSceneTest, ARightSeatsBubbleKeepsClearOfTheWindowsButtonColumn) {
  ASSERT_TRUE(loadSkin()) << "the program's fonts give the bubble its width";
  buildEngineDialogs();
  setCurrentDialog(vtl.firstPanel);
  for (const int y : {3, 105, 139}) addTextElement(ekPicture, 773, y, 0, 0, 1, "");  // menu, chat, name
  setDialogOpen(vtl.firstPanel, 1);
  double column[4];
  ASSERT_TRUE(windowButtonsBox(column));
  for (const int view : {0, 1, 2}) {
    envParam.perspective = view;
    screenMode = 1;
    buildTableLayout(false);
    for (const char* text : {"?Sagen wir 27", "?Ich sage Passe"}) {
      const Changed c = bubbleAt([this] { drawScene(0); }, 3, text);
      EXPECT_GT(c.count, 200) << "view " << view << ", " << text;
      EXPECT_TRUE(c.right < column[0] || c.top > column[3])
          << "view " << view << ", " << text << ": bubble " << c.left << ".." << c.right << " x " << c.top << ".."
          << c.bottom << ", the column from " << column[0] << " down to " << column[3];
    }
  }
  envParam.perspective = 0;
}

// The user's bubble over the decision panel's buttons moves up above them: they take the clicks
// there and would hide it.
TEST_F(TableSceneTest, TheUsersBubbleStandsAboveTheDecisionButtons) {
  ASSERT_TRUE(loadSkin()) << "the program's fonts give the bubble its width";
  screenMode = 1;
  const Changed free = bubbleAt([this] { drawScene(0); }, 1, "?Achtzehn");
  ASSERT_GT(free.count, 200);
  // A button of the panel right where the bubble stands.
  dlgInGame = createDialog(0, 0, 0, 0, false, "#ingamedialog", false, 1, 2.0f);
  const double unitsX = 807.0 / 1024, unitsY = 607.0 / 768;
  const int32_t button = addElement(ekButton, int(free.left * unitsX), int((free.top + free.bottom) / 2 * unitsY),
                                    "!Passen", int((free.right - free.left) * unitsX), 40, 0.0f, 1.0f);
  (void)button;
  setDialogOpen(dlgInGame, 1);
  double panel[4];
  ASSERT_TRUE(shownElementsBox(dlgInGame, panel));
  const Changed moved = bubbleAt([this] { drawScene(0); }, 1, "?Achtzehn");
  EXPECT_GT(moved.count, 200);
  EXPECT_LT(moved.bottom, panel[1]) << "the bubble " << moved.top << ".." << moved.bottom << " over the button from "
                                    << panel[1];
  dlgInGame = 0;
}

// The game list or a result box in front of the table: the seats' names, marks and words stand
// back, where they read as lines of the box.
TEST_F(TableSceneTest, TheSeatsWordsStandBackBehindTheGameListAndAResultBox) {
  ASSERT_TRUE(loadSkin());
  buildEngineDialogs();
  EXPECT_GT(bubbleAt([this] { drawScene(0); }, 2, "?Achtzehn").count, 200) << "the bubble shows over the table";
  dlgGameList = createDialog(100, 60, 600, 500, false, "Spielliste", false, 0, 1.0f);
  setDialogOpen(dlgGameList, 1);
  EXPECT_EQ(bubbleAt([this] { drawScene(0); }, 2, "?Achtzehn").count, 0) << "behind the game list";
  setDialogOpen(dlgGameList, 0);
  dlgGameList = 0;
  setDialogOpen(vtl.boxDialog, 1);
  EXPECT_EQ(bubbleAt([this] { drawScene(0); }, 2, "?Achtzehn").count, 0) << "behind the result box";
  setDialogOpen(vtl.boxDialog, 0);
}

}  // namespace
