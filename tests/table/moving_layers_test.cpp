// The window box of what changed between two frames' feedback: the part a frame draws again.
#include "table/moving_layers.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// A feedback stream as the GL writes it in GL_3D_COLOR_TEXTURE: tokens, counts and points of
// eleven values (x, y, z, colour, texture place).
struct TStream {
  std::vector<float> v;

  TStream& picture(float id) {
    v.push_back(float(GL_PASS_THROUGH_TOKEN));
    v.push_back(id);
    return *this;
  }
  TStream& polygon(std::initializer_list<std::pair<float, float>> points, float colour = 1) {
    v.push_back(float(GL_POLYGON_TOKEN));
    v.push_back(float(points.size()));
    for (const auto& [x, y] : points) v.insert(v.end(), {x, y, 0.5f, colour, colour, colour, 1, 0, 0, 0, 1});
    return *this;
  }
  TStream& line(float x0, float y0, float x1, float y1) {
    v.push_back(float(GL_LINE_TOKEN));
    v.insert(v.end(), {x0, y0, 0.5f, 1, 1, 1, 1, 0, 0, 0, 1});
    v.insert(v.end(), {x1, y1, 0.5f, 1, 1, 1, 1, 0, 0, 0, 1});
    return *this;
  }
};

// The first card alone (picture 7).
TStream firstCard() {
  TStream s;
  s.picture(7).polygon({{100, 10}, {150, 10}, {150, 90}});
  return s;
}

// Two cards (pictures 7 and 8) and a line of a decoration.
TStream table(float cardX = 100, float colour = 1, float secondPicture = 8) {
  TStream s;
  s.picture(7).polygon({{cardX, 10}, {cardX + 50, 10}, {cardX + 50, 90}}, colour);
  s.picture(secondPicture).polygon({{300, 200}, {360, 200}, {360, 280}});
  s.line(500, 500, 520, 510);
  return s;
}

struct TBox {
  bool known;
  double b[4];
};

TBox boxOf(const TStream& before, const TStream& after) {
  TBox r{};
  r.known = changedWindowBox(before.v, after.v, r.b);
  return r;
}

TEST(ChangedWindowBox, HoldsWhatMovedOrTurnedWhereItWasAndWhereItIs) {
  const struct {
    const char* name;
    TStream after;
    double box[4];  // x0, y0, x1, y1
  } cases[] = {
      {"a card moved: its old and new place", table(160), {100, 10, 210, 90}},
      {"a card lit otherwise in its place", table(100, 0.5f), {100, 10, 150, 90}},
      // The line after the second card draws with its picture too.
      {"another picture in the same corners", table(100, 1, 9), {300, 200, 520, 510}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TBox r = boxOf(table(), c.after);
    ASSERT_TRUE(r.known);
    for (int k = 0; k < 4; k++) EXPECT_DOUBLE_EQ(r.b[k], c.box[k]) << k;
  }
}

TEST(ChangedWindowBox, NothingChangedIsAnEmptyBox) {
  const TBox r = boxOf(table(), table());
  ASSERT_TRUE(r.known);
  EXPECT_GT(r.b[0], r.b[2]);
  EXPECT_GT(r.b[1], r.b[3]);
}

// Streams of other primitives (a card came, went, turned or was clipped otherwise): what both
// draw alike, in the same order and with the same picture, stays out of the box.
TEST(ChangedWindowBox, OtherPrimitivesBoxOnlyWhatDrawsOtherwise) {
  TStream corner = table();
  corner.polygon({{0, 0}, {1, 0}, {1, 1}});
  TStream lineFirst;
  lineFirst.line(500, 500, 520, 510).picture(7).polygon({{100, 10}, {150, 10}, {150, 90}});
  TStream secondGone = firstCard();
  secondGone.line(500, 500, 520, 510);
  TStream secondClipped = firstCard();
  secondClipped.picture(8).polygon({{300, 200}, {340, 200}, {360, 220}, {360, 280}});
  secondClipped.line(500, 500, 520, 510);
  // A card drawn first, then a card of its own picture: the second stays, the first goes.
  TStream firstGone;
  firstGone.picture(8).polygon({{300, 200}, {360, 200}, {360, 280}});
  firstGone.line(500, 500, 520, 510);
  // A card of a picture of its own laid between the two, and the line moved.
  TStream laidBetween = firstCard();
  laidBetween.picture(9).polygon({{600, 600}, {650, 600}, {650, 650}, {600, 650}});
  laidBetween.picture(8).polygon({{300, 200}, {360, 200}, {360, 280}});
  laidBetween.line(500, 500, 520, 530);
  const struct {
    const char* name;
    TStream after;
    double box[4];
  } cases[] = {
      {"a primitive more at the end", corner, {0, 0, 1, 1}},
      {"a card laid between, the line moved", laidBetween, {500, 500, 650, 650}},
      // The first card draws alike, the line before it now.
      {"the line drawn first, the second card gone", lineFirst, {300, 200, 520, 510}},
      // The line drew with the second card's picture bound, and draws with the first's now.
      {"the second card gone", secondGone, {300, 200, 520, 510}},
      {"a corner more where the window cuts the card", secondClipped, {300, 200, 360, 280}},
      {"the first card gone", firstGone, {100, 10, 150, 90}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TBox r = boxOf(table(), c.after);
    ASSERT_TRUE(r.known);
    for (int k = 0; k < 4; k++) EXPECT_DOUBLE_EQ(r.b[k], c.box[k]) << k;
    const TBox back = boxOf(c.after, table());
    ASSERT_TRUE(back.known);
    for (int k = 0; k < 4; k++) EXPECT_DOUBLE_EQ(back.b[k], c.box[k]) << k;
  }
}

// A card cut otherwise by the window's edge, then more of its primitives than the search for
// like ones reaches: the still line after them stays out of the box.
TEST(ChangedWindowBox, ACardLongerThanTheSearchReachLeavesTheStillRestOut) {
  const auto movingCard = [](float dx, bool cut) {
    TStream s;
    s.picture(7);
    if (cut) s.polygon({{0, 10}, {50, 10}, {50, 90}, {0, 90}});
    else s.polygon({{0, 10}, {50, 10}, {50, 90}});
    for (int k = 0; k < 60; k++) s.polygon({{dx + float(k), 20}, {dx + float(k) + 1, 20}, {dx + float(k), 21}});
    s.picture(8).line(500, 500, 520, 510);
    return s;
  };
  const TBox r = boxOf(movingCard(0, false), movingCard(5, true));
  ASSERT_TRUE(r.known);
  const double box[4] = {0, 10, 65, 90};
  for (int k = 0; k < 4; k++) EXPECT_DOUBLE_EQ(r.b[k], box[k]) << k;
}

// The parts: changes far apart stay apart, changes near each other join, and a change past the
// most parts joins the nearest.
TEST(ChangedWindowBox, ChangesFarApartAreBoxedApart) {
  const auto moved = [](std::initializer_list<float> xs, float dx) {
    TStream s;
    s.picture(7);
    for (float x : xs) s.polygon({{x + dx, 10}, {x + dx + 20, 10}, {x + dx + 20, 40}});
    return s;
  };
  TChangedParts parts;
  double b[4];
  ASSERT_TRUE(changedWindowBox(moved({0, 500}, 0).v, moved({0, 500}, 2).v, b, &parts));
  ASSERT_EQ(parts.count, 2);
  const double first[4] = {0, 10, 22, 40}, second[4] = {500, 10, 522, 40};
  for (int k = 0; k < 4; k++) EXPECT_DOUBLE_EQ(parts.box[0][k], first[k]) << k;
  for (int k = 0; k < 4; k++) EXPECT_DOUBLE_EQ(parts.box[1][k], second[k]) << k;
  EXPECT_DOUBLE_EQ(b[2], 522);

  // A change a few pixels beside another joins it, and the union joins the one it now reaches.
  ASSERT_TRUE(changedWindowBox(moved({0, 56, 28}, 0).v, moved({0, 56, 28}, 2).v, b, &parts));
  EXPECT_EQ(parts.count, 1);

  // One more than the most: the last joins the part it grows least (the one beside it).
  ASSERT_TRUE(changedWindowBox(moved({0, 100, 200, 300, 440}, 0).v, moved({0, 100, 200, 300, 440}, 2).v, b, &parts));
  ASSERT_EQ(parts.count, TChangedParts::kMax);
  const double joined[4] = {300, 10, 462, 40};
  bool found = false;
  for (int32_t k = 0; k < parts.count; k++) found = found || std::equal(joined, joined + 4, parts.box[k]);
  EXPECT_TRUE(found) << "the last two changes in one part";
}

// A stream the feedback cannot have written says nothing about where the two differ.
TEST(ChangedWindowBox, AStreamCutShortOrOfUnknownTokensGivesNoBox) {
  TStream cut = table();
  cut.v.pop_back();
  TStream unknownToken = table();
  unknownToken.v[0] = -12345;
  TStream negativeCount = table();
  negativeCount.v[3] = -3;
  for (const TStream* after : {&cut, &unknownToken, &negativeCount}) {
    EXPECT_FALSE(boxOf(table(), *after).known);
    EXPECT_FALSE(boxOf(*after, table()).known);
  }
}

}  // namespace
