// Starting a game: variants, seats, opponents, the 52-card deck; the card-AI registry.
#include <gtest/gtest.h>

#include <set>

#include "core/chip_games.h"
#include "core/card_ai.h"
#include "core/card_names.h"
#include "core/game_names.h"
#include "core/game_start.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "table/chips.h"
#include "table/table_textures.h"
#include "core/program_state.h"
#include "tests/core/driver_fixture.h"
#include "tests/support/cards.h"

namespace {

// Checks how a game is set up: the variant's names, the seats and their voices, the opponents, the
// cleared state, the 52-card deck, the panel's icons and the registry of card AIs. The fixture
// fills the global table of first names that opponents are drawn from and empties it again
// afterwards. Most tests set globals such as playerCount, cg.gameId or an option dialog, call one
// start routine, and read the outcome from cg, the card stacks or the dialog elements. Since these
// globals outlive a test, several tests save what they replace and put it back.
class GameStartTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    const char* names[] = {"Anna", "Berta", "Clara", "Doris", "Eva", "Frida"};
    // The index is appended because six names are repeated over 30 entries: entries 0 and 6 become
    // Anna0 and Anna6. Without it, the check for different first names could fail by chance.
    for (int i = 0; i < 30; i++) firstNameTable[i] = names[i % 6] + std::to_string(i);
    const char* men[] = {"Adam", "Bernd", "Carl", "Dirk", "Emil", "Fritz"};
    for (int i = 30; i < 60; i++) firstNameTable[i] = men[i % 6] + std::to_string(i);
  }
  void TearDown() override {
    // The loop takes references so that the table's own entries are emptied, not copies.
    for (auto& n : firstNameTable) n = "";
    DriverTest::TearDown();
  }
};

TEST_F(GameStartTest, VariantsRunAsTheirBaseGame) {
  struct Case { TGameId started, runs; };
  const Case cases[] = {{gidSechsundsechzig, gidSchnapsen}, {gidSiebzehnUndVier, gidBlackjack}, {gidGinRummy, gidRomme}};
  for (const Case& c : cases) {
    // The previous case left its variant's flag set and its names on the base game, so both are
    // reset before the next start.
    resetGameAreaQueries();
    fillGameNames();
    playerCount = 2;
    cg.startGame(c.started, 0);
    EXPECT_EQ(cg.gameId, c.runs) << int(c.started);
    EXPECT_TRUE(gameAreas.variantFlag(c.started)) << int(c.started);
    // The base game runs, but it goes under the variant's code and key.
    EXPECT_EQ(gameCodes[c.runs], gameCodes[c.started]);
    EXPECT_EQ(gameKeys[c.runs], gameKeys[c.started]);
  }
  // After the reset Schnapsen has its own code again, so the borrowed names do not stick.
  resetGameNames();
  EXPECT_EQ(gameCodes[gidSchnapsen], "snp");
}

// A game of four seats (War is always played by two).
TEST_F(GameStartTest, ANewListDrawsOpponentsAContinuedListKeepsThem) {
  playerCount = 4;
  // The second argument tells a new list (0) from a continued one (1).
  cg.startGame(gidGoFish, 0);
  EXPECT_EQ(cg.seatCount, 4);
  EXPECT_EQ(cg.gs.optionsGameId, gidGoFish);
  // Sets drop duplicates, so a size of four proves that the four seats differ.
  std::set<std::string> firstWords;
  std::set<int> voices;
  for (int s = 1; s <= 4; s++) {
    std::string name = cg.gs.playerRecords[s].name.str();
    EXPECT_EQ(cg.seatNames[s].str(), name) << s;
    // If the name has no space, find() returns npos and substr() takes the whole name.
    firstWords.insert(name.substr(0, name.find(' ')));
    voices.insert(cg.seatVoice[s]);
    EXPECT_GE(cg.seatVoice[s], 1);
    EXPECT_LE(cg.seatVoice[s], 6);
  }
  EXPECT_EQ(firstWords.size(), 4u) << "no two seats share a first name";
  EXPECT_EQ(voices.size(), 4u) << "every seat speaks with its own voice";
  std::string seat3 = cg.gs.playerRecords[3].name.str();
  // These values are planted between the two starts. A continued list must leave them alone,
  // whereas a new list would set them back.
  cg.gs.listTotals[2] = 17;
  cg.gs.gamesPlayed = 5;
  cg.startGame(gidGoFish, 1);
  EXPECT_EQ(cg.gs.playerRecords[3].name.str(), seat3);
  EXPECT_EQ(cg.gs.listTotals[2], 17);
  EXPECT_EQ(cg.gs.gamesPlayed, 5);
}

TEST_F(GameStartTest, StartValuesOfTheListTotals) {
  playerCount = 3;
  // The leftover 9 must give way to Poker's start value of 150. The Hearts start that follows must
  // in turn replace the 150 with 0.
  cg.gs.listTotals[1] = 9;
  cg.startGame(gidPoker, 0);
  for (int s = 1; s <= 3; s++) EXPECT_EQ(cg.gs.listTotals[s], 150) << s;
  cg.startGame(gidHearts, 0);
  EXPECT_EQ(cg.gs.listTotals[1], 0);
}

TEST_F(GameStartTest, TheUsersVoiceFollowsTheGenderChoice) {
  playerCount = 2;
  // The choice is made in War's own option dialog before the start, because startGame() reads it
  // there. Entry 1 gives the female flag and voice 2, entry 2 clears the flag and gives voice 5.
  setTopIndex(dlgGameOptions[gidWar], elGenderList[gidWar], 1);
  cg.startGame(gidWar, 0);
  EXPECT_EQ(femaleFlag, 1);
  EXPECT_EQ(cg.seatVoice[1], 2);
  setTopIndex(dlgGameOptions[gidWar], elGenderList[gidWar], 2);
  cg.startGame(gidWar, 0);
  EXPECT_EQ(femaleFlag, 0);
  EXPECT_EQ(cg.seatVoice[1], 5);
}

TEST_F(GameStartTest, BlackjackNamesItsDealer) {
  // The house seat decides the name: seat 3 gets the dealer's text instead of a name from the
  // table. It is set back to 0 at the end, because chipGames is global.
  chipGames.houseSeat = 3;
  playerCount = 3;
  cg.gameId = gidBlackjack;
  chooseOpponent(3);
  EXPECT_EQ(cg.gs.playerRecords[3].name.str(), "{f_blackjack_dealer}");
  chipGames.houseSeat = 0;
}

TEST_F(GameStartTest, APreparedGameIsCleared) {
  // The seat count is the source here: prepareNewGame() must carry it over into playerCount.
  cg.seatCount = 3;
  // From here to the gliding mark, leftovers of an earlier game are planted, so that the zeros
  // expected below show real clearing and not values that were zero anyway.
  cg.gs.bl.decisionKind = 44;
  cg.gs.lastComment = 5;
  cg.gs.commentCount = 2;
  cg.gs.pendingMove = 3;
  sp[1].count = 5;
  sp[4].gliding = 1;
  // Difficulty entry 1 should reach the opponents as strength 1, while seat 1 is expected to have
  // 3 regardless.
  setTopIndex(dlgGameOptions[gidSkat], elDifficultyList[gidSkat], 1);
  setElementText(dlgGameOptions[gidSkat], elPlayerNameEdit[gidSkat], "Paula", 0);
  // Both ids name Skat, the game whose option dialog was filled in above.
  cg.gs.optionsGameId = gidSkat;
  cg.gameId = gidSkat;
  cg.prepareNewGame();
  EXPECT_EQ(playerCount, 3);
  EXPECT_EQ(cg.gs.bl.decisionKind, 0);
  EXPECT_EQ(cg.gs.lastComment, 0);
  EXPECT_EQ(cg.gs.commentCount, 0);
  EXPECT_EQ(cg.gs.pendingMove, 0);
  EXPECT_EQ(sp[1].count, 0);
  EXPECT_EQ(sp[4].gliding, 0);
  // A cleared stack still has to know its own number, which equals its index.
  EXPECT_EQ(sp[17].stackNo, 17);
  EXPECT_EQ(cg.gs.playerRecords[1].name.str(), "Paula");
  EXPECT_EQ(cg.gs.seatProfiles[1].strength, 3) << "the user always counts as Profi";
  EXPECT_EQ(cg.gs.seatProfiles[2].strength, 1);
  EXPECT_TRUE(dialogOf(dlgIPanel).open);
}

TEST_F(GameStartTest, Deck52) {
  THand64 deck;
  fillDeck52(deck);
  ASSERT_EQ(deck.anz, 52);
  // Cards count from 1 to 52, so both ends of the order are checked: c2 comes first and dA last.
  EXPECT_EQ(cardText(widenWord(shortCard(deck.k[1]))), "c2");
  EXPECT_EQ(cardText(widenWord(shortCard(deck.k[52]))), "dA");
  cg.setupDeck52();
  EXPECT_EQ(sp[11].count, 52);
  std::set<int> distinct;
  // Multiplying t by ten and adding f gives each pair its own number as long as f is a single
  // digit. A card dealt twice would then leave fewer than 52 entries.
  for (int i = 1; i <= 52; i++) distinct.insert(sp[11].slots[i].card.t * 10 + sp[11].slots[i].card.f);
  EXPECT_EQ(distinct.size(), 52u);
}

// The seat icons of the table panel: each game's places (x as laid out for 4:3, y, size), and
// the icons' own pictures back after a game lent them others.
TEST_F(GameStartTest, LayoutSeatsPlacesTheIconsOfEachGame) {
  // The callbacks are registered by address. Static storage keeps them valid after the test has
  // ended.
  static const TGameCallbacks pairedRoundIcons{.roundIconsPaired = true};
  static const TGameCallbacks suitIconColumn{.suitIconsInColumn = true};
  registerGameCallbacks(gidSchafkopf, &pairedRoundIcons);
  registerGameCallbacks(gidDoppelkopf, &suitIconColumn);
  const LArray<int32_t, 1, 12> savedSuitPictures = texSuitIcons;
  const LArray<int32_t, 1, 2> savedRoundPictures = texRoundIcons;
  // Made-up numbers that differ from one another show which table entry an icon's picture came
  // from.
  for (int k = 1; k <= 12; k++) texSuitIcons[k] = 100 + k;
  for (int k = 1; k <= 2; k++) texRoundIcons[k] = 200 + k;

  struct Icon {
    char kind;  // 's' suit icon, 'c' contract icon, 'r' round icon
    int k, x, y, size;
  };
  auto element = [](const Icon& i) {
    // Any kind other than 's' and 'c' is taken as a round icon.
    return i.kind == 's' ? elSuitIcons[i.k] : i.kind == 'c' ? elContractIcons[i.k] : elRoundIcons[i.k];
  };
  // In the plain layout the suit and contract icons share one place, and the round icons share
  // another 60 lower.
  const std::vector<Icon> plain = {{'s', 1, 16, 470, 60}, {'s', 2, 16, 470, 60}, {'s', 3, 16, 470, 60},
                                   {'s', 4, 16, 470, 60}, {'s', 5, 16, 470, 60}, {'c', 1, 16, 470, 60},
                                   {'c', 2, 16, 470, 60}, {'c', 3, 16, 470, 60}, {'r', 1, 16, 530, 60},
                                   {'r', 2, 16, 530, 60}};
  const std::vector<Icon> schafkopf = {{'s', 1, 16, 470, 60}, {'c', 3, 16, 470, 60}, {'r', 1, 20, 535, 50},
                                       {'r', 2, 75, 535, 50}};
  // Kontra's column of suit icons and beside it Re's: the round icons, then the contract icons.
  const std::vector<Icon> doppelkopf = {
      {'s', 1, 20, 535, 50}, {'s', 2, 20, 480, 50}, {'s', 3, 20, 425, 50}, {'s', 4, 20, 370, 50},
      {'s', 5, 20, 315, 50}, {'r', 1, 80, 535, 50}, {'r', 2, 80, 480, 50}, {'c', 1, 80, 425, 50},
      {'c', 2, 80, 370, 50}, {'c', 3, 80, 315, 50}};
  // Doppelkopf comes first and again after Schafkopf, with plain games behind it. A place left
  // over from the previous game's layout would therefore show up. Its own columns climb in steps
  // of 55, from y 535 up to 315.
  const struct {
    TGameId game;
    const std::vector<Icon>& icons;
  } cases[] = {{gidDoppelkopf, doppelkopf}, {gidHearts, plain}, {gidSchafkopf, schafkopf},
               {gidDoppelkopf, doppelkopf}, {gidSkat, plain}};
  for (const auto& c : cases) {
    // Foreign pictures are planted anew in each round, so layoutSeats() has to replace them every
    // time and not just once.
    setElementPicture(dlgIPanel, elRoundIcons[1], 999);  // Schwimmen's knock mark, say
    setElementPicture(dlgIPanel, elSuitIcons[4], 999);
    cg.gameId = c.game;
    layoutSeats();
    for (const Icon& i : c.icons) {
      const TVTLElement& el = elementOf(dlgIPanel, element(i));
      // The position is compared through savedX, the 4:3 value, because x itself may differ from
      // it on another screen shape. The width is checked both as saved and as in use.
      EXPECT_EQ(std::vector<int>({el.savedX, el.y, el.width, el.height, el.savedWidth}),
                std::vector<int>({i.x, i.y, i.size, i.size, i.size}))
          << "game " << int(c.game) << ", icon " << i.kind << i.k;
    }
    for (int k = 1; k <= 4; k++) EXPECT_EQ(elementOf(dlgIPanel, elSuitIcons[k]).picture, 100 + k) << "suit icon " << k;
    // The contract icons take entries 10 to 12 of the suit picture table: icon 1 must show 100 +
    // 10 = 110.
    for (int k = 1; k <= 3; k++) EXPECT_EQ(elementOf(dlgIPanel, elContractIcons[k]).picture, 109 + k) << "contract icon " << k;
    for (int k = 1; k <= 2; k++) EXPECT_EQ(elementOf(dlgIPanel, elRoundIcons[k]).picture, 200 + k) << "round icon " << k;
  }
  // The picture tables are global, so later tests need the real values back.
  texSuitIcons = savedSuitPictures;
  texRoundIcons = savedRoundPictures;
}

// Resuming a loaded game rebuilds what the file does not hold: the variant's and poker's
// names, the four-option row of the decision panel, and the panel closed in the tutorial.
TEST_F(GameStartTest, PrepareResumeRebuildsWhatTheFileDoesNotHold) {
  static const TGameCallbacks pokerFacts{.namedByBetLimit = true};
  static const TGameCallbacks schafkopfFacts{.wideFourOptionRow = true};
  registerGameCallbacks(gidPoker, &pokerFacts);
  registerGameCallbacks(gidSchafkopf, &schafkopfFacts);
  bool potLimit = false, splitLimit = false;
  // The queries read the two locals by reference, so each case can change poker's limits without
  // installing new functions.
  gameAreas.pokerPotLimit = [&] { return potLimit; };
  gameAreas.pokerSplitLimit = [&] { return splitLimit; };
  // A null name means that no name is checked, and gidNone that no variant flag is set. With both
  // limits on, the split limit decides: that case expects Split Limit Poker. With neither on, the
  // name is No Limit Poker.
  const struct {
    TGameId game;
    TGameId variant;  // its flag set, gidNone for none
    bool pot, split, tutorial;
    const char *name, *key, *code;
    int rowX1, rowWidth;
  } cases[] = {
      {gidSchnapsen, gidSechsundsechzig, false, false, false, nullptr, nullptr, nullptr, 0, 75},
      {gidBlackjack, gidSiebzehnUndVier, false, false, true, nullptr, nullptr, nullptr, 0, 75},
      {gidRomme, gidGinRummy, false, false, false, nullptr, nullptr, nullptr, 0, 75},
      {gidPoker, gidNone, false, true, false, "Split Limit Poker", "slpoker", "slp", 0, 75},
      {gidPoker, gidNone, true, true, false, "Split Limit Poker", "slpoker", "slp", 0, 75},
      {gidPoker, gidNone, true, false, false, "Pot Limit Poker", "plpoker", "plp", 0, 75},
      {gidPoker, gidNone, false, false, true, "No Limit Poker", "nlpoker", "nlp", 0, 75},
      {gidSchafkopf, gidNone, false, false, true, nullptr, nullptr, nullptr, -80, 105},
  };
  for (const auto& c : cases) {
    const std::string what = "game " + std::to_string(int(c.game));
    // Names taken over in the previous case would otherwise pass for ones rebuilt in this one.
    resetGameNames();
    // The loop writes all three flags, so the variant of the case before is switched off as the
    // new one is switched on.
    for (TGameId v : {gidSechsundsechzig, gidSiebzehnUndVier, gidGinRummy}) gameAreas.setVariantFlag(v, v == c.variant);
    potLimit = c.pot, splitLimit = c.split;
    cg.gameId = c.game;
    cg.gs.tutorialMode = c.tutorial ? 1 : 0;
    cg.gs.pendingMove = 3;
    // The panel is opened first, so that a closed panel afterwards can only come from
    // prepareResume().
    openDialog(dlgInGame);
    cg.prepareResume();
    if (c.variant != gidNone) {
      EXPECT_EQ(gameNames[c.game], gameNames[c.variant]) << what;
      EXPECT_EQ(gameKeys[c.game], gameKeys[c.variant]) << what;
      EXPECT_EQ(gameCodes[c.game], gameCodes[c.variant]) << what;
    }
    if (c.name != nullptr) {
      EXPECT_EQ(gameNames[c.game], c.name) << what;
      EXPECT_EQ(gameKeys[c.game], c.key) << what;
      EXPECT_EQ(gameCodes[c.game], c.code) << what;
    }
    // The wide row belongs to Schafkopf alone in this table: its first button starts at -80 and is
    // 105 wide, against 0 and 75 for the others. As Schafkopf comes last, the cases before it
    // cannot inherit its layout.
    EXPECT_EQ(elementOf(dlgInGame, elDecisionRow4[1]).x, c.rowX1) << what;
    EXPECT_EQ(elementOf(dlgInGame, elDecisionRow4[1]).width, c.rowWidth) << what;
    EXPECT_EQ(isDialogOpen(dlgInGame), !c.tutorial) << what << ": the tutorial closes the decision panel";
    EXPECT_EQ(cg.gs.pendingMove, 0) << what;
  }
  // The last case leaves the tutorial switched on, so the mode is cleared along with the names.
  cg.gs.tutorialMode = 0;
  resetGameNames();
}

// Stands in for a real card AI. It notes the player count at the moment it is made and counts how
// often cleanup() is called.
struct TCountingAI : TAbstractCardAIImpl {
  explicit TCountingAI(TGameId id) : TAbstractCardAIImpl("Test", id) { seatsSeen = playerCount; }
  void cleanup() override { cleaned++; }
  int32_t seatsSeen;
  // The counter is static because it is read after freeCardAIs(), when the objects themselves are
  // gone.
  static inline int cleaned = 0;
};

TEST_F(GameStartTest, CardAIRegistryHoldsOneObjectPerGame) {
  TCardAIFactories saved = cardAIFactories;
  // Just these two factories are replaced, so no real AI is made for Hearts or Go Fish.
  cardAIFactories.hearts = [] { return std::unique_ptr<TAbstractCardAIImpl>(new TCountingAI(gidHearts)); };
  cardAIFactories.goFish = [] { return std::unique_ptr<TAbstractCardAIImpl>(new TCountingAI(gidGoFish)); };
  playerCount = 3;
  cg.gameId = gidGoFish;
  createCardAIs();
  createCardAIs();
  ASSERT_EQ(aiRegistry.size(), 1u) << "a second Go Fish game talks to the same object";
  // The object saw six seats although the game has three: createCardAIs() raises playerCount while
  // the AI is being made and then restores it. An AI kept in the registry can thus serve a later
  // game with more seats.
  EXPECT_EQ(static_cast<TCountingAI*>(aiRegistry[0].get())->seatsSeen, 6) << "made for six seats";
  EXPECT_EQ(playerCount, 3) << "playerCount is given back";
  cg.gameId = gidHearts;
  createCardAIs();
  // The Go Fish object stays when another game asks for its own; the registry grows until
  // freeCardAIs() empties it.
  EXPECT_EQ(aiRegistry.size(), 2u);
  EXPECT_EQ(getCardAIByType(gidHearts)->GameId, gidHearts);
  cg.gameId = gidSkat;
  createCardAIs();
  EXPECT_EQ(aiRegistry.size(), 2u) << "other games make no object";
  TCountingAI::cleaned = 0;
  freeCardAIs();
  // One cleanup() for each of the two objects. Afterwards a lookup by game returns null, so
  // callers have to expect that.
  EXPECT_EQ(TCountingAI::cleaned, 2);
  EXPECT_TRUE(aiRegistry.empty());
  EXPECT_EQ(getCardAIByType(gidHearts), nullptr);
  // The factories are global, so the real ones are put back for later tests.
  cardAIFactories = saved;
}

}  // namespace
