// Pictures decoded ahead on the loader thread: the same pixels as the constructor's, each taken
// once, and anything the constructor would report, repair or see changed left to it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/decode_ahead.h"
#include "engine/textures.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/picture_fixtures.h"

using namespace picfix;

namespace {
// At (0, 0) the third channel is 1. It rises by 30 a column and 100 a row and wraps at 256, so (3,
// 2) gives 291, stored as 35. The twelve pixels of a 4 x 3 picture still all differ, which makes a
// shifted or flipped companion visible.
Rgb companionAt(int32_t x, int32_t y) { return {7, 9, uint8_t(30 * x + 100 * y + 1)}; }

class DecodeAheadTest : public EngineTest {
 protected:
  void TearDown() override {
    // Dropped ahead of the base teardown, so the loader is stopped and nothing decoded in one test
    // is left to be taken in the next.
    dropDecodedAhead();
    EngineTest::TearDown();
  }
  // Hands back the full path as one string, the same form that is later given to decodeAhead and
  // takeDecodedAhead.
  std::string put(const std::string& name, const std::vector<uint8_t>& bytes) const {
    writeBytes((folder_ / name).string(), bytes);
    return (folder_ / name).string();
  }
};
}  // namespace

TEST_F(DecodeAheadTest, TheLoaderGivesTheConstructorsPixelsOnce) {
  struct Case {
    const char* what;
    std::string file;
    bool alpha;
  };
  const std::string jpeg = (folder_ / "photo.jpg").string();
  std::filesystem::copy_file(fixturePath("colour.jpg"), jpeg);
  // The companion has the picture's name with an "a" before the extension. No call below names it,
  // so it must be on disk before decodeAhead starts.
  put("cardsa.bmp", makeBmp({.width = 4, .height = 3, .pixel = companionAt}));
  const Case cases[] = {
      {"a plain picture", put("plain.bmp", makeBmp({.width = 3, .height = 2})), false},
      {"a picture with its alpha companion", put("cards.bmp", makeBmp({.width = 4, .height = 3})), true},
      {"a JPEG picture", jpeg, false},
  };
  std::vector<std::string> files;
  for (const Case& c : cases) files.push_back(c.file);
  // The wait makes the result certain: without it a take could come before the loader reached the
  // file and be refused.
  decodeAhead(files);
  waitDecodedAhead();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TTexture ahead;
    ASSERT_TRUE(takeDecodedAhead(c.file, c.alpha, "", ahead));
    const TTexture direct(0, c.file, c.alpha, "");
    EXPECT_EQ(ahead.width, direct.width);
    EXPECT_EQ(ahead.height, direct.height);
    EXPECT_EQ(ahead.rgb, direct.rgb);
    EXPECT_EQ(ahead.rgba, direct.rgba);
    // Two empty textures would pass the comparisons above, so the picture must also have a size.
    EXPECT_GT(ahead.width, 0);
    TTexture again;
    EXPECT_FALSE(takeDecodedAhead(c.file, c.alpha, "", again)) << "taken a second time";
  }
}

TEST_F(DecodeAheadTest, WhatTheConstructorMustSeeToItselfIsNotTaken) {
  const std::string plain = put("plain.bmp", makeBmp({}));
  const std::string changed = put("changed.bmp", makeBmp({}));
  const std::string broken = put("broken.bmp", {'B', 'M', 1, 2, 3});
  // A companion whose header the constructor repairs: the loader must not write it.
  const std::vector<uint8_t> oldCompanion = makeBmp({.fileSizeField = 0x38, .pixel = companionAt});
  const std::string repaired = put("repaired.bmp", makeBmp({}));
  const std::string companion = put("repaireda.bmp", oldCompanion);
  decodeAhead({plain, changed, broken, repaired});
  waitDecodedAhead();
  // Rewritten after the wait, so what the loader holds comes from the earlier bytes and no longer
  // matches the file.
  put("changed.bmp", makeBmp({.width = 5}));
  struct Case {
    const char* what;
    std::string file;
    bool alpha;
    std::string alphaFile;
  };
  const Case cases[] = {
      {"not on the list", put("other.bmp", makeBmp({})), false, ""},
      {"asked with another alpha choice", plain, true, ""},
      {"asked with an alpha file", plain, false, companion},
      {"written over after its decode", changed, false, ""},
      {"not decodable", broken, false, ""},
      {"its companion's header needs the repair", repaired, true, ""},
  };
  for (const Case& c : cases) {
    TTexture t;
    EXPECT_FALSE(takeDecodedAhead(c.file, c.alpha, c.alphaFile, t)) << c.what;
  }
  EXPECT_EQ(readBytes(companion), oldCompanion) << "the loader wrote to a file";
}

TEST_F(DecodeAheadTest, AFileTheLoaderHasNotReachedIsLeftToTheCaller) {
  std::vector<std::string> files;
  for (int i = 0; i < 40; i++) files.push_back(put("p" + std::to_string(i) + ".bmp", makeBmp({.width = 64, .height = 64})));
  // No wait follows, so how far the loader has come at each take is a matter of timing, and the
  // loop accepts either answer to the first take.
  decodeAhead(files);
  // Asked from the end of the list: taken when the loader got there, else left at once; either
  // way never twice, and dropping the rest stops the loader.
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    TTexture t;
    if (takeDecodedAhead(*it, false, "", t)) {
      EXPECT_EQ(t.width, 64);
    }
    // False on both paths: a picture handed over is gone, and one refused is not decoded later for
    // the same caller.
    EXPECT_FALSE(takeDecodedAhead(*it, false, "", t));
  }
  dropDecodedAhead();
  TTexture t;
  EXPECT_FALSE(takeDecodedAhead(files.front(), false, "", t));
}
