// Skat's callbacks and table questions: list over and list text, the highscore entry, the
// result text, legal cards in each phase, open hands, the trick-end checks and the game name.
#include <filesystem>
#include <string>

#include "core/cg.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/error_log.h"
#include "games/skat/skat_bid_values.h"
#include "games/skat/skat_callbacks.h"
#include "games/skat/skat_step_internal.h"
#include "net/net_transport.h"
#include "shell/game_dialogs.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_textures.h"
#include "tests/skat/skat_fixture.h"
#include "tests/support/cards.h"

namespace {

// The fixture keeps a copy of all card stacks, empties them and starts in trick play. Tests deal
// with deal(), choose trump with play() and then call the callbacks directly, which read the
// shared game state. Several tests call SetUp() again for each case.
class SkatCallbacksTest : public SkatFixture {
 protected:
  void SetUp() override {
    SkatFixture::SetUp();
    // Only the first SetUp() of a test may save the stacks. A later call would replace the copy
    // with cards dealt by the test and lose the original.
    if (!savedSp) savedSp = new LArray<TSpieler, 1, stackCount>(sp);
    for (int s = 1; s <= stackCount; s++) clearStack(s);
    cg.gs.gamesPlayed = 0;
    cg.gs.phase = 4;
  }
  void TearDown() override {
    sp = *savedSp;
    delete savedSp;
    // Phase, scores and the seat to act live in cg.gs and are reset as a whole, so a test need not
    // undo them.
    cg.gs = TGameState{};
    SkatFixture::TearDown();
  }
  // The slots keep their old cards; a count of 0 is what makes the stack empty.
  static void clearStack(int s) {
    sp[s].count = 0;
    sp[s].stackNo = s;
    clearHand(sp[s].hand);
  }
  // The slots are filled from the hand and then copied back, so the hand's cards also carry their
  // slot numbers and hand and slots agree, as the checks by slot need.
  static void deal(int seat, const char* cards) {
    sp[seat].hand = handOf(cards);
    syncSlotsFromHand(sp[seat]);
    syncHandFromSlots(sp[seat]);
  }
  // The type is set in the game record and the bid state, and the rank order is set to match, so
  // trump and card order belong to the same game.
  static void play(int32_t type) {
    skatGame->gameType = skatBid->gameType = type;
    skatSetRankOrder(type);
  }
  LArray<TSpieler, 1, stackCount>* savedSp = nullptr;
};

// The list is over once the games played reach its length, and a single game takes the singular
// form.
TEST_F(SkatCallbacksTest, ListOverAndListText) {
  options().listLength = 3;
  options().bockRamsch = 0;
  struct Case {
    int played;
    bool over;
    const char* text;
  } cases[] = {{1, false, "1 Spiel von 3 gespielt"}, {2, false, "2 Spiele von 3 gespielt"},
               {3, true, "3 Spiele von 3 gespielt"}};
  for (const Case& c : cases) {
    cg.gs.gamesPlayed = c.played;
    EXPECT_EQ(skatIsListOver(), c.over) << c.played;
    std::string t;
    skatListText(t);
    EXPECT_EQ(t, c.text);
  }
}

TEST_F(SkatCallbacksTest, ListTextShowsThePendingSpecialGames) {
  options().listLength = 36;
  options().bockRamsch = 1;
  cg.gs.gamesPlayed = 4;
  std::string t;
  skatListText(t);
  EXPECT_EQ(t, "4 Spiele von 36 gespielt Sonderspiele: keine");
  pendingSpecialGames = "BBBRRR";
  // The string still holds the previous text, so this also shows that the callback replaces its
  // argument and does not append to it.
  skatListText(t);
  EXPECT_EQ(t, "4 Spiele von 36 gespielt Sonderspiele: BBBRRR");
  // 25 pending games exceed what the line shows, so it gives the first 21 letters followed by two
  // dots.
  pendingSpecialGames = std::string(25, 'B');
  skatListText(t);
  EXPECT_EQ(t, "4 Spiele von 36 gespielt Sonderspiele: " + std::string(21, 'B') + "..");
}

TEST_F(SkatCallbacksTest, ResultTextIsTheSettlementsLongTextOfAFinishedGame) {
  TGameResult r;
  r.longText = "lang";
  std::string t;
  skatResultText(r, t);
  EXPECT_EQ(t, "lang");
  // For a replayed game the text must come back empty, even though longText and the target string
  // both still hold "lang".
  r.kind = resultReplayed;
  skatResultText(r, t);
  EXPECT_EQ(t, "");
}

TEST_F(SkatCallbacksTest, HighscoreEntryByTableAndTotal) {
  namespace fs = std::filesystem;
  // The program folder is moved to a fresh temporary directory before any entry is made, so the
  // test does not touch real settings; mkdtemp fills in the XXXXXX.
  char pattern[] = "/tmp/skat_hs_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string folder = pattern;
  fs::create_directories(folder + "/data/settings");
  setProgramFolder(folder);
  resetAllHighscores(cg.highscores);
  // The standing (the sum of the leads over the others) is entered, not the list total.
  struct Case {
    int played;
    uint8_t international;
    int32_t standing;
    int table;
    bool entered;
  } cases[] = {{12, 1, 5000, 1, true}, {12, 0, 5000, 2, true}, {13, 1, 5000, 3, true},
               {12, 1, 0, 1, false},   {12, 1, -20, 1, false}};
  // In these cases 12 games go to table 1 with international rules and to table 2 without them,
  // while 13 games go to table 3.
  for (const Case& c : cases) {
    resetAllHighscores(cg.highscores);
    cg.gs.gamesPlayed = c.played;
    options().internationalRules = c.international;
    cg.gs.matchScore[1] = c.standing;
    // The list total is made to differ from the standing: 5000 pairs with -3000, and -20 with
    // 2020. Entering the wrong one of the two would therefore show.
    cg.gs.listTotals[1] = 2000 - c.standing;
    std::string t;
    skatEnterHighscore(t);
    EXPECT_EQ(!t.empty(), c.entered) << c.standing << ": " << t;
    EXPECT_EQ(cg.highscores[gidSkat][c.table][1].points == c.standing, c.entered) << "table " << c.table;
  }
  // Below all ten entries: no entry.
  resetAllHighscores(cg.highscores);
  cg.gs.gamesPlayed = 3;
  // A standing of 1 is positive but too low for the freshly reset table; the list total of 900
  // must not help it in.
  cg.gs.matchScore[1] = 1;
  cg.gs.listTotals[1] = 900;
  std::string t;
  skatEnterHighscore(t);
  EXPECT_EQ(t, "");
  fs::remove_all(folder);
}

// Each hand is checked twice, by card through skatIsLegalCard and by slot through skatCheckAction.
// The legal cards are joined in hand order and compared as text, so a missing card and an extra
// one both show.
TEST_F(SkatCallbacksTest, LegalCardsFollowTheLedSuitOrTrump) {
  struct Case {
    int32_t type;
    const char* hand;
    const char* led;
    const char* legal;
  } cases[] = {
      {skatTypeHearts, "h10 hK cJ sA d7", "h7", "h10 hK cJ"},  // Herz and the Jacks are trump
      {skatTypeHearts, "sA d7 c8", "h7", "sA d7 c8"},          // no trump: any card
      {skatTypeHearts, "sA s7 hJ d7", "s10", "sA s7"},         // the Herz Jack is no Pik
      {skatTypeHearts, "hA d7", "", "hA d7"},                  // leading: any card
      {skatTypeGrand, "cJ hA sA", "h7", "hA"},                 // only the Jacks are trump
      {skatTypeGrand, "cJ hA sA", "dJ", "cJ"},
      {skatTypeRamsch, "hJ hA sA", "sJ", "hJ"},
      {skatTypeNull, "hJ hA sA", "h7", "hJ hA"},               // no trump: the Jack is a Herz
  };
  // The check of a card played answers the same for each slot of the seat to act.
  cg.gs.akspieler = 1;
  // 58 is the question for a card to play, so skatCheckAction applies the rule for following suit
  // to the slot number it is given.
  cg.gs.bl.decisionKind = 58;
  for (const Case& c : cases) {
    play(c.type);
    deal(1, c.hand);
    // An empty string gives an empty trick, which means the seat is leading.
    trickCards = handOf(c.led);
    std::string legal, accepted;
    for (int i = 1; i <= handUsed(sp[1].hand); i++) {
      const std::string text = (legal.empty() ? "" : " ") + cardText(sp[1].hand.k[i]);
      if (skatIsLegalCard(sp[1].hand.k[i])) legal += text;
      if (skatCheckAction(0, 0, i)) accepted += (accepted.empty() ? "" : " ") + cardText(sp[1].hand.k[i]);
    }
    EXPECT_EQ(legal, c.legal) << c.hand << " on " << c.led;
    EXPECT_EQ(accepted, c.legal) << c.hand << " on " << c.led << ", played from the slots";
  }
  clearHand(trickCards);
}

TEST_F(SkatCallbacksTest, EveryCardWhileBiddingAndDeclaring) {
  play(skatTypeHearts);
  deal(1, "sA d7");
  trickCards = handOf("h7");
  for (uint8_t phase : {1, 6, 7}) {
    cg.gs.phase = phase;
    EXPECT_TRUE(skatIsLegalCard(card("sA"))) << "phase " << int(phase);
  }
  // Phase 6 is bidding and phase 4 is trick play; only the phase changes between the two checks.
  cg.gs.phase = 6;
  EXPECT_TRUE(skatAllCardsSelectable());
  cg.gs.phase = 4;
  EXPECT_FALSE(skatAllCardsSelectable());
  clearHand(trickCards);
}

// Phase 9 is the pushing of the Skat. The option governs Jacks alone, so the Ace can be pushed
// even while they are barred.
TEST_F(SkatCallbacksTest, JacksStayOutOfAPushedSkatUnlessAllowed) {
  play(skatTypeRamsch);
  deal(2, "cJ sA");
  cg.gs.phase = 9;
  options().jacksMayBePushed = 0;
  EXPECT_FALSE(skatIsLegalCard(card("cJ")));
  EXPECT_TRUE(skatIsLegalCard(card("sA")));
  options().jacksMayBePushed = 1;
  EXPECT_TRUE(skatIsLegalCard(card("cJ")));
}

// Three things must hold together: the seat is the declarer, the level is offen, and the phase
// allows it, here 4 and 8 but not 7. At seat 1 the hand counts as open only when the second
// argument is true.
TEST_F(SkatCallbacksTest, OnlyTheOuvertDeclarersHandLiesOpen) {
  skatGame->declarer = 2;
  skatGame->level = skatLevelOffen;
  cg.gs.phase = 4;
  EXPECT_TRUE(skatIsSeatHandOpen(2, false));
  EXPECT_FALSE(skatIsSeatHandOpen(3, false));
  cg.gs.phase = 7;
  EXPECT_FALSE(skatIsSeatHandOpen(2, false));
  cg.gs.phase = 8;
  EXPECT_TRUE(skatIsSeatHandOpen(2, false));
  skatGame->declarer = 1;
  EXPECT_FALSE(skatIsSeatHandOpen(1, false));
  EXPECT_TRUE(skatIsSeatHandOpen(1, true));
  skatGame->level = skatLevelSchwarzAnnounced;
  EXPECT_FALSE(skatIsSeatHandOpen(1, true));
}

// The declarer sits at seat 2 in all rows, so winner tells whose trick it was. The expected end of
// the game and the early flag are separate, because an ordinary last trick ends the game without
// the flag.
struct EndCase {
  const char* what;
  int32_t type;
  uint8_t level;
  int winner;
  bool handsEmpty;
  bool ends;
  bool early;  // nullTrickTaken
};

// In suit games and Grand an announced Schwarz or ouvert fails with the first trick of a defender,
// while Null fails with one of the declarer. Null ouvert shares level 5 but follows the Null rule.
// nullTrickTaken marks the early end in both families, not only in Null.
TEST_F(SkatCallbacksTest, TrickEndChecks) {
  const EndCase cases[] = {
      {"a plain trick", skatTypeClubs, 0, 3, false, false, false},
      {"the last trick", skatTypeClubs, 0, 3, true, true, false},
      {"Schwarz announced, a defender's trick", skatTypeGrand, 4, 3, false, true, true},
      {"ouvert, a defender's trick", skatTypeClubs, 5, 1, false, true, true},
      {"Schwarz announced, the declarer's trick", skatTypeGrand, 4, 2, false, false, false},
      {"the Null declarer's trick", skatTypeNull, 0, 2, false, true, true},
      {"the Null declarer's last trick", skatTypeNull, 0, 2, true, true, true},
      {"a defender's trick in Null ouvert", skatTypeNull, 5, 3, false, false, false},
  };
  for (const EndCase& c : cases) {
    SetUp();
    play(c.type);
    skatGame->declarer = skatBid->declarer = 2;
    skatGame->level = c.level;
    for (int s = 1; s <= 3; s++) {
      skatGame->noTrickYet[s] = 1;
      // One card left in each hand means that more tricks follow, and empty hands make this the
      // last one.
      deal(s, c.handsEmpty ? "" : "c7");
    }
    EXPECT_EQ(skatTrickEndChecks(c.winner), c.ends) << c.what;
    EXPECT_EQ(nullTrickTaken, c.early ? 1 : 0) << c.what;
    // The winner loses the "no trick yet" mark and gets the next lead whether or not the game
    // ends.
    EXPECT_EQ(skatGame->noTrickYet[c.winner], 0) << c.what;
    EXPECT_EQ(skatBid->leadSeat, c.winner) << c.what;
  }
}

// Spitze promises that the trump seven wins the last trick. It fails at once if the seven falls
// earlier, even in the declarer's own trick, or if a defender takes the last trick.
TEST_F(SkatCallbacksTest, SpitzeFailsUnlessTheDeclarerTakesTheLastTrickWithTheTrumpSeven) {
  struct Case {
    const char* what;
    int winner;
    bool last;
    bool wrong;
  } cases[] = {{"in the fifth trick", 2, false, true},
               {"the last trick, taken by the declarer", 2, true, false},
               {"the last trick, taken by a defender", 3, true, true}};
  for (const auto& c : cases) {
    SetUp();
    play(skatTypeClubs);
    skatGame->declarer = skatBid->declarer = 2;
    skatGame->spitzeAnnounced = 1;
    // Clubs are trump, so the c7 in this trick is the card the announcement is about.
    lastTrick = handOf("c7 cA hA");
    for (int s = 1; s <= 3; s++) deal(s, c.last ? "" : "h7");
    bool ends = skatTrickEndChecks(c.winner);
    EXPECT_EQ(skatGame->spitzeWrong, c.wrong ? 1 : 0) << c.what;
    // A failed Spitze must end the game; for a successful one this line demands nothing.
    EXPECT_TRUE(ends || !c.wrong) << c.what;
    EXPECT_EQ(nullTrickTaken, c.wrong ? 1 : 0) << c.what;
  }
}

TEST_F(SkatCallbacksTest, JungfrauEndsARamschWhenTheAnnouncerTakesATrick) {
  play(skatTypeRamsch);
  skatGame->declarer = 1;
  skatGame->jungfrauAnnounced[3] = 1;
  // Each seat still holds a card, so the end below comes from the announcement and not from empty
  // hands.
  for (int s = 1; s <= 3; s++) deal(s, "h7");
  EXPECT_FALSE(skatTrickEndChecks(2));
  EXPECT_TRUE(skatTrickEndChecks(3));
  EXPECT_EQ(skatGame->jungfrauLoser, 3);
  EXPECT_EQ(nullTrickTaken, 1);
}

// The name is built in the order type, Hand, level, Spitze. A Schneider that was not announced
// adds nothing, as the last case shows with plain "Pik".
TEST_F(SkatCallbacksTest, GameNames) {
  struct Case {
    int32_t type;
    bool hand;
    uint8_t level;
    bool spitze;
    const char* name;
  } cases[] = {
      {skatTypeGrand, true, skatLevelOffen, false, "Grand Hand offen"},
      {skatTypeHearts, true, skatLevelSchwarzAnnounced, false, "Herz Hand Schwarz"},
      {skatTypeClubs, true, skatLevelSchneiderAnnounced, true, "Kreuz Hand Schneider Spitze"},
      {skatTypeNull, false, skatLevelNormal, false, "Null"},
      {skatTypeSpades, false, skatLevelSchneider, false, "Pik"},
  };
  for (const auto& c : cases) {
    skatGame->gameType = c.type;
    skatGame->handGame = c.hand;
    skatGame->level = c.level;
    skatGame->spitzeAnnounced = c.spitze;
    std::string n;
    skatGameName(n);
    EXPECT_EQ(n, c.name);
  }
}

// While bidding, the marker stands at the seat to act. In trick play it stands at the declarer
// with the icon of the game, whoever is to act, and in Ramsch no seat is marked.
TEST_F(SkatCallbacksTest, MarkElementShowsTheTurnOrTheDeclaredGame) {
  resetEngineModel();
  dlgIPanel = createDialog(0, 0, 800, 600, false, "#ipanel", false, 0, 1.0f);
  for (int s = 1; s <= 3; s++) elTurnMarker[s] = addSimpleElement(1, 10 * s, 10, "");
  // The numbers are arbitrary but distinct, so the picture found in an element tells which texture
  // was chosen.
  texTurnMarker = 41;
  texSuitIcons[skatTypeHearts] = 43;
  texSuitIcons[skatTypeGrand] = 47;
  struct Case {
    uint8_t phase;  // 6 bidding, 4 trick play
    int32_t toAct, declarer, type;
    bool ramsch;
    int32_t markedSeat, picture;
  } cases[] = {
      {6, 2, 0, 0, false, 2, 41},
      {4, 1, 3, skatTypeHearts, false, 3, 43},
      {4, 2, 1, skatTypeGrand, false, 1, 47},
      {4, 2, 1, skatTypeRamsch, true, 0, 0},
  };
  for (const Case& c : cases) {
    cg.gs.phase = c.phase;
    cg.gs.akspieler = c.toAct;
    skatGame->declarer = c.declarer;
    skatGame->gameType = c.type;
    skatGame->ramschGame = c.ramsch;
    skatUpdatePlayerLabels();
    for (int s = 1; s <= 3; s++) {
      const TVTLElement& e = elementOf(dlgIPanel, elTurnMarker[s]);
      EXPECT_EQ(e.visible, s == c.markedSeat ? 1 : 0) << "phase " << int(c.phase) << " seat " << s;
      // The picture matters only at the marked seat; a hidden element may keep an old one.
      if (s == c.markedSeat) {
        EXPECT_EQ(e.picture, c.picture) << "phase " << int(c.phase);
      }
    }
  }
  // Textures and element numbers are globals that would otherwise point into the engine model
  // cleared below.
  texTurnMarker = 0;
  texSuitIcons[skatTypeHearts] = texSuitIcons[skatTypeGrand] = 0;
  for (int s = 1; s <= 3; s++) elTurnMarker[s] = 0;
  dlgIPanel = 0;
  resetEngineModel();
}

}  // namespace

// In a network game the bid, hold and card questions age the chat lines at the seats: a line
// at the end of its life goes with the next such question, and stays with any other.
TEST_F(SkatCallbacksTest, InANetworkGameTheBidHoldAndCardQuestionsAgeTheChatLines) {
  TNetz& t = netTransport;
  t.isClient = true;
  t.ownSeat = 1;
  t.seatCount = 3;
  skatBuildBidValues(24);
  cg.gs.akspieler = 2;
  cg.seatRecords[2].kind = seatKindNetwork;
  for (int32_t kind : {48, 49, 58, 50}) {
    // The line is put back before each question because the one before may have removed it. With a
    // life of 1 a single ageing step is enough.
    t.seats[2].messageCount = 1;
    t.seats[2].messageLines[1] = "Hallo";
    t.seats[2].messageLife[1] = 1;
    skatAsk(kind);
    EXPECT_EQ(t.seats[2].messageCount, kind == 50 ? 1 : 0) << "question " << kind;
  }
  cg.gs.awaitingAction = 0;
  // The transport is shared by the whole program, so it is put back to the state without a network
  // game.
  t.isClient = false;
  t.ownSeat = 0;
  t.seatCount = 0;
  t.seats[2] = TNetSeat{};
  cg.seatRecords[2].kind = seatKindComputer;
}
