// The Doppelkopf computer player's hand features, solo ratings and solo choice, and its
// answers before and during play: tables of hands, the thresholds, the Hochzeit and the
// announcements, and seeded deals where four computer seats answer every question from the
// Vorbehalt to the first card with values the decisions offer.
#include <set>

#include "core/decision_panel.h"
#include "core/game_areas.h"
#include "core/record_io.h"
#include "games/skat/doppelkopf_ai_solo.h"
#include "games/skat/doppelkopf_area_image.h"
#include "games/skat/doppelkopf_party.h"
#include "games/skat/doppelkopf_vorbehalt.h"
#include "platform/random.h"
#include "tests/skat/doppelkopf_fixture.h"

namespace {

// Every test sets up one hand by name, writes the dealer, options, game type or decision block
// into the shared game state, calls the computer player directly and reads its answer or its seat
// record. The functions under test take most of their input from that global state, so deal() and
// the settings must come before the call. Seat 1 is the seat tested by default, and dealer 4 makes
// it the one that leads. The last test replaces this hand-made state with the real step functions
// and lets them ask the questions.
class DoppelkopfAISoloTest : public DoppelkopfFixture {
 protected:
  void SetUp() override {
    DoppelkopfFixture::SetUp();
    for (int s = 1; s <= 4; s++) cg.gs.seatProfiles[s].strength = 3;
    cg.gs.dealer = 4;
    cg.gs.akspieler = 1;
    cg.gs.bl = TDecisionBlock{};
  }
  void TearDown() override {
    // The seeded test installs the Doppelkopf queries into the global gameAreas, so they are taken
    // back here, whichever test ran, before the base fixture is torn down.
    resetGameAreaQueries();
    DoppelkopfFixture::TearDown();
  }

  // Two copies of six ranks in four suits make the 48 cards. The inner loop counts through the
  // suits, so it relies on suitClubs to suitDiamonds being consecutive values.
  static THand fullDeck() {
    THand h{};
    for (int copy = 0; copy < 2; copy++)
      for (int r : {rank9, rankJack, rankQueen, rankKing, rankTen, rankAce})
        for (int s = suitClubs; s <= suitDiamonds; s++) handaddk(h, makeCard(r, s));
    return h;
  }

  // Seat 1 (or `seat`) holds the named cards; the other seats get twelve each from the rest.
  static void deal(const std::string& named, int seat = 1) {
    THand rest = fullDeck();
    const THand mine = handOf(named);
    // The named hand must have exactly twelve cards: 48 - 12 leaves 36, which is what the other
    // three seats need at twelve each.
    removeHandCards(rest, mine);
    for (int s = 1; s <= 4; s++) {
      if (s == seat) {
        setStack(s, mine);
        continue;
      }
      // Cards come off the front of the rest, with no random draw, so a named hand gives the same
      // four hands on every run.
      THand h{};
      while (handUsed(h) < 12) handaddk(h, deleteCardAt(rest, 1));
      setStack(s, h);
    }
  }

  // Stands in for the real decision builder: it clears the block and fills in just the kind and
  // the offered values. optionValues counts from 1, hence the i + 1. An empty list leaves
  // showOptions at 0, a question without options.
  static void offer(int32_t kind, std::vector<int16_t> values) {
    TDecisionBlock& bl = cg.gs.bl;
    bl = TDecisionBlock{};
    bl.showOptions = values.empty() ? 0 : 1;
    bl.decisionKind = kind;
    bl.optionCount = int32_t(values.size());
    for (size_t i = 0; i < values.size(); i++) bl.optionValues[int(i) + 1] = values[i];
  }

  // Returns a reference into the shared area, so tests can read an evaluation and also plant one.
  static TDoppelkopfAISeat& ai(int s) { return doppelkopfArea->doppelkopfAISeats[s]; }
};

// Cards are written suit letter first (c, s, h, d for Kreuz, Pik, Herz, Karo), then the rank. Each
// hand has twelve cards, as deal() needs.
const char* const mixedHand = "cA hA dA cQ cQ sQ sQ hJ hJ dJ dK d9";
const char* const weddingHand = "cQ cQ h10 h10 c9 c9 s9 s9 h9 h9 dJ d9";
const char* const damenHand = "cQ cQ sQ sQ hQ hQ dQ dQ cA cA sA sA";
// Same as mixedHand but for one card: the Herz-Dame replaces the second Kreuz-Dame, so there is no
// Hochzeit to announce.
const char* const plainHand = "cA hA dA cQ sQ sQ hQ hJ hJ dJ dK d9";
const char* const twoAssesHand = "cQ cQ sQ sQ hQ hQ dQ dQ cA sA h9 d9";
const char* const bubenHand = "cJ cJ sJ sJ hJ hJ dJ dJ cA cA sA hA";
const char* const highCardsHand = "cA cA c10 c10 sA sA s10 s10 hA hA dA dA";
const char* const suitSoloHand = "h10 h10 cQ cQ hA hA hK hK h9 h9 cA sA";
const char* const loneAssesHand = "cA c9 c9 cK sA s9 sJ hA h9 hK dA dK";

// The counts of cards out follow from the trumps of the normal game. Kreuz keeps Ass, Zehn, König
// and Neun twice, 8 cards, less the one held: 7. In Herz the Zehnen are trumps as well, so 6 - 1 =
// 5 are out, and the shorter suit is ruffed more often.
TEST_F(DoppelkopfAISoloTest, OpeningLeadChance) {
  struct Case {
    const char* what;
    int32_t type;
    const char* card;
    float chance;
  } cases[] = {
      {"Kreuz-Ass, seven Kreuz out: nobody likely to ruff", doppelkopfNormalGame, "cA", 0.88474f},
      {"Herz-Ass, five Herz out: a ruff more likely", doppelkopfNormalGame, "hA", 0.70497f},
      {"the Karo-Ass is a trump below others", doppelkopfNormalGame, "dA", 0},
      {"a König while an Ass of its suit is out", doppelkopfNormalGame, "cK", 0},
      {"Fleischlos: nobody can ruff", doppelkopfFleischlos, "cA", 1},
  };
  for (const Case& c : cases) {
    deal(mixedHand);
    setType(c.type);
    EXPECT_NEAR(doppelkopfAIOpeningLeadChance(1, card(c.card)), c.chance, 1e-4) << c.what;
  }
  // Seats run from 1 to 4; the numbers just below and just above must give 0.
  EXPECT_EQ(doppelkopfAIOpeningLeadChance(0, card("cA")), 0) << "no seat";
  EXPECT_EQ(doppelkopfAIOpeningLeadChance(5, card("cA")), 0) << "no seat";
}

TEST_F(DoppelkopfAISoloTest, HandFeaturesAndAnnouncementLimit) {
  struct Case {
    const char* what;
    const char* hand;
    int32_t seat;  // the dealer is seat 4: seat 1 sits right after him
    // Two columns are sums of others. trumpTotal is queen + trump: 8 + 10 = 18 and 18 + 4 = 22.
    // sideTotal is ace + voids + suits: 5 + 12 + 2 = 19 and 0 + 5 + 0 = 5. The total is not their
    // plain sum: it is 35 rather than 37, and 18 rather than 27.
    int32_t queen, ace, voids, suits, trump, trumpTotal, sideTotal, weakness, total, limit;
  } cases[] = {
      {"two Kreuz-Damen, a standing Kreuz-Ass, voids in Pik and Karo after the dealer", mixedHand, 1, 8, 5, 12, 2,
       10, 18, 19, 0, 35, 2},
      {"both Kreuz-Damen and both Dullen: 18; short of side strength", weddingHand, 2, 18, 0, 5, 0, 4, 22, 5, 4, 18,
       0},
  };
  // The soloist never leads: these hands stay out of Fleischlos, which a leading seat with
  // Asses in three suits reaches.
  doppelkopfArea->options.soloLead = doppelkopfLeadNotSoloist;
  for (const Case& c : cases) {
    deal(c.hand, c.seat);
    cg.gs.akspieler = c.seat;
    doppelkopfAIChooseGame(c.seat);
    const TDoppelkopfAISeat& me = ai(c.seat);
    EXPECT_EQ(me.queenScore, c.queen) << c.what;
    EXPECT_EQ(me.aceScore, c.ace) << c.what;
    EXPECT_EQ(me.voidScore, c.voids) << c.what;
    EXPECT_EQ(me.suitScore, c.suits) << c.what;
    EXPECT_EQ(me.trumpScore, c.trump) << c.what;
    EXPECT_EQ(me.trumpTotal, c.trumpTotal) << c.what;
    EXPECT_EQ(me.sideTotal, c.sideTotal) << c.what;
    EXPECT_EQ(me.weaknessCount, c.weakness) << c.what;
    EXPECT_EQ(me.total, c.total) << c.what;
    EXPECT_EQ(me.announceLimit, c.limit) << c.what;
    EXPECT_EQ(me.aiSoloType, 0) << c.what;
    // All Karo cards are trumps in the normal game, so the void in Karo counts even for a hand
    // that holds Karo cards. In the same way mixedHand is void in Pik although it has two
    // Pik-Damen.
    EXPECT_GE(me.voidScore, 5) << c.what << ": every hand is void in plain Karo";
    // Choosing only evaluates: the solo type the game is being played under must still be the
    // normal game afterwards.
    EXPECT_EQ(doppelkopfArea->doppelkopfSoloType, doppelkopfNormalGame) << c.what;
  }
}

// The last four rows are two hands rated twice with only the lead changed. Leading raises the side
// rating both times, from 55 to 66 and from 75 to 100, while the trump rating stays the same.
TEST_F(DoppelkopfAISoloTest, TrumpAndSideRatings) {
  struct Case {
    const char* what;
    int32_t type;
    const char* hand;
    bool leads;
    int32_t trump, side;
  } cases[] = {
      {"both copies of every Dame, measured against six: the copies rank equal, so 140", doppelkopfDamenSolo,
       damenHand, false, 140, 100},
      {"the Dullen, the Kreuz-Damen and two low trumps of 26, measured against 14", doppelkopfNormalGame, weddingHand,
       false, 49, 0},
      {"ten Herz trumps headed by both Dullen: above the suit solo's minimum", doppelkopfHerzSolo, suitSoloHand, true,
       75, 90},
      {"waiting: both Asses 1, Ass-Zehn-König 0.5, a lone König 0.2", doppelkopfBubenSolo,
       "cA cA c10 sA s10 s9 s9 hA h10 hK dK cJ", false, 22, 55},
      {"leading: the Asses by their chance of standing", doppelkopfBubenSolo,
       "cA cA c10 sA s10 s9 s9 hA h10 hK dK cJ", true, 22, 66},
      {"Fleischlos, leading: a void suit is worth 0.4", doppelkopfFleischlos, highCardsHand, true, 0, 100},
      {"Fleischlos, waiting: four high cards of a suit 0.5", doppelkopfFleischlos, highCardsHand, false, 0, 75},
  };
  for (const Case& c : cases) {
    deal(c.hand);
    // The type has to be set before rating, because doppelkopfAIRateTrumps gets only the hand and
    // must learn from the game state which cards are trumps.
    setType(c.type);
    EXPECT_EQ(doppelkopfAIRateTrumps(sp[1].hand), c.trump) << c.what;
    // The side value of the normal-game row is only a filler and is not compared.
    if (c.type != doppelkopfNormalGame) {
      EXPECT_EQ(doppelkopfAIRateSideSuits(sp[1].hand, 1, c.leads), c.side) << c.what;
    }
  }
}

TEST_F(DoppelkopfAISoloTest, SoloClassThresholds) {
  // The rows sit right on the scaled minimums. 78 times 1.1, 0.85 and 0.65 rounds to 86, 66 and
  // 51, the trump ratings used; 152 scaled likewise rounds to 167, 129 and 99, which are trump
  // plus side: 86 + 81, 66 + 63, 51 + 48. The row with 50 trumps misses 51 and gets 0, though its
  // sum of 110 is well above 99.
  const TDoppelkopfAIMinimums waiting{58, 78, 152};
  struct Case {
    const char* what;
    // In the Fleischlos rows only the side rating decides: a trump rating of 100 does not lift 59
    // above level 2, and a trump rating of 0 does not keep 60 from level 3.
    int32_t type, trump, side, rating;
  } cases[] = {
      {"level 4 at 1.1 times each", doppelkopfDamenSolo, 86, 81, 4},
      {"one trump point short of it", doppelkopfDamenSolo, 85, 81, 3},
      {"level 2 at 0.85", doppelkopfBubenSolo, 66, 63, 2},
      {"level 1 at 0.65", doppelkopfKreuzSolo, 51, 48, 1},
      {"below every level", doppelkopfKreuzSolo, 50, 60, 0},
      {"Fleischlos at 60", doppelkopfFleischlos, 0, 60, 3},
      {"Fleischlos at 59", doppelkopfFleischlos, 100, 59, 2},
      {"Fleischlos at 40", doppelkopfFleischlos, 0, 40, 1},
      {"Fleischlos at 39", doppelkopfFleischlos, 0, 39, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(doppelkopfAIRateSoloClass(waiting, c.type, c.trump, c.side), c.rating) << c.what;
}

TEST_F(DoppelkopfAISoloTest, SoloChoice) {
  struct Case {
    const char* what;
    const char* hand;
    int32_t dealer, soloLead;
    // The chosen type and its rating are separate results. With the soloist leading, twoAssesHand
    // picks the Damensolo although its rating is 0, so a rating of 0 does not mean that the solo
    // was turned down.
    int32_t soloType, soloLimit, soloRating;
  } cases[] = {
      {"every Dame and four Asses: Damensolo, soloist up to level 3", damenHand, 2, doppelkopfLeadNormal,
       doppelkopfDamenSolo, 3, 4},
      {"Asses and Zehnen, leading: Fleischlos up to level 4", highCardsHand, 4, doppelkopfLeadNormal,
       doppelkopfFleischlos, 4, 3},
      {"the same hand when the soloist never leads", highCardsHand, 4, doppelkopfLeadNotSoloist,
       doppelkopfFleischlos, 0, 3},
      {"nothing to play alone", plainHand, 2, doppelkopfLeadNormal, 0, 0, 0},
      {"Asses in three suits and the four best Damen, leading: Damensolo, not Fleischlos", mixedHand, 4,
       doppelkopfLeadNormal, doppelkopfDamenSolo, 2, 4},
      {"an Ass in every suit with eight cards below them: no Fleischlos, though its side rating is 85",
       loneAssesHand, 4, doppelkopfLeadNormal, 0, 0, 0},
      {"ten Herz trumps headed by both Dullen and two Asses, leading: Herz-Solo", suitSoloHand, 4,
       doppelkopfLeadNormal, doppelkopfHerzSolo, 0, 3},
      {"every Dame, two single Asses, leading: Damensolo at the lower minimums", twoAssesHand, 4,
       doppelkopfLeadNormal, doppelkopfDamenSolo, 0, 3},
      {"the same hand not leading", twoAssesHand, 2, doppelkopfLeadNormal, 0, 0, 0},
      {"the soloist leads: every seat counts as leading", twoAssesHand, 2, doppelkopfLeadSoloist,
       doppelkopfDamenSolo, 0, 0},
      {"the soloist never leads: the higher minimums", twoAssesHand, 4, doppelkopfLeadNotSoloist, 0, 0, 0},
      {"every Bube and Asses in three suits: the Buben-Solo above 160 keeps Fleischlos out", bubenHand, 4,
       doppelkopfLeadNormal, doppelkopfBubenSolo, 3, 4},
  };
  for (const Case& c : cases) {
    deal(c.hand);
    // With the normal lead, dealer 4 lets seat 1 lead and dealer 2 does not; soloLead can override
    // this either way.
    cg.gs.dealer = c.dealer;
    doppelkopfArea->options.soloLead = c.soloLead;
    doppelkopfAIChooseGame(1);
    const TDoppelkopfAISeat& me = ai(1);
    EXPECT_EQ(me.aiSoloType, c.soloType) << c.what;
    // Type 0 means no solo was chosen, so there is no entry of the per-type arrays to compare.
    if (c.soloType == 0) continue;
    EXPECT_EQ(me.soloAnnounceLimit[c.soloType], c.soloLimit) << c.what;
    EXPECT_EQ(me.soloRating[c.soloType], c.soloRating) << c.what;
    EXPECT_EQ(me.announceLimit, 0) << c.what << ": a soloist makes no normal-game announcements";
    EXPECT_EQ(doppelkopfArea->doppelkopfSoloType, doppelkopfNormalGame) << c.what;
  }
}

// Kind 66 asks for Gesund (66) or Vorbehalt (84), kind 84 for Solo (86) or Hochzeit (87), and kind
// 88 for the solo type. 66 and 84 are thus both question kinds and answer values.
TEST_F(DoppelkopfAISoloTest, VorbehaltSoloAndHochzeitAnswers) {
  struct Case {
    const char* what;
    const char* hand;
    int32_t kind;
    std::vector<int16_t> offered;
    int32_t answer;
  } cases[] = {
      {"a solo hand says Vorbehalt", damenHand, 66, {66, 84}, 84},
      {"both Kreuz-Damen without a solo: Vorbehalt, not a silent wedding", weddingHand, 66, {66, 84}, 84},
      {"a plain hand: Gesund", plainHand, 66, {66, 84}, 66},
      {"the solo hand chooses Solo", damenHand, 84, {86, 87}, 86},
      {"both Kreuz-Damen: Hochzeit", weddingHand, 84, {86, 87}, 87},
      {"Hochzeit not offered: Solo, the one offered answer", weddingHand, 84, {86}, 86},
      {"the chosen solo type", damenHand, 88, {6, 5, 1, 2, 3, 4, 7}, doppelkopfDamenSolo},
  };
  for (const Case& c : cases) {
    deal(c.hand);
    cg.gs.dealer = 2;
    // Question 66 gets no evaluation beforehand, so the answer has to work one out from the hand.
    // The later questions build on an evaluation already stored for the seat, which is made here.
    if (c.kind != 66) doppelkopfAIChooseGame(1);
    offer(c.kind, c.offered);
    EXPECT_EQ(doppelkopfAIAnswer(c.kind), c.answer) << c.what;
  }
}

TEST_F(DoppelkopfAISoloTest, SoloTypeNotOfferedTakesTheBestRatedOffered) {
  deal(mixedHand);
  // The evaluation is planted by hand, with a chosen type that is missing from the offer below.
  // The answer must then go by the ratings, where Herz with 3 beats Buben with 2.
  ai(1).aiSoloType = doppelkopfBubenDamenSolo;
  ai(1).soloRating = {};
  ai(1).soloRating[doppelkopfHerzSolo] = 3;
  ai(1).soloRating[doppelkopfBubenSolo] = 2;
  offer(88, {6, 5, 1, 2, 3, 4, 7});
  EXPECT_EQ(doppelkopfAIAnswer(88), doppelkopfHerzSolo);
  ai(1).aiSoloType = 0;
  ai(1).soloRating = {};
  // The fallback is the first value in the order offered, here 6, and not the lowest number.
  EXPECT_EQ(doppelkopfAIAnswer(88), 6) << "no rating at all: the first offered";
}

// An announcement is made while the level already reached is below the limit that applies: limit 2
// announces at level 0 and stops at level 2. Which limit applies depends on the seat's part. The
// normal game uses announceLimit, a solo's opponent its soloRating (1 announces despite
// announceLimit 0), and the soloist its soloAnnounceLimit (0 stays silent despite announceLimit 5
// and rating 3).
TEST_F(DoppelkopfAISoloTest, AnnouncementsUpToTheLimit) {
  struct Case {
    const char* what;
    int32_t kind;
    std::vector<int16_t> offered;
    int32_t soloType, soloist;
    int32_t limit, soloLimit, soloRating, reLevel;
    // The value 0 has two meanings. For kind 89 it is Keine Ansage; for kind 47 it is the offered
    // announcement itself, and trickAINoOption means that the card is played without one.
    int32_t answer;
  } cases[] = {
      {"before the first card, within the limit", 89, {89, 0}, 0, 0, 2, 0, 0, 0, 89},
      {"before the first card, limit 0: Keine Ansage", 89, {89, 0}, 0, 0, 0, 0, 0, 0, 0},
      {"the limit reached", 89, {89, 0}, 0, 0, 2, 0, 0, 2, 0},
      {"with the card question, within the limit", 47, {0}, 0, 0, 1, 0, 0, 0, 0},
      {"with the card question, beyond the limit: the card", 47, {0}, 0, 0, 1, 0, 0, 1, trickAINoOption},
      {"card question without an announcement", 47, {}, 0, 0, 5, 0, 0, 0, trickAINoOption},
      {"a solo's opponent by its own rating of the solo", 89, {89, 0}, doppelkopfDamenSolo, 2, 0, 0, 1, 0, 89},
      {"a soloist by the level it planned", 89, {89, 0}, doppelkopfDamenSolo, 1, 5, 0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    deal("c9 s9 h9 d9 c9 s9 h9 d9 cK sK hK dK");  // no Kreuz-Dame: the Kontra side
    setType(c.soloType, c.soloist);
    // Both sides get the same level, so a row's reLevel counts whether seat 1 is on the Re or the
    // Kontra side.
    doppelkopfGameWide().doppelkopfKontraLevel = c.reLevel;
    doppelkopfGameWide().doppelkopfReLevel = c.reLevel;
    // All three limits are written for every row, so nothing planted for an earlier row can decide
    // a later one. The solo rows all play the Damensolo, so only that entry is needed.
    ai(1).announceLimit = c.limit;
    ai(1).soloAnnounceLimit[doppelkopfDamenSolo] = uint8_t(c.soloLimit);
    ai(1).soloRating[doppelkopfDamenSolo] = uint8_t(c.soloRating);
    offer(c.kind, c.offered);
    EXPECT_EQ(doppelkopfAIAnswer(c.kind), c.answer) << c.what;
  }
}

TEST_F(DoppelkopfAISoloTest, ASavedGameKeepsTheSeatsEvaluation) {
  TDoppelkopfArea& kept = doppelkopfGameArea();
  // kept refers to the shared area, so its content is copied here and put back at the end. The
  // checks in between are EXPECTs, which carry on after a failure, so the restoring line is still
  // reached.
  const TDoppelkopfArea before = kept;
  TDoppelkopfAISeat& s2 = kept.doppelkopfAISeats[2];
  s2.aiSoloType = doppelkopfFleischlos;
  s2.announceLimit = 3;
  s2.soloRating[doppelkopfFleischlos] = 4;
  s2.soloAnnounceLimit[doppelkopfKaroSolo] = 2;
  s2.weaknessCount = 5;
  ByteWriter w;
  TRecordIo out(w);
  doppelkopfAreaImageIo(out, cg.gs);
  // Wiping the area first makes sure that the values checked below can only come from the bytes
  // read back.
  kept = TDoppelkopfArea{};
  ByteReader r(w.bytes());
  TRecordIo in(r);
  doppelkopfAreaImageIo(in, cg.gs);
  EXPECT_FALSE(in.failed());
  // Reading must use up exactly as many bytes as were written; otherwise whatever follows in a
  // saved game would be read from the wrong place.
  EXPECT_EQ(in.pos(), out.pos());
  const TDoppelkopfAISeat& got = kept.doppelkopfAISeats[2];
  EXPECT_EQ(got.aiSoloType, doppelkopfFleischlos);
  EXPECT_EQ(got.announceLimit, 3);
  EXPECT_EQ(got.soloRating[doppelkopfFleischlos], 4);
  EXPECT_EQ(got.soloAnnounceLimit[doppelkopfKaroSolo], 2);
  EXPECT_EQ(got.weaknessCount, 5);
  kept = before;
}

// Four computer seats of mixed strengths over many seeded deals with the options drawn at
// random: every question from the Vorbehalt to the first card (66, 84, 88, 89, and 47
// with its announcement) gets a value the real builder offered, and play always starts.
TEST_F(DoppelkopfAISoloTest, SeededDealsAnswerOnlyOfferedValues) {
  doppelkopfInstallAreaQueries(gameAreas);
  // The fixed seed gives the same 150 games on every run, so the game number in a failure message
  // is enough to find the deal again.
  randomSeed(20261211);
  std::set<int32_t> kindsAsked;
  for (int game = 0; game < 150; game++) {
    freshGame();
    TDoppelkopfOptions& o = doppelkopfArea->options;
    o.bubenDamenSolo = uint8_t(randomBelow(2));
    o.soloLead = 1 + randomBelow(3);
    for (uint8_t& a : o.announcements) a = uint8_t(randomBelow(4) > 0);
    doppelkopfBuildDeck();
    for (int s = 1; s <= 4; s++) {
      THand h{};
      // The stock counts from 1 and is cut into four blocks of twelve: seat 2 gets cards 13 to 24.
      for (int i = 1; i <= 12; i++) handaddk(h, sp[doppelkopfStockStack].hand.k[(s - 1) * 12 + i]);
      setStack(s, h);
      cg.gs.seatProfiles[s].strength = 1 + randomBelow(3);
    }
    // The cards were copied out, not moved, so the stock is emptied to keep each card in one
    // place.
    sp[doppelkopfStockStack].count = 0;
    TGameState& gs = cg.gs;
    gs.dealer = 1 + randomBelow(4);
    gs.akspieler = gs.dealer;
    gs.phase = doppelkopfPhaseVorbehalt;
    gs.step = gs.subStep = 0;
    gs.awaitingAction = 0;
    bool playing = false;
    // The tick limit turns a phase that never ends into a failed check below instead of an endless
    // loop.
    for (int tick = 0; tick < 400 && !playing; tick++) {
      // A value of 2 means a question is waiting. The answer goes in through getBlender and
      // doppelkopfCheckAction, which may still refuse it; then the waiting flag and subState are
      // cleared so that the step functions can go on.
      if (gs.awaitingAction == 2) {
        const int32_t kind = gs.bl.decisionKind;
        kindsAsked.insert(kind);
        const int32_t value = doppelkopfAIAnswer(kind);
        ASSERT_TRUE(trickAIOffered(value)) << "game " << game << ", kind " << kind << ", answer " << value;
        gs.getBlender = TGetBlender{0, int16_t(value), 2};
        ASSERT_TRUE(doppelkopfCheckAction(2, 0, value)) << "refused: game " << game << ", kind " << kind;
        gs.awaitingAction = 0;
        gs.subState = 0;
      }
      switch (gs.phase) {
        case doppelkopfPhaseVorbehalt: doppelkopfStepVorbehalt(); break;
        case doppelkopfPhaseSolo: doppelkopfStepSolo(); break;
        case doppelkopfPhaseAnnouncements: doppelkopfStepAnnouncements(); break;
        // A phase outside the three before play means the cards are being played. The break leaves
        // only the switch, so the flag is what ends the loop.
        default: playing = true; break;
      }
    }
    ASSERT_TRUE(playing) << "game " << game << " stalled before the first card";
    // The first card question: an announcement when offered and wanted, else the card.
    doppelkopfLegalCards(doppelkopfArea->legalCards);
    buildDecisionKind(47);
    const int32_t value = doppelkopfAIAnswer(47);
    // 4700 is this test's own mark for a card question that offered an announcement, to tell it
    // from a plain 47.
    if (gs.bl.showOptions) kindsAsked.insert(4700);
    EXPECT_TRUE(value == trickAINoOption || trickAIOffered(value)) << "game " << game << ", answer " << value;
  }
  // Without this check the test could pass even if the random options never led to one of the
  // questions.
  for (int32_t kind : {66, 84, 88, 89, 4700}) EXPECT_TRUE(kindsAsked.count(kind)) << "never asked: " << kind;
}

}  // namespace
