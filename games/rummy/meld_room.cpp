// The room a meld row has on the window. The rows' own places and widths come from the layout;
// seen from the side or from above, at the table's far end or beside a seat's fan, they can
// reach past the window's edges or lie under the side seats' hands. The room says how far a row
// may go: the layout starts a row no further left and ends it no further right.
#include "games/rummy/meld_room.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/program_state.h"
#include "engine/env_param.h"
#include "engine/screen_mode.h"
#include "engine/window_shape.h"
#include "table/card_window_points.h"
#include "table/table_questions.h"

namespace {

constexpr double kWindowMargin = 0.02;  // of the window's half width, kept clear at each edge
constexpr double kFanMargin = 0.03;     // kept clear beside a side seat's fan
constexpr double kStep = 502;           // the table units between the two places measured

// The box of a seat's fan in normalised device coordinates.
struct TFanBox {
  double x0, y0, x1, y1;
};

// What the side seats' fans depend on; while it stays, their boxes stay.
struct TFanKey {
  int32_t view = -1, mode = -1, seats = -1;
  double aspect = 0;
  std::array<int32_t, 7> counts{};
  std::array<float, 7> x{}, z{}, turn{};
  bool operator==(const TFanKey&) const = default;
};

TFanKey fanKey() {
  TFanKey k;
  k.view = envParam.perspective;
  k.mode = screenMode;
  k.seats = std::clamp(playerCount, 0, 6);
  k.aspect = screenAspect;
  for (int32_t s = 2; s <= k.seats; s++) {
    k.counts[size_t(s)] = stackUsed(sp[s]);
    k.x[size_t(s)] = sp[s].restPose.x;
    k.z[size_t(s)] = sp[s].restPose.z;
    k.turn[size_t(s)] = sp[s].restPose.rotY;
  }
  return k;
}

// The fans of the seats that lie wholly on one side of the window's middle: the seats across
// the table's far end are behind the rows, not beside them.
const std::vector<TFanBox>& sideFans() {
  static TFanKey known;
  static std::vector<TFanBox> fans;
  // A hand gliding to its open place, or lying open at the hand's end, keeps the rows where
  // they lay beside the closed hands: the melds do not move under the hands laid open.
  for (int32_t s = 2; s <= std::clamp(playerCount, 0, 6); s++)
    if (sp[s].gliding || isSeatHandOpen(s)) return fans;
  const TFanKey now = fanKey();
  if (now == known) return fans;
  known = now;
  fans.clear();
  for (int32_t s = 2; s <= now.seats; s++) {
    TFanBox b{1e9, 1e9, -1e9, -1e9};
    for (int32_t i = 1; i <= stackUsed(sp[s]); i++)
      for (const card_window::TPoint& p : card_window::cardNdcQuad(s, i)) {
        b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
      }
    if (b.x0 < b.x1 && (b.x1 < 0 || b.x0 > 0)) fans.push_back(b);
  }
  return fans;
}

}  // namespace

TMeldRoom meldRowRoom(const TCardPose& row) {
  // Without the table on the screen there is no window to keep to: the layout's own places.
  if (screenMode == 0) return {-1e9f, 1e9f};
  // A card's corners move on the window in proportion to its table x: two places tell where.
  const TCardPose card{0, 0, 0, 0, 0.5f, 0};
  TCardPose p = row;
  p.x = 0;
  const card_window::TQuad a = card_window::ndcQuadAt(p, card, true);
  p.x = float(kStep);
  const card_window::TQuad b = card_window::ndcQuadAt(p, card, true);
  auto leftmost = [&](double ndc) {  // the x from which every corner lies right of ndc
    double x = -1e9;
    for (size_t c = 0; c < 4; c++)
      if (b[c].x != a[c].x) x = std::max(x, (ndc - a[c].x) / (b[c].x - a[c].x) * kStep);
    return x;
  };
  auto rightmost = [&](double ndc) {  // the x up to which every corner lies left of ndc
    double x = 1e9;
    for (size_t c = 0; c < 4; c++)
      if (b[c].x != a[c].x) x = std::min(x, (ndc - a[c].x) / (b[c].x - a[c].x) * kStep);
    return x;
  };
  double left = leftmost(-1 + kWindowMargin), right = rightmost(1 - kWindowMargin);
  double y0 = 1e9, y1 = -1e9;
  for (const card_window::TPoint& c : a) y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  for (const TFanBox& f : sideFans()) {
    if (f.y1 < y0 || f.y0 > y1) continue;
    if (f.x1 < 0) left = std::max(left, leftmost(f.x1 + kFanMargin));
    else right = std::min(right, rightmost(f.x0 - kFanMargin));
  }
  return {float(left), float(right)};
}
