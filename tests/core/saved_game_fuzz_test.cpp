// Saved games read from damaged files: the main image cut at many lengths, random bytes and
// single bit flips, and the table overlay's record likewise. Every file is loaded or
// refused, never a crash or a read out of bounds; a refusal leaves the running game as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/saved_game.h"
#include "engine/dialogs.h"
#include "platform/paths.h"
#include "core/program_state.h"
#include "tests/core/driver_fixture.h"

namespace {

class SavedGameFuzz : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    cg.gameId = gidSkat;
    cg.seatCount = 3;
    playerCount = 3;
    base = programPath("\\save\\fuzz");
    ASSERT_FALSE(cg.saveGame(base, "fuzz", true));
    image = readAll(base + ".ska");
    panel = readAll(base + "._ska");
  }
  static std::vector<uint8_t> readAll(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  static void writeAll(const std::string& name, const std::vector<uint8_t>& b) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  }
  // Loads the main file; when it is refused, the game it found must be untouched.
  void loadChecked(const std::vector<uint8_t>& bytes, const char* what, size_t n) {
    writeAll(base + ".ska", bytes);
    cg.gameId = gidSkat;
    cg.gs.gamesPlayed = 4711;
    if (!cg.loadGame(base)) {
      EXPECT_EQ(cg.gs.gamesPlayed, 4711) << what << " " << n;
      EXPECT_EQ(cg.gameId, gidSkat) << what << " " << n;
    }
  }

  std::string base;
  std::vector<uint8_t> image, panel;
};

TEST_F(SavedGameFuzz, MainImageTruncatedRandomAndFlipped) {
  ASSERT_EQ(image.size(), gameImageSize());
  // Every length near both ends, a stride through the middle.
  for (size_t n = 0; n < image.size(); n += (n < 32 || n + 32 > image.size()) ? 1 : 4999)
    loadChecked(std::vector<uint8_t>(image.begin(), image.begin() + std::ptrdiff_t(n)), "cut at", n);
  std::mt19937 gen(46);
  for (int k = 0; k < 10; k++) {
    std::vector<uint8_t> bytes(k % 2 ? image.size() : size_t(gen() % image.size()));
    for (uint8_t& b : bytes) b = uint8_t(gen());
    loadChecked(bytes, "random", size_t(k));
  }
  for (int k = 0; k < 60; k++) {
    std::vector<uint8_t> bytes = image;
    const size_t at = gen() % bytes.size();
    bytes[at] ^= uint8_t(1u << (gen() % 8));
    loadChecked(bytes, "flip at", at);
  }
}

TEST_F(SavedGameFuzz, PanelRecordTruncatedRandomAndFlipped) {
  ASSERT_FALSE(panel.empty());
  std::mt19937 gen(4646);
  auto load = [&](const std::vector<uint8_t>& bytes) {
    writeAll(base + ".ska", image);
    writeAll(base + "._ska", bytes);
    cg.loadGame(base);  // the record is optional: loaded or left, never a crash
  };
  for (size_t n = 0; n < panel.size(); n += n < 32 ? 1 : 997)
    load(std::vector<uint8_t>(panel.begin(), panel.begin() + std::ptrdiff_t(n)));
  for (int k = 0; k < 10; k++) {
    std::vector<uint8_t> bytes(panel.size());
    for (uint8_t& b : bytes) b = uint8_t(gen());
    load(bytes);
  }
  for (int k = 0; k < 60; k++) {
    std::vector<uint8_t> bytes = panel;
    bytes[gen() % bytes.size()] ^= uint8_t(1u << (gen() % 8));
    load(bytes);
  }
}

}  // namespace
