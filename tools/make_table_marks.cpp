// Draws the pictures the dialog build loads from "\data\bilder\" into a folder: the seat
// marks (skip "aussetz.jpg", turn "dran.jpg", draw "ziehen.jpg"), the two direction marks
// "r1.jpg" and "r2.jpg", the contract marks "f110.jpg" .. "f112.jpg", the credits' logos
// "logo1.jpg", "logo2.jpg", "logo3.bmp"; the marks of Doppelkopf ("mk_doko.jpg", fox
// "mk_fuchs.jpg", Karlchen "mk_karl.jpg"), Tout "mk_tout.jpg", the highlight "mk_licht.jpg" and
// Schwimmen's knock "mk_klopf.jpg" and pass "mk_pass.jpg"; Jass's modes "jm_1.jpg" (Obenabe)
// .. "jm_4.jpg" (Slalom Undenufe); the name plates of Schafkopf and Doppelkopf "pl_1.jpg" ..
// "pl_8.jpg" (plain, wants to play, Re, Kontra, Sie, Wenz, Geier, Bettel) and Doppelkopf's
// solos without a suit "pl_s5.jpg" .. "pl_s8.jpg" (Buben, Damen, Fleischlos, Buben-Damen).
// Plain shapes drawn by code.
//   make_table_marks <folder>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/picture_writer.h"

namespace {

constexpr TPicRgb kWhite{250, 250, 245};
constexpr TPicRgb kRed{200, 30, 30};
constexpr TPicRgb kGreen{30, 150, 60};
constexpr TPicRgb kBlue{40, 80, 190};
constexpr TPicRgb kGold{236, 196, 84};
constexpr TPicRgb kInk{20, 16, 10};

// Signed inside test of a shape in unit coordinates (-1..1 over the picture).
template <typename Inside>
TPicImage shape(int32_t size, TPicRgb back, TPicRgb ink, Inside inside) {
  TPicImage img(size, size, back);
  for (int32_t y = 0; y < size; ++y)
    for (int32_t x = 0; x < size; ++x) {
      // Four samples per pixel for soft edges.
      float cover = 0;
      for (int s = 0; s < 4; ++s) {
        const float u = (x + 0.25f + 0.5f * float(s % 2)) / size * 2 - 1;
        const float v = (y + 0.25f + 0.5f * float(s / 2)) / size * 2 - 1;
        if (inside(u, v)) cover += 0.25f;
      }
      img.blend(x, y, ink, cover);
    }
  return img;
}

bool ring(float u, float v, float outer, float inner) {
  const float r = std::sqrt(u * u + v * v);
  return r <= outer && r >= inner;
}

// A circular arrow: a ring open at the top right, the head pointing down at the gap's end;
// mirrored for the other direction.
bool turnArrow(float u, float v, bool clockwise) {
  if (!clockwise) u = -u;
  const bool body = ring(u, v, 0.75f, 0.5f) && !(u > 0 && v < 0);
  const bool head = v >= -0.15f && v <= 0.25f && std::fabs(u - 0.62f) <= 0.33f * (0.25f - v) / 0.4f;
  return body || head;
}

// Suit-free contract marks: "N" for Null, "G" for Grand, a cross for Ramsch, from strokes.
bool stroke(float u, float v, float x0, float y0, float x1, float y1, float w) {
  const float dx = x1 - x0, dy = y1 - y0;
  float t = ((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy);
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  const float ex = x0 + t * dx - u, ey = y0 + t * dy - v;
  return ex * ex + ey * ey <= w * w;
}

bool letterN(float u, float v) {
  return stroke(u, v, -0.45f, 0.6f, -0.45f, -0.6f, 0.12f) || stroke(u, v, -0.45f, -0.6f, 0.45f, 0.6f, 0.12f) ||
         stroke(u, v, 0.45f, 0.6f, 0.45f, -0.6f, 0.12f);
}

bool letterG(float u, float v) {
  const bool arc = ring(u, v, 0.65f, 0.42f) && !(u > 0.1f && v < 0.05f && v > -0.6f);
  return arc || stroke(u, v, 0.1f, 0.1f, 0.55f, 0.1f, 0.11f) || stroke(u, v, 0.55f, 0.1f, 0.55f, 0.5f, 0.11f);
}

bool cross(float u, float v) {
  return stroke(u, v, -0.55f, -0.55f, 0.55f, 0.55f, 0.13f) || stroke(u, v, -0.55f, 0.55f, 0.55f, -0.55f, 0.13f);
}

bool letterD(float u, float v) {
  const bool bow = ring(u + 0.2f, v, 0.62f, 0.4f) && u > -0.2f;
  return bow || stroke(u, v, -0.4f, -0.6f, -0.4f, 0.6f, 0.11f) || stroke(u, v, -0.4f, -0.6f, -0.2f, -0.6f, 0.11f) ||
         stroke(u, v, -0.4f, 0.6f, -0.2f, 0.6f, 0.11f);
}

bool letterK(float u, float v) {
  return stroke(u, v, -0.4f, -0.6f, -0.4f, 0.6f, 0.12f) || stroke(u, v, -0.35f, 0.0f, 0.45f, -0.6f, 0.12f) ||
         stroke(u, v, -0.2f, -0.1f, 0.45f, 0.6f, 0.12f);
}

bool letterT(float u, float v) {
  return stroke(u, v, -0.55f, -0.55f, 0.55f, -0.55f, 0.12f) || stroke(u, v, 0.0f, -0.55f, 0.0f, 0.65f, 0.12f);
}

bool letterR(float u, float v) {
  const bool bow = ring(u + 0.05f, v + 0.28f, 0.38f, 0.16f) && u > -0.05f && v < 0.05f;
  return bow || stroke(u, v, -0.4f, -0.6f, -0.4f, 0.6f, 0.11f) || stroke(u, v, -0.4f, -0.6f, -0.05f, -0.6f, 0.11f) ||
         stroke(u, v, -0.4f, 0.05f, -0.05f, 0.05f, 0.11f) || stroke(u, v, 0.0f, 0.05f, 0.45f, 0.6f, 0.11f);
}

bool letterS(float u, float v) {
  const bool upper = ring(u, v + 0.3f, 0.38f, 0.17f) && !(u > 0.05f && v > -0.35f);
  const bool lower = ring(u, v - 0.3f, 0.38f, 0.17f) && !(u < -0.05f && v < 0.35f);
  return upper || lower;
}

bool letterW(float u, float v) {
  return stroke(u, v, -0.6f, -0.6f, -0.3f, 0.6f, 0.1f) || stroke(u, v, -0.3f, 0.6f, 0.0f, -0.2f, 0.1f) ||
         stroke(u, v, 0.0f, -0.2f, 0.3f, 0.6f, 0.1f) || stroke(u, v, 0.3f, 0.6f, 0.6f, -0.6f, 0.1f);
}

bool letterB(float u, float v) {
  const bool bows = (ring(u + 0.05f, v + 0.3f, 0.32f, 0.12f) || ring(u + 0.05f, v - 0.28f, 0.36f, 0.15f)) && u > -0.05f;
  return bows || stroke(u, v, -0.4f, -0.62f, -0.4f, 0.62f, 0.11f) || stroke(u, v, -0.4f, -0.62f, -0.05f, -0.62f, 0.1f) ||
         stroke(u, v, -0.4f, 0.0f, -0.05f, 0.0f, 0.1f) || stroke(u, v, -0.4f, 0.62f, -0.05f, 0.62f, 0.1f);
}

bool letterF(float u, float v) {
  return stroke(u, v, -0.35f, -0.6f, -0.35f, 0.6f, 0.12f) || stroke(u, v, -0.35f, -0.6f, 0.45f, -0.6f, 0.12f) ||
         stroke(u, v, -0.35f, 0.0f, 0.3f, 0.0f, 0.12f);
}

bool exclamation(float u, float v) { return stroke(u, v, 0.0f, -0.65f, 0.0f, 0.2f, 0.13f) || ring(u, v - 0.55f, 0.14f, 0.0f); }

// Two letters side by side at half width.
template <typename A, typename B>
bool pair(float u, float v, A a, B b) {
  return u < 0 ? a(u * 2 + 1, v * 1.2f) : b(u * 2 - 1, v * 1.2f);
}

// A fox's head: a triangle pointing down with two ears.
bool foxHead(float u, float v) {
  const bool face = v > -0.35f && v < 0.7f && std::fabs(u) < 0.65f * (0.7f - v) / 1.05f;
  const bool ears = v > -0.75f && v <= -0.3f && std::fabs(std::fabs(u) - 0.42f) < 0.22f * (v + 0.75f) / 0.45f;
  return face || ears;
}

bool save(const std::string& folder, const char* name, const TPicImage& img) {
  const std::string path = folder + "/" + name;
  const std::string n(name);
  const bool ok = n.substr(n.size() - 4) == ".bmp" ? writeBmp(path, img) : writeJpeg(path, img);
  if (!ok) std::fprintf(stderr, "make_table_marks: cannot write %s\n", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_table_marks <folder>\n");
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = true;
  // Skip: a barred circle; turn: a filled disc; draw: an arrow pointing down to the hand.
  ok &= save(dir, "aussetz.jpg", shape(64, kInk, kRed, [](float u, float v) {
               return ring(u, v, 0.8f, 0.58f) || stroke(u, v, -0.5f, -0.5f, 0.5f, 0.5f, 0.12f);
             }));
  ok &= save(dir, "dran.jpg", shape(64, kInk, kGreen, [](float u, float v) { return ring(u, v, 0.7f, 0.0f); }));
  ok &= save(dir, "ziehen.jpg", shape(64, kInk, kBlue, [](float u, float v) {
               return stroke(u, v, 0.0f, -0.7f, 0.0f, 0.4f, 0.14f) || (v > 0.1f && v < 0.75f && std::fabs(u) < 0.75f - v);
             }));
  ok &= save(dir, "r1.jpg", shape(64, kInk, kGold, [](float u, float v) { return turnArrow(u, v, true); }));
  ok &= save(dir, "r2.jpg", shape(64, kInk, kGold, [](float u, float v) { return turnArrow(u, v, false); }));
  ok &= save(dir, "f110.jpg", shape(64, kWhite, kInk, letterN));
  ok &= save(dir, "f111.jpg", shape(64, kWhite, kInk, letterG));
  ok &= save(dir, "f112.jpg", shape(64, kWhite, kRed, cross));
  // Logos: a gold card outline, a green felt disc and a blue diamond.
  ok &= save(dir, "logo1.jpg", shape(128, kInk, kGold, [](float u, float v) {
               return std::fabs(u) < 0.5f && std::fabs(v) < 0.75f && !(std::fabs(u) < 0.4f && std::fabs(v) < 0.65f);
             }));
  ok &= save(dir, "logo2.jpg", shape(128, kInk, kGreen, [](float u, float v) { return ring(u, v, 0.85f, 0.0f); }));
  ok &= save(dir, "logo3.bmp",
             shape(128, kInk, kBlue, [](float u, float v) { return std::fabs(u) + std::fabs(v) < 0.85f; }));
  // The marks beside a seat's mark: Doppelkopf "D", fox, Karlchen "K", Tout "T"; the highlight
  // a soft ring laid over a mark; Schwimmen's knock three strokes, its pass a bar.
  ok &= save(dir, "mk_doko.jpg", shape(64, kWhite, kBlue, letterD));
  ok &= save(dir, "mk_fuchs.jpg", shape(64, kWhite, kRed, foxHead));
  ok &= save(dir, "mk_karl.jpg", shape(64, kWhite, kGreen, letterK));
  ok &= save(dir, "mk_tout.jpg", shape(64, kWhite, kInk, letterT));
  ok &= save(dir, "mk_licht.jpg", shape(64, kInk, kGold, [](float u, float v) { return ring(u, v, 0.95f, 0.7f); }));
  ok &= save(dir, "mk_klopf.jpg", shape(64, kInk, kGold, [](float u, float v) {
               return stroke(u, v, -0.45f, -0.5f, -0.45f, 0.5f, 0.12f) || stroke(u, v, 0.0f, -0.5f, 0.0f, 0.5f, 0.12f) ||
                      stroke(u, v, 0.45f, -0.5f, 0.45f, 0.5f, 0.12f);
             }));
  ok &= save(dir, "mk_pass.jpg",
             shape(64, kInk, kWhite, [](float u, float v) { return stroke(u, v, -0.6f, 0.0f, 0.6f, 0.0f, 0.14f); }));
  // Jass's modes: an arrow up (Obenabe), down (Undenufe), and the Slalom's zigzag starting up
  // or down.
  auto arrow = [](float u, float v, bool up) {
    if (!up) v = -v;
    return stroke(u, v, 0.0f, 0.65f, 0.0f, -0.3f, 0.12f) || (v < -0.15f && v > -0.75f && std::fabs(u) < (v + 0.75f) * 0.9f);
  };
  auto zigzag = [](float u, float v, bool up) {
    if (!up) v = -v;
    return stroke(u, v, -0.65f, 0.4f, -0.22f, -0.4f, 0.1f) || stroke(u, v, -0.22f, -0.4f, 0.22f, 0.4f, 0.1f) ||
           stroke(u, v, 0.22f, 0.4f, 0.65f, -0.4f, 0.1f);
  };
  ok &= save(dir, "jm_1.jpg", shape(64, kWhite, kRed, [&](float u, float v) { return arrow(u, v, true); }));
  ok &= save(dir, "jm_2.jpg", shape(64, kWhite, kBlue, [&](float u, float v) { return arrow(u, v, false); }));
  ok &= save(dir, "jm_3.jpg", shape(64, kWhite, kRed, [&](float u, float v) { return zigzag(u, v, true); }));
  ok &= save(dir, "jm_4.jpg", shape(64, kWhite, kBlue, [&](float u, float v) { return zigzag(u, v, false); }));
  // Name plates: a plain ring; the letters on a ring of the plate's colour.
  auto plate = [&](const char* name, TPicRgb colour, bool (*letter)(float, float)) {
    ok &= save(dir, name, shape(64, kWhite, colour, [letter](float u, float v) {
                 return ring(u, v, 0.98f, 0.88f) || (letter != nullptr && letter(u * 1.15f, v * 1.15f));
               }));
  };
  plate("pl_1.jpg", kGold, nullptr);
  plate("pl_2.jpg", kGreen, exclamation);
  plate("pl_3.jpg", kBlue, letterR);
  plate("pl_4.jpg", kRed, letterK);
  plate("pl_5.jpg", kInk, letterS);
  plate("pl_6.jpg", kBlue, letterW);
  plate("pl_7.jpg", kGreen, letterG);
  plate("pl_8.jpg", kRed, letterB);
  plate("pl_s5.jpg", kBlue, letterB);
  plate("pl_s6.jpg", kRed, letterD);
  plate("pl_s7.jpg", kInk, letterF);
  plate("pl_s8.jpg", kGreen, [](float u, float v) { return pair(u, v, letterB, letterD); });
  return ok ? 0 : 1;
}
