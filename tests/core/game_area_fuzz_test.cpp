// Every game's saved area under damage: a game played by the computer on every seat is saved
// at a seeded moment, then its area's bytes in the image are changed (single bytes set to 0,
// 0xFF or a random value, and random changes of several bytes). Each image is refused, and
// the running game stays as it was, or it loads and plays on for 300 frames without an alert
// (any alert fails a test) and, in the sanitizer build, without a report.
// SKAT_AREA_FUZZ_SCALE sets how many moments of each game are taken, each with 90 changes
// (the long run sets it); without it one moment with 32 changes. SKAT_AREA_FUZZ_FULL=N makes
// each moment's changes exhaustive: every byte of the area set to 0, to 0xFF and to a random
// value, one at a time, then N random changes of several bytes (hours for N = 100000: run
// it by hand, not in CI, spread with SKAT_AREA_FUZZ_PART).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "core/game_names.h"
#include "core/record_io.h"
#include "core/saved_game.h"
#include "engine/error_log.h"
#include "engine/texts.h"
#include "games/skat/skat_options.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "table/animation.h"
#include "core/program_state.h"
#include "tests/support/headless_skat.h"

namespace {

namespace fs = std::filesystem;

struct TFuzzGame {
  TGameId id;
  int32_t seats;
  const char* name;
};

const TFuzzGame fuzzGames[] = {
    {gidMauMau, 4, "MauMau"},       {gidSkat, 3, "Skat"},           {gidSchwimmen, 4, "Schwimmen"},
    {gidRomme, 4, "Romme"},         {gidCanasta, 4, "Canasta"},     {gidDoppelkopf, 4, "Doppelkopf"},
    {gidSchafkopf, 4, "Schafkopf"}, {gidSchnapsen, 2, "Schnapsen"}, {gidPoker, 4, "Poker"},
    {gidJass, 4, "Jass"},           {gidHearts, 4, "Hearts"},       {gidWar, 2, "War"},
    {gidGoFish, 4, "GoFish"},       {gidOldMaid, 4, "OldMaid"},     {gidBlackjack, 4, "Blackjack"},
};

// The first byte of the game's record in the block: changing it shows where the area starts
// in the image.
uint8_t* areaStart(TGameId id, TGameState& gs) {
  switch (id) {
    case gidMauMau: return gs.maumau.bytes;
    case gidSkat: return gs.skat.bytes;
    case gidSchwimmen: return gs.schwimmen.bytes;
    case gidRomme: return gs.romme.bytes;
    case gidCanasta: return gs.can.bytes;
    case gidDoppelkopf: return gs.doppelkopf.bytes;
    case gidSchafkopf: return gs.schafkopf.bytes;
    case gidSchnapsen: return gs.schnapsen.bytes;
    case gidPoker: return gs.poker.bytes;
    case gidJass: return gs.jass.bytes;
    case gidHearts: return gs.hearts.bytes;
    case gidWar: return gs.war.bytes;
    case gidGoFish: return gs.goFish.bytes;
    case gidOldMaid: return gs.oldMaid.bytes;
    case gidBlackjack: return gs.blackjack.bytes;
    default: return nullptr;
  }
}

// Moments of each game; 0 for the quick run, one moment with fewer changes.
int fuzzScale() {
  const char* s = std::getenv("SKAT_AREA_FUZZ_SCALE");
  return s && std::atoi(s) > 0 ? std::atoi(s) : 0;
}

// Random changes of several bytes after the exhaustive single-byte changes; 0 when the run
// is not exhaustive.
int fullFuzzChanges() {
  const char* s = std::getenv("SKAT_AREA_FUZZ_FULL");
  return s && std::atoi(s) > 0 ? std::atoi(s) : 0;
}

// SKAT_AREA_FUZZ_PART=k/n: this process takes the changes whose number leaves k when divided
// by n, so the exhaustive run can be spread over n processes; the changes are the same as in
// one process.
struct TFuzzPart {
  int k = 0, n = 1;
};
TFuzzPart fuzzPart() {
  TFuzzPart p;
  const char* s = std::getenv("SKAT_AREA_FUZZ_PART");
  if (!s || std::sscanf(s, "%d/%d", &p.k, &p.n) != 2 || p.n < 1 || p.k < 0 || p.k >= p.n) return {};
  return p;
}

class GameAreaFuzz : public ::testing::TestWithParam<TFuzzGame> {
 protected:
  void SetUp() override {
    savedFolder = programFolder();
    char pattern[] = "/tmp/area_fuzz_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    fs::create_directories(folder + "/data/settings");
    fs::create_directories(folder + "/save");
    setProgramFolder(SKAT_SOURCE_DIR);
    resetTextTables();
    loadFragments();
    setProgramFolder(folder);
    setErrorLogFile(folder + "/errors.txt");
  }
  void TearDown() override {
    vtl.autoPlay = false;
    randomReleaseSeed();
    resetHeadlessSkat(1, skatDefaultOptions);
    resetErrorLog();
    resetTextTables();
    setProgramFolder(savedFolder);
    fs::remove_all(folder);
  }

  // One frame with the computer on every seat, seat 1 included.
  static void frame() {
    cg.seatRecords[1].kind = seatKindComputer;
    headlessFrame();
    advanceFakeTick(50);
  }
  static void play(int frames) {
    for (int f = 0; f < frames && cg.gs.phase != 5; f++) frame();
  }

  static void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  void fuzzMoment(const TFuzzGame& game, uint32_t seed);

  std::string savedFolder, folder;
  // Changed images refused and loaded over every moment: a moment whose area is mostly
  // free to hold any value may refuse none of its changes.
  int refused = 0, loaded = 0;
};

// One moment of the game, seeded, and the changes of its save.
void GameAreaFuzz::fuzzMoment(const TFuzzGame& game, uint32_t seed) {
  std::mt19937 mutations(5100 + seed);  // the loaded games draw from the program's generator
  auto below = [&mutations](size_t n) { return size_t(mutations() % uint32_t(n)); };

  // The game's length in frames, then the same game again to a moment within it. A game
  // replayed may take another course (what earlier games left behind): a moment it passed
  // before its end is taken, at half the frames each time.
  int frames = 0;
  for (int run = 0; run < 8; run++) {
    resetHeadlessSkat(1, skatDefaultOptions);
    tableLandsAtOnce = true;
    vtl.autoPlay = true;
    playerCount = game.seats;
    cg.seatCount = game.seats;
    // Both: the draws before the game's start reseeds take the first, and that reseeding
    // takes the fixed one instead of the clock, so every run of a moment plays alike.
    randomSeed(seed);
    randomFixSeed(seed);
    cg.startGame(game.id, 0);
    if (run == 0) {
      for (; frames < 20000 && cg.gs.phase != 5; frames++) frame();
      ASSERT_GT(frames, 2);
      frames = 1 + int(below(size_t(frames - 2)));
      continue;
    }
    play(frames);
    if (cg.gs.phase != 5) break;
    frames = std::max(1, frames / 2);
  }
  ASSERT_NE(cg.gs.phase, 5) << "the moment lies within the game";

  const std::string base = folder + "/save/fuzz";
  ASSERT_FALSE(cg.saveGame(base, "Fuzz", true));
  const std::string savedCode = gameCodes[cg.gameId].substr(0, 3);
  ASSERT_TRUE(fs::exists(base + "." + savedCode));
  const std::vector<uint8_t> good = buildGameImage();
  ASSERT_EQ(checkGameImage(good), "") << "a save the game wrote itself passes";

  // The area's place: where a change of its first byte shows, its length by writing it alone.
  uint8_t* first = areaStart(cg.gameId, cg.gs);
  ASSERT_NE(first, nullptr);
  *first ^= 0x5A;
  const std::vector<uint8_t> marked = buildGameImage();
  *first ^= 0x5A;
  size_t start = 0;
  while (start < good.size() && marked[start] == good[start]) start++;
  ASSERT_LT(start, good.size()) << "the area's first byte is in the image";
  ByteWriter w;
  TRecordIo io(w);
  registeredGameCallbacks(cg.gameId)->areaImageIo(io, cg.gs);
  const size_t length = std::min(w.size(), good.size() - start);

  const bool quick = fuzzScale() == 0, full = fullFuzzChanges() > 0;
  const int singles = full ? 3 * int(length) : quick ? 24 : 60;
  const int multiples = full ? fullFuzzChanges() : quick ? 8 : 30;
  if (full) std::printf("%s: area of %zu bytes, %d changes\n", game.name, length, singles + multiples), std::fflush(stdout);
  const TFuzzPart part = fuzzPart();
  // The running game's image, built again only after a change loaded and played on: a refused
  // change must leave it as it was, and rebuilding it for every change doubled the run's time.
  std::vector<uint8_t> running = buildGameImage();
  for (int n = 0; n < singles + multiples; n++) {
    SCOPED_TRACE("change " + std::to_string(n) + " of moment " + std::to_string(seed));
    std::vector<uint8_t> bad = good;
    if (n < singles) {
      const size_t at = full ? size_t(n / 3) : below(length);
      bad[start + at] = n % 3 == 0 ? 0 : n % 3 == 1 ? 0xFF : uint8_t(below(256));
    } else {
      for (size_t k = 0, m = 2 + below(15); k < m; k++) bad[start + below(length)] = uint8_t(below(256));
    }
    if (n % part.n != part.k) continue;  // drawn all the same, so every part meets the same changes
    // Named by the game's code now: a resumed poker game names its row after its variant.
    writeFile(base + "." + gameCodes[cg.gameId].substr(0, 3), bad);
    // The exhaustive run asks the loader alone (one decode a change); the others ask the
    // check first, so a refusal must agree with it.
    const std::string damage = full ? std::string() : checkGameImage(bad);
    if (!damage.empty() || (full && !cg.loadGame(base))) {
      if (!full) {
        EXPECT_FALSE(cg.loadGame(base)) << damage;
      }
      EXPECT_TRUE(buildGameImage() == running) << "refused for " << damage << ": the running game stays";
      refused++;
      continue;
    }
    if (!full) {
      ASSERT_TRUE(cg.loadGame(base)) << "a checked image loads, change " << n;
    }
    loaded++;
    cg.resumeGame();
    play(300);
    if (HasFailure()) break;
    running = buildGameImage();
  }

  // The computer player's file beside the save, where the game writes one: cut, or bytes
  // changed, with the sound main image.
  if (!fs::exists(base + ".x" + savedCode)) return;
  const std::string aiFile = base + ".x" + gameCodes[cg.gameId].substr(0, 3);
  if (aiFile != base + ".x" + savedCode) fs::copy_file(base + ".x" + savedCode, aiFile, fs::copy_options::overwrite_existing);
  writeFile(base + "." + gameCodes[cg.gameId].substr(0, 3), good);
  std::ifstream in(aiFile, std::ios::binary);
  const std::vector<uint8_t> goodAi((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(goodAi.empty());
  int aiRefused = 0;
  for (int n = 0; n < (quick ? 10 : 30); n++) {
    std::vector<uint8_t> bad = goodAi;
    if (n % 5 == 0) {
      bad.resize(below(bad.size()));
    } else {
      for (size_t k = 0, m = 1 + below(4); k < m; k++) bad[below(bad.size())] = uint8_t(below(256));
    }
    writeFile(aiFile, bad);
    const std::vector<uint8_t> running = buildGameImage();
    if (!cg.loadGame(base)) {
      EXPECT_TRUE(buildGameImage() == running) << "a refused computer player's file keeps the running game";
      aiRefused++;
      continue;
    }
    cg.resumeGame();
    play(300);
    if (HasFailure()) break;
  }
  EXPECT_GT(aiRefused, 0);
}

TEST_P(GameAreaFuzz, DamagedAreasAreRefusedOrPlayOn) {
  const TFuzzGame game = GetParam();
  for (int round = 0, rounds = std::max(1, fuzzScale()); round < rounds && !HasFailure(); round++) {
    SCOPED_TRACE("moment " + std::to_string(51 + game.id + 1000 * round));
    fuzzMoment(game, uint32_t(51 + game.id + 1000 * round));
  }
  if (fullFuzzChanges() > 0) std::printf("%s: %d changes refused, %d loaded and played on\n", game.name, refused, loaded);
  // The quick run's 32 changes may all fall on values a game takes freely (Blackjack's area
  // is mostly its hands); the longer runs meet checked fields in every game.
  if (fuzzScale() > 0 || fullFuzzChanges() > 0) {
    EXPECT_GT(refused, 0);
  }
  EXPECT_GT(loaded, 0) << "changes the game tolerates still load";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameAreaFuzz, ::testing::ValuesIn(fuzzGames),
                         [](const ::testing::TestParamInfo<TFuzzGame>& info) { return std::string(info.param.name); });

}  // namespace
