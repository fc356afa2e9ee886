// Draws the chip pictures of the chip games into each texture level folder of data/bilder:
// "chips.jpg" (five chip faces, then the three marker pieces: dealer, small and big blind,
// one square row each, lettered "D", "SB" and "BB"), its variant "chips_.jpg" (the same chips
// with a second edge pattern), the rims "chipk.jpg" (one row a type), and the Euro set
// "_echips.jpg", "_echipk.jpg" (coins).
//   make_chip_pictures <bilder folder> <DejaVu font folder>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/glyph_painter.h"
#include "tools/picture_writer.h"

namespace {

constexpr float pi = 3.14159265f;
constexpr int faceRows = 8;

constexpr TPicRgb chipColours[5] = {{236, 232, 222}, {196, 36, 36}, {40, 140, 70}, {36, 70, 180}, {30, 30, 34}};
constexpr TPicRgb spotColours[5] = {{40, 90, 200}, {245, 245, 240}, {245, 245, 240}, {245, 245, 240}, {220, 180, 60}};
constexpr TPicRgb coinColours[5] = {{176, 98, 58}, {186, 106, 62}, {214, 178, 76}, {222, 186, 82}, {200, 200, 196}};
constexpr TPicRgb markerColours[3] = {{246, 246, 240}, {70, 120, 220}, {236, 200, 60}};
constexpr TPicRgb ink{22, 20, 18};

// Paints a disc row: `inside(u, v)` answers a colour and whether it covers, u, v in -1..1.
template <typename Paint>
void paintRow(TPicImage& img, int32_t row, Paint paint) {
  const int32_t s = img.width;
  for (int32_t y = 0; y < s; ++y)
    for (int32_t x = 0; x < s; ++x) {
      const float u = (x + 0.5f) / s * 2 - 1, v = (y + 0.5f) / s * 2 - 1;
      img.set(x, row * s + y, paint(u, v));
    }
}

TPicRgb chipFace(int type, bool variant, float u, float v) {
  const float r = std::sqrt(u * u + v * v), a = std::atan2(v, u);
  const TPicRgb base = chipColours[type], spot = spotColours[type];
  const int spots = variant ? 6 : 8;
  if (r > 0.78f) {
    const float k = std::fmod((a + pi) / (2 * pi) * spots + 0.25f, 1.0f);
    return k < 0.5f ? spot : base;
  }
  if (r > 0.72f) return mixColour(base, {255, 255, 255}, 0.5f);
  if (r > 0.52f) return variant ? mixColour(base, spot, 0.25f) : base;
  if (r > 0.48f) return spot;
  return mixColour(base, {255, 255, 255}, 0.15f + 0.1f * (1 - r));
}

TPicRgb coinFace(int type, float u, float v) {
  const float r = std::sqrt(u * u + v * v);
  TPicRgb base = coinColours[type];
  if (type == 4 && r < 0.62f) base = coinColours[2];  // the two-coloured largest coin
  if (r > 0.86f) return mixColour(base, ink, 0.25f);
  const float star = std::fmod((std::atan2(v, u) + pi) / (2 * pi) * 12, 1.0f);
  if (r > 0.7f && r < 0.78f && star < 0.3f) return mixColour(base, {255, 250, 220}, 0.4f);
  return mixColour(base, {255, 255, 255}, 0.2f * (1 - r));
}

// A marker piece: its colour with a darker ring at the edge.
TPicRgb markerFace(int kind, float u, float v) {
  const float r = std::sqrt(u * u + v * v);
  const TPicRgb base = markerColours[kind];
  if (r > 0.9f) return mixColour(base, ink, 0.4f);
  if (r > 0.82f) return mixColour(base, ink, 0.15f);
  return base;
}

// The marker's letters, large and centred, so that the dealer's button and the two blinds
// read apart from each other and from the chips.
constexpr const char32_t* markerLetters[3] = {U"D", U"BB", U"SB"};
constexpr TPicRgb letterColours[3] = {ink, {250, 250, 246}, ink};  // white on the blue big blind

bool letterMarkers(TPicImage& img, int32_t size, FT_Library lib, const std::string& font) {
  GlyphPainter painter(lib);
  for (int k = 0; k < 3; ++k) {
    const std::u32string text = markerLetters[k];
    if (!painter.open(font, text.size() == 1 ? size * 11 / 20 : size * 2 / 5)) return false;
    const int32_t w = painter.width(text);
    // Capitals stand about 0.73 of the pixel size above the baseline.
    const int32_t capital = (text.size() == 1 ? size * 11 / 20 : size * 2 / 5) * 73 / 100;
    const int32_t baseline = (5 + k) * size + (size + capital) / 2;
    painter.draw(img, text, (size - w) / 2, baseline, letterColours[k], letterColours[k]);
  }
  return true;
}

TPicImage faces(int32_t size, bool coins, bool variant) {
  TPicImage img(size, size * faceRows);
  for (int t = 0; t < 5; ++t)
    paintRow(img, t, [&](float u, float v) { return coins ? coinFace(t, u, v) : chipFace(t, variant, u, v); });
  for (int k = 0; k < 3; ++k) paintRow(img, 5 + k, [&](float u, float v) { return markerFace(k, u, v); });
  return img;
}

// The rims: a band a type, the edge spots of the chip (or the coin's ridges) across it.
TPicImage rims(int32_t size, bool coins) {
  TPicImage img(size, size * faceRows);
  for (int row = 0; row < faceRows; ++row)
    for (int32_t y = 0; y < size; ++y)
      for (int32_t x = 0; x < size; ++x) {
        TPicRgb c;
        if (row >= 5) {
          c = mixColour(markerColours[row - 5], ink, 0.2f);
        } else if (coins) {
          c = mixColour(coinColours[row], ink, (x % 4 < 2) ? 0.1f : 0.3f);
        } else {
          const bool spot = (x * 8 / size) % 2 == 0 && y > size / 5 && y < size * 4 / 5;
          c = spot ? spotColours[row] : chipColours[row];
        }
        img.set(x, row * size + y, c);
      }
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_chip_pictures <bilder folder> <DejaVu font folder>\n");
    return 2;
  }
  const std::string bilder = argv[1];
  const std::string font = std::string(argv[2]) + "/DejaVuSans-Bold.ttf";
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    std::fprintf(stderr, "make_chip_pictures: FreeType does not start\n");
    return 1;
  }
  bool ok = true, lettered = true;
  for (int level = 1; level <= 3 && ok && lettered; ++level) {
    const std::string dir = bilder + "/" + std::to_string(level);
    std::filesystem::create_directories(dir);
    const int32_t size = 32 << level;
    TPicImage chips = faces(size, false, false), variant = faces(size, false, true), coins = faces(size, true, false);
    for (TPicImage* img : {&chips, &variant, &coins}) lettered = lettered && letterMarkers(*img, size, lib, font);
    ok = ok && writeJpeg(dir + "/chips.jpg", chips);
    ok = ok && writeJpeg(dir + "/chips_.jpg", variant);
    ok = ok && writeJpeg(dir + "/chipk.jpg", rims(size, false));
    ok = ok && writeJpeg(dir + "/_echips.jpg", coins);
    ok = ok && writeJpeg(dir + "/_echipk.jpg", rims(size, true));
  }
  FT_Done_FreeType(lib);
  if (!lettered) std::fprintf(stderr, "make_chip_pictures: cannot open %s\n", font.c_str());
  if (!ok) std::fprintf(stderr, "make_chip_pictures: cannot write into %s\n", bilder.c_str());
  return ok && lettered ? 0 : 1;
}
