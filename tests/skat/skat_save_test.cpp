// A Skat game saved in the middle of a trick and loaded again resumes the same game: the
// same answers from there on give the same cards, the same value and the same list row.
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/game_list.h"
#include "core/record_io.h"
#include "core/saved_game.h"
#include "games/skat/skat_area_image.h"
#include "games/skat/skat_state.h"
#include "platform/random.h"
#include "table/stack_sync.h"
#include "tests/skat/skat_play_fixture.h"
#include "tests/support/cards.h"

namespace {

class SkatSaveTest : public SkatPlayFixture {
 protected:
  // Mittelhand plays a Grand with the Skat, presses the first two cards, the others pass;
  // every card is the first legal one.
  static void answer() {
    int kind = cg.gs.bl.decisionKind;
    int seat = cg.gs.akspieler;
    switch (kind) {
      case 48: return cg.submitAction(2, 0, seat == 2 ? 41 : 43);
      case 49: return cg.submitAction(2, 0, 43);
      case 50: return cg.submitAction(2, 0, 51);
      case 53: return cg.submitAction(2, 0, 53);
      case 55: return cg.submitAction(2, 0, 11);
      case 54:
      case 58:
        syncHandFromSlots(sp[seat]);
        for (int i = 1; i <= stackUsed(sp[seat]); i++)
          if (skatIsLegalCard(sp[seat].slots[i].card)) return cg.submitAction(0, 0, i);
        return;
      default: return cg.submitAction(2, 0, cg.gs.bl.optionValues[1]);
    }
  }

  // Frames until the seat to act is asked for the second card of the fourth trick.
  bool playToTheMiddleOfATrick() {
    for (int f = 0; f < 20000; f++) {
      bool quiet = cg.gs.awaitingAction == 2 && pendingMoveCount == 0 && cg.gs.pendingMove == 0;
      if (quiet && cg.gs.phase == 4 && handUsed(playedCards) == 9 && handUsed(trickCards) == 1) return true;
      if (cg.gs.awaitingAction == 2) answer();
      frame();
    }
    return false;
  }

  struct TOutcome {
    std::string played;
    int32_t value = 0;
    int32_t declarer = 0;
    int32_t row[4] = {};
  };

  TOutcome finish() {
    randomSeed(777);  // the hidden hands' played slots and the remarks draw from here on
    EXPECT_TRUE(playGame(answer));
    TOutcome o;
    o.played = handText(playedCards);
    o.value = skatGameArea().game.gameValue;
    o.declarer = skatGameArea().game.declarer;
    for (int s = 1; s <= 3; s++) o.row[s] = gameListValue(cg.gs.gamesPlayed, s);
    return o;
  }
};

TEST_F(SkatSaveTest, LoadedInTheMiddleOfATrickTheGameEndsTheSame) {
  skatGameArea().options.firstDealer = 3;
  skatGameArea().options.kontra = 0;
  screenMode = 1;
  cg.startGame(gidSkat, 0);
  allSeatsAnsweredByTheTest();
  ASSERT_TRUE(playToTheMiddleOfATrick());
  std::string base = folder + "/save/skat";
  ASSERT_FALSE(cg.saveGame(base, "Test", true)) << "saving failed";
  std::string trickBefore = handText(trickCards);
  TOutcome first = finish();
  ASSERT_EQ(cg.gs.phase, 5);

  ASSERT_TRUE(cg.loadGame(base));
  cg.resumeGame();
  screenMode = 1;
  EXPECT_EQ(handText(trickCards), trickBefore);
  EXPECT_EQ(cg.gs.phase, 4);
  EXPECT_EQ(cg.gs.awaitingAction, 2);
  TOutcome second = finish();
  EXPECT_EQ(second.played, first.played);
  EXPECT_EQ(second.value, first.value);
  EXPECT_EQ(second.declarer, first.declarer);
  for (int s = 1; s <= 3; s++) EXPECT_EQ(second.row[s], first.row[s]) << "seat " << s;
  EXPECT_EQ(handUsed(playedCards), 30);
}

// A damaged Skat save is refused before anything of it is used: the fields that once led to
// reads outside the game's tables (a game type of 43, a declarer of 170, a trick leader of
// 144) and the card lists, each set in the saved image; the running game stays as it was.
TEST_F(SkatSaveTest, DamagedSkatFieldsAreRefusedAndTheRunningGameStays) {
  skatGameArea().options.firstDealer = 3;
  cg.startGame(gidSkat, 0);
  allSeatsAnsweredByTheTest();
  ASSERT_TRUE(playToTheMiddleOfATrick());
  std::string base = folder + "/save/skat";
  ASSERT_FALSE(cg.saveGame(base, "Test", true));
  ASSERT_EQ(checkGameImage(buildGameImage()), "");

  struct Case {
    const char* what;
    void (*spoil)(TSkatArea& a);
  };
  const Case cases[] = {
      {"game type 43", [](TSkatArea& a) { a.game.gameType = 43; }},
      {"bid record's game type 43", [](TSkatArea& a) { a.bid.gameType = 43; }},
      {"declarer 170", [](TSkatArea& a) { a.game.declarer = 170; }},
      {"bid record's declarer 170", [](TSkatArea& a) { a.bid.declarer = 170; }},
      {"trick leader 144", [](TSkatArea& a) { a.trickLeader = 144; }},
      {"lead seat 144", [](TSkatArea& a) { a.bid.leadSeat = 144; }},
      {"level 9", [](TSkatArea& a) { a.game.level = 9; }},
      {"bid index past the list", [](TSkatArea& a) { a.skatBidIndex = 101; }},
      {"card points 121", [](TSkatArea& a) { a.game.declarerPoints = 121; }},
      {"trick card of rank 9", [](TSkatArea&) { trickCards.k[1].t = 9; }},
      {"a card twice among the played", [](TSkatArea&) { playedCards.k[2] = playedCards.k[1]; }},
      {"four cards in a trick", [](TSkatArea&) { trickCards.anz = 4; }},
  };
  const TSkatArea kept = skatGameArea();
  const THand keptTrick = trickCards, keptPlayed = playedCards;
  for (const Case& c : cases) {
    c.spoil(skatGameArea());
    cg.saveGame(base, "Test", true);
    skatGameArea() = kept;
    skatAttachArea(skatGameArea());
    trickCards = keptTrick, playedCards = keptPlayed;
    EXPECT_FALSE(cg.loadGame(base)) << c.what;
    EXPECT_EQ(skatGameArea().game.gameType, kept.game.gameType) << c.what << ": the running game stays";
    EXPECT_EQ(handText(trickCards), handText(keptTrick)) << c.what;
  }
  ASSERT_FALSE(cg.saveGame(base, "Test", true));
  EXPECT_TRUE(cg.loadGame(base)) << "the sound save loads";
}

// A short seeded sweep over the Skat area of a save in the middle of a trick: single bytes
// set to 0, 0xFF or a random value, and random multi-byte changes. Each image is refused or
// loads and plays on (the sanitizer build reports any read outside the game's tables).
TEST_F(SkatSaveTest, MutatedSkatAreasAreRefusedOrPlayOn) {
  skatGameArea().options.firstDealer = 3;
  cg.startGame(gidSkat, 0);
  allSeatsAnsweredByTheTest();
  ASSERT_TRUE(playToTheMiddleOfATrick());
  const std::vector<uint8_t> good = buildGameImage();
  // The area's bytes: found by a marker in the dealer seat, its length by writing it alone.
  const int32_t dealer = skatGameArea().skatDealerSeat;
  skatGameArea().skatDealerSeat = 0x5A6B7C01;
  std::vector<uint8_t> marked = buildGameImage();
  skatGameArea().skatDealerSeat = dealer;
  size_t start = 0;
  while (start < good.size() && marked[start] == good[start]) start++;
  ByteWriter w;
  TRecordIo io(w);
  skatAreaImageIo(io, cg.gs);
  const size_t length = w.size();
  ASSERT_LT(start + length, good.size());

  std::string base = folder + "/save/skat";
  std::filesystem::create_directories(folder + "/save");
  // The mutations draw from a generator of their own: a loaded game takes the program's
  // generator back to the state it was saved with.
  std::mt19937 mutations(51);
  auto below = [&mutations](int32_t n) { return int32_t(mutations() % uint32_t(n)); };
  int loaded = 0, refused = 0;
  for (int n = 0; n < 120; n++) {
    std::vector<uint8_t> bad = good;
    if (n < 60) {
      size_t at = start + size_t(below(int32_t(length)));
      bad[at] = n % 3 == 0 ? 0 : n % 3 == 1 ? 0xFF : uint8_t(below(256));
    } else {
      for (int k = 0; k < 1 + below(8); k++) bad[start + size_t(below(int32_t(length)))] = uint8_t(below(256));
    }
    std::ofstream(base + ".ska", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bad.data()), std::streamsize(bad.size()));
    if (!checkGameImage(bad).empty()) {
      EXPECT_FALSE(cg.loadGame(base));
      refused++;
      continue;
    }
    ASSERT_TRUE(cg.loadGame(base)) << "a checked image loads";
    loaded++;
    cg.resumeGame();
    for (int f = 0; f < 300 && cg.gs.phase != 5; f++) {
      if (cg.gs.awaitingAction == 2) answer();
      frame();
    }
  }
  EXPECT_GT(loaded, 0) << "changes the game tolerates still load";
  EXPECT_GT(refused, 0);
}

}  // namespace
