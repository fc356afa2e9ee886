// What the next table frame draws again: the feedback pass's primitives read into stamps and
// boxes, and two frames' lists compared into nothing, a part or the whole window.
#include "table/scene_regions.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds hand-made data to the two halves of the redraw decision. readSceneFeedback turns OpenGL
// feedback floats into primitives, each a stamp and a window box, and planSceneRedraw compares two
// frames' lists of them. The halves meet in the stamp: it must repeat for equal input and differ
// for a visible change, or the plan would miss a redraw. No window or GL context is created here.
constexpr TSceneBox kViewport{0, 0, 1024, 768};

TScenePrimitive prim(uint64_t stamp, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return {stamp, {x0, y0, x1, y1}};
}

// A polygon token with its points, each x, y, z, RGBA, s, t, r, q.
void polygon(std::vector<float>& v, std::initializer_list<std::pair<float, float>> points, float colour = 1) {
  v.push_back(float(GL_POLYGON_TOKEN));
  v.push_back(float(points.size()));
  // Eleven floats a point, so a triangle with its token and count takes 2 + 3 * 11 = 35. The
  // colour goes into red, green and blue alike, and alpha stays 1.
  for (const auto& [x, y] : points) v.insert(v.end(), {x, y, 0.5f, colour, colour, colour, 1, 0, 0, 0, 1});
}

TEST(SceneRedrawPlan, ComparesTwoFramesIntoNothingAPartOrTheWhole) {
  const TScenePrimitive a = prim(1, 10, 10, 50, 50), b = prim(2, 100, 100, 140, 160), c = prim(3, 600, 300, 640, 340);
  const TScenePrimitive bMoved = prim(4, 110, 100, 150, 160), huge = prim(5, 0, 0, 900, 700);
  // Boxes grow by the margin of 2 passed below and are then cut to the window. For the moved one,
  // x 100..140 and 110..150 join to 100..150 and grow to 98..152; at the edge, -20..5 grows to
  // -22..7 and is cut to 0..7.
  struct Case {
    const char* what;
    std::vector<TScenePrimitive> before, now;
    TSceneRedraw redraw;
    TSceneBox box;
  } const cases[] = {
      {"the same", {a, b, c}, {a, b, c}, TSceneRedraw::none, {}},
      {"one moved: its old and new place", {a, b, c}, {a, bMoved, c}, TSceneRedraw::box, {98, 98, 152, 162}},
      {"one gone", {a, b, c}, {a, c}, TSceneRedraw::box, {98, 98, 142, 162}},
      {"one new", {a, c}, {a, b, c}, TSceneRedraw::box, {98, 98, 142, 162}},
      {"the unchanged in another order", {a, b, c}, {b, a, c}, TSceneRedraw::whole, kViewport},
      {"a change over most of the window", {a}, {a, huge}, TSceneRedraw::whole, kViewport},
      {"the same twice, one of them gone", {a, a, c}, {a, c}, TSceneRedraw::box, {8, 8, 52, 52}},
      {"at the window's edge: cut to it", {a}, {a, prim(6, -20, -20, 5, 5)}, TSceneRedraw::box, {0, 0, 7, 7}},
      {"outside the window only", {a}, {a, prim(7, 2000, 10, 2100, 40)}, TSceneRedraw::none, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const TScenePlan plan = planSceneRedraw(k.before, k.now, kViewport, 2);
    EXPECT_EQ(int(plan.redraw), int(k.redraw));
    if (plan.redraw == TSceneRedraw::none) continue;
    EXPECT_EQ(plan.box.x0, k.box.x0);
    EXPECT_EQ(plan.box.y0, k.box.y0);
    EXPECT_EQ(plan.box.x1, k.box.x1);
    EXPECT_EQ(plan.box.y1, k.box.y1);
  }
}

TEST(SceneFeedback, StampsTellColourPictureAndLayerApartAndBoxesSpanThePoints) {
  const auto read = [](const std::vector<float>& v) {
    std::vector<TScenePrimitive> out;
    EXPECT_TRUE(readSceneFeedback(v.data(), v.size(), out));
    return out;
  };
  std::vector<float> plain;
  polygon(plain, {{10.5f, 20.2f}, {30.f, 20.2f}, {30.f, 40.7f}});
  const std::vector<TScenePrimitive> base = read(plain);
  ASSERT_EQ(base.size(), 1u);
  // The low edge rounds down and the high edge rounds up plus one: 10.5 gives 10, 30 gives 31 and
  // 40.7 gives 42.
  EXPECT_EQ(base[0].box.x0, 10);
  EXPECT_EQ(base[0].box.y0, 20);
  EXPECT_EQ(base[0].box.x1, 31);
  EXPECT_EQ(base[0].box.y1, 42);
  std::vector<float> darker, otherPicture = {float(GL_PASS_THROUGH_TOKEN), 7},
                             otherLayer = {float(GL_PASS_THROUGH_TOKEN), -34};
  polygon(darker, {{10.5f, 20.2f}, {30.f, 20.2f}, {30.f, 40.7f}}, 0.5f);
  polygon(otherPicture, {{10.5f, 20.2f}, {30.f, 20.2f}, {30.f, 40.7f}});
  polygon(otherLayer, {{10.5f, 20.2f}, {30.f, 20.2f}, {30.f, 40.7f}});
  for (const auto& v : {darker, otherPicture, otherLayer}) {
    const std::vector<TScenePrimitive> other = read(v);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_NE(other[0].stamp, base[0].stamp);
  }
  // Equal input must give an equal stamp, or an unchanged frame would look changed.
  EXPECT_EQ(read(plain)[0].stamp, base[0].stamp);
}

TEST(SceneFeedback, WhatCannotBeBoundedIsRefused) {
  std::vector<TScenePrimitive> out;
  // A bitmap token carries only its raster position, one point of eleven floats, and no size to
  // build a box from.
  const std::vector<float> bitmap = {float(GL_BITMAP_TOKEN), 1, 2, 0, 1, 1, 1, 1, 0, 0, 0, 1};
  EXPECT_FALSE(readSceneFeedback(bitmap.data(), bitmap.size(), out));
  std::vector<float> cut;
  polygon(cut, {{1, 1}, {2, 2}, {3, 1}});
  // Leaves 31 of 35 floats, so the count still promises three points while the last has only 7 of
  // its 11.
  cut.resize(cut.size() - 4);
  EXPECT_FALSE(readSceneFeedback(cut.data(), cut.size(), out)) << "a polygon cut short";
}

}  // namespace
