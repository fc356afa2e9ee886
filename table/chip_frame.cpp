// The chips' frame on the table top and the window points of chips.
#include "table/chip_frame.h"

#include <cmath>

#include "engine/env_param.h"
#include "engine/window_shape.h"
#include "engine/window_layout.h"
#include "table/table_game_hooks.h"
#include "table/chips.h"
#include "table/table_styles.h"

namespace {

constexpr double poseUnit = 502;

// The layout's stack bases spread wider than the table: they are drawn closer together. On
// poker's table the pot's base stands at the back of the table's middle, behind the board; on
// Blackjack's arc the bank stands behind the dealer.
struct TBasePlace {
  float spread, x, y;
};
constexpr TBasePlace pokerPlace{0.75f, 803, -1073}, arcPlace{0.5f, 745, -1131};
// Table units the bank stands further back in the side view (90 clear the dealer's cards).
constexpr float kBankBackFromSide = 150;

}  // namespace

TMatrix16 chipFrameMatrix(int32_t pass) {
  TMatrix16 m = tableTopMatrix();
  if (pass == 4)
    for (int r = 8; r < 12; r++) m[size_t(r)] = -m[size_t(r)];
  return m;
}

bool tableTopPlace(const std::array<double, 3>& eye, double& x, double& y) {
  double h = 0;
  return tableTopPoint(eye, x, y, h);
}

bool tableTopPoint(const std::array<double, 3>& eye, double& x, double& y, double& h) {
  const TMatrix16 m = chipFrameMatrix(0);
  // eye = A (x, y, h) / poseUnit + t: solved for (x, y, h) by Cramer's rule.
  const double b[3] = {eye[0] - m[12], eye[1] - m[13], eye[2] - m[14]};
  auto det = [](const double* c0, const double* c1, const double* c2) {
    return c0[0] * (c1[1] * c2[2] - c1[2] * c2[1]) - c1[0] * (c0[1] * c2[2] - c0[2] * c2[1]) +
           c2[0] * (c0[1] * c1[2] - c0[2] * c1[1]);
  };
  const double* c0 = &m[0];
  const double* c1 = &m[4];
  const double* c2 = &m[8];
  const double d = det(c0, c1, c2);
  if (std::fabs(d) < 1e-12) return false;
  x = det(b, c1, c2) / d * poseUnit;
  y = det(c0, b, c2) / d * poseUnit;
  h = det(c0, c1, b) / d * poseUnit;
  return true;
}

bool tableSpotBehind(double x, double y, double h, double& bx, double& by) {
  double ex = 0, ey = 0, eh = 0;
  if (!tableTopPoint({0, 0, 0}, ex, ey, eh) || eh <= h) return false;
  const double t = eh / (eh - h);
  bx = ex + (x - ex) * t;
  by = ey + (y - ey) * t;
  return true;
}

TChipPose chipOnTable(int32_t stack, const TChipPose& base, const TChipPose& within) {
  const TBasePlace& place = gameChipArcTable() ? arcPlace : pokerPlace;
  TChipPose p = within;
  p.x += place.x + place.spread * base.x;
  p.y += place.y + place.spread * base.y;
  // Seen from the side the bank's piles rise before the dealer's cards behind the dealer:
  // they stand further back, so that the cards' corners show in front of them.
  if (stack == chipBank && gameChipArcTable() && isViewFromSide()) p.y += kBankBackFromSide;
  p.h += base.h;
  p.a1 += base.a1;
  p.a2 += base.a2;
  p.a3 += base.a3;
  return p;
}

TChipPose chipSlotOnTable(int32_t stack, int type, int32_t slot, const TChipPose& pose) {
  const TChipStack& st = chipStacks[stack];
  const int32_t pile = type == 6 ? 0 : chipPileIndex(stack, type, slot);
  const TChipPose& base = st.rows[type].pilePose[pile];
  const float s = envParam.chipScale > 0 ? envParam.chipScale : 1.0f;
  TChipPose p{pose.x + s * base.x, pose.y + s * base.y, pose.h + s * base.h,
              pose.a1 + s * base.a1, pose.a2 + s * base.a2, pose.a3 + s * base.a3};
  p = chipOnTable(stack, st.basePose, p);
  if (plainChips) p.a3 = 0;
  return p;
}

TMatrix16 chipPoseMatrix(const TChipPose& p, int32_t pass) {
  TMatrix16 m = chipFrameMatrix(pass);
  matTranslate(m, p.x / poseUnit, p.y / poseUnit, p.h / poseUnit);
  matRotate(m, p.a1, 1, 0, 0);
  matRotate(m, p.a2, 0, 1, 0);
  matRotate(m, p.a3, 0, 0, 1);
  return m;
}

TChipWindowPoint chipWindowPoint(const TChipPose& p, int32_t width, int32_t height) {
  const TMatrix16 m = chipPoseMatrix(p, 0);
  const double eye[3] = {m[12], m[13], m[14]};
  if (eye[2] >= 0 || width <= 0 || height <= 0) return {};
  // The scene's perspective (near plane 1).
  const double f = 1.0 / std::tan(fieldOfView * 3.0 / 4.0 / 2.0 * M_PI / 180.0);
  const double ndcX = f / screenAspect * eye[0] / -eye[2], ndcY = f * eye[1] / -eye[2];
  return TChipWindowPoint{int32_t(std::lround((ndcX + 1) / 2 * width)), int32_t(std::lround((1 - ndcY) / 2 * height)), true};
}
