// Every decision kind's permissions, options, values and recorded kind, as a table; the
// option helpers; the panel's row layout; the panel for the user and for other seats.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/card_names.h"
#include "core/decision_panel.h"
#include "core/game_callbacks.h"
#include "core/game_state_image.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "games/skat/skat_callbacks.h"
#include "games/skat/skat_state.h"
#include "core/program_state.h"
#include "table/stack_sync.h"
#include "tests/core/driver_fixture.h"
#include "tests/support/alerts.h"
#include "tests/support/cards.h"

namespace {

// Puts three seats in play with seat 2 to decide, on top of the driver fixture. Tests that need
// the user set akspieler to 1, since some kinds record another number or offer other options for
// that seat.
class DecisionTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    // Captions such as "! Kreuz" are built from this table. Entry 0 stays empty because suits
    // count from 1.
    const char* suits[5] = {"", "Kreuz", "Pik", "Herz", "Karo"};
    for (int s = 1; s <= 4; s++) suitNameTable[1][s] = suits[s];
    envParam.cardStyle = 1;
    playerCount = 3;
    cg.seatCount = 3;
    cg.gs.akspieler = 2;
  }
  // The name tables are global and would carry over into later tests. The rank name is set by just
  // one row of the kind table, but clearing it here also covers a run that stops early.
  void TearDown() override {
    for (int s = 1; s <= 4; s++) suitNameTable[1][s].clear();
    rankNameTable[4][rankQueen].clear();
    DriverTest::TearDown();
  }
};

// Joins the options as "caption=value" with | between them, for example "!a=1|!c=3", so one
// comparison checks captions, values, order and count. Options start at 1, and the limit of 8
// keeps the loop inside the texts even if optionCount is wrong.
std::string optionsText(const TDecisionBlock& b) {
  std::string t;
  for (int n = 1; n <= b.optionCount && n <= 8; n++)
    t += (n > 1 ? "|" : "") + b.optionTexts[n].str() + "=" + std::to_string(b.optionValues[n]);
  return t;
}

// Writes the three permissions as digits: "P1 C0 O1" means piles can be selected, cards cannot,
// and option buttons are shown.
std::string permsText(const TDecisionBlock& b) {
  return "P" + std::to_string(b.pilesSelectable) + " C" + std::to_string(b.cardsSelectable) + " O" +
         std::to_string(b.showOptions);
}

// Deals the cards into slots 1 to count and then rebuilds the seat's hand from the slots; without
// that last step code reading the hand would still see the old cards. It also fills piles, which
// share the numbering: giveSeat(11, "c7") leaves one card in the Mau-Mau stock.
void giveSeat(int seat, const char* cards) {
  THand h = handOf(cards);
  sp[seat].count = h.anz;
  for (int i = 1; i <= h.anz; i++) sp[seat].slots[i].card = h.k[i];
  syncHandFromSlots(sp[seat]);
}

// Schafkopf's trumps while nothing is declared: every Ober and Unter, and Herz. A Sie hand
// holds no plain card, so it has no suit to call.
const TGameCallbacks schafkopfBiddingTrumps = {
    .isTrump = [](const TCard& c) { return c.t == rankQueen || c.t == rankJack || c.f == suitHearts; }};

// One row of the kind table. The setup may be empty; it runs after the state has been reset and
// before the decision is built, so it can override the acting seat, the queries and the hands.
struct TKindCase {
  const char* what;
  TGameId game;
  int32_t kind;
  std::function<void()> setup;
  const char* perms;    // "P0 C0 O1"
  const char* options;  // "" when the kind shows none (checked only while O is 1)
  // The number expected in decisionKind afterwards. It is often the kind asked for, but not
  // always: the Gin Rummy up-card asks for 78 and records 77, and swapping all in Schwimmen asks
  // for 76 and records 70.
  int32_t recorded;
};

// Builds each decision from a clean state and compares permissions, options and recorded kind.
// Kinds that occur several times show how rules or hands change the result. Texts appear as their
// keys in braces, so only the choice of text is checked, not its wording.
TEST_F(DecisionTest, EveryKindTable) {
  const TKindCase cases[] = {
      {"Kontra", gidSkat, 44, {}, "P0 C0 O1", "! {f_skat_kontra}=1|! {f_skat_keinkontra}=-1", 44},
      {"Re", gidSkat, 63, {}, "P0 C0 O1", "! {f_skat_re}=2|! {f_skat_keinre}=-1", 63},
      {"Sup", gidSkat, 64, {}, "P0 C0 O1", "! {f_skat_sup}=3|! {f_skat_keinsup}=-1", 64},
      {"Hirsch", gidSkat, 65, {}, "P0 C0 O1", "! {f_skat_hirsch}=4|! {f_skat_keinhirsch}=-1", 65},
      {"bid", gidSkat, 48,
       [] { skatGameArea().skatBidIndex = 2, skatGameArea().skatBidList[2] = 20; },
       "P0 C0 O1", "! {f_skat_bid}20{f_skat_reizen}=41|! {f_skat_passen}=43", 48},
      {"bid past the list's highest value", gidSkat, 48,
       [] {
         // The list ends at entry 61 with 264, which has already been bid, and the index points
         // one past it. There is no higher bid to offer, so passing is the only option left.
         TSkatArea& a = skatGameArea();
         a.currentBid = 264, a.skatBidCount = 61, a.skatBidIndex = 62, a.skatBidList[61] = 264;
       },
       "P0 C0 O1", "! {f_skat_passen}=43", 48},
      {"answer a bid", gidSkat, 49, [] { skatGameArea().currentBid = 18; }, "P0 C0 O1",
       "! {f_skat_call}18{f_skat_halten}=42|! {f_skat_passen}=43", 49},
      {"take the skat", gidSkat, 50, {}, "P0 C0 O1", "! {f_skat_skatnehmen}=51|! {f_skat_handspiel}=45", 50},
      {"push the skat", gidSkat, 67, {}, "P0 C0 O1", "! {f_skat_skatnehmen}=51|! {f_skat_skatschieben}=45", 67},
      {"Rum", gidSkat, 60, {}, "P0 C0 O1", "!{f_skat_ohnerum}=51|! {f_skat_rum}=46|! {f_skat_handspiel}=45", 60},
      {"skat laid down", gidSkat, 53, {}, "P1 C0 O1", "! {f_dialog_fertig}=53", 53},
      {"cards to lay down", gidSkat, 54, {}, "P1 C1 O0", "", 54},
      {"game choice", gidSkat, 55, {}, "P0 C0 O1",
       "!{f_dialog_spielkein}=14|! Kreuz=1|! Pik=2|! Herz=3|! Karo=4|! Grand=11|! Null=10", 55},
      {"announcement", gidSkat, 56, {}, "P0 C0 O1",
       "!{f_skat_nichtssagen}=1|! {f_skat_schneider}=2|! {f_skat_schwarz}=3|! {f_skat_ouvert}=4", 56},
      {"Null ouvert", gidSkat, 57, {}, "P0 C0 O1", "!{f_skat_null}=1|!{f_skat_nullouv}=4", 57},
      {"play a card", gidSkat, 58, {}, "P0 C1 O0", "", 58},
      {"Spitze", gidSkat, 59, {}, "P0 C0 O1", "!Spitze ansagen=61|! Keine Spitze=62", 59},
      {"Gesund in Skat", gidSkat, 66, {}, "P0 C0 O1", "!{f_skat_gesund}=66|!{f_skat_grandhand}=84", 66},
      {"Gesund elsewhere", gidDoppelkopf, 66, {}, "P0 C0 O1", "!{f_skat_gesund}=66|!{f_skat_vorbehalt}=84", 66},
      {"Jungfrau", gidSkat, 68, {}, "P0 C0 O1", "!{f_skat_jungfrausagen}=68|!{f_skat_nichtssagen}=0", 68},
      {"Doppelkopf card with announcement", gidDoppelkopf, 47,
       [] {
         // The next announcement is level 1 and the seat is not on the Kontra side, so the button
         // says "Re" and stands beside the playable cards. Without these answers the same kind has
         // no options, as the next row shows.
         gameAreas.doppelkopfNextAnnouncementNow = [](int32_t) { return int32_t(1); };
         gameAreas.doppelkopfNextAnnouncementFor = [](int32_t) { return int32_t(1); };
         gameAreas.doppelkopfIsKontraSide = [](int32_t) { return false; };
       },
       "P0 C1 O1", "!Re=0", 47},
      {"Doppelkopf card", gidDoppelkopf, 47, {}, "P0 C1 O0", "", 47},
      {"Jass card", gidJass, 47, {}, "P0 C1 O0", "", 47},
      {"Doppelkopf announcement", gidDoppelkopf, 89,
       [] {
         // For level 2 the caption is "Keine 90" even though the seat is on the Kontra side.
         gameAreas.doppelkopfIsKontraSide = [](int32_t) { return true; };
         gameAreas.doppelkopfNextAnnouncementFor = [](int32_t) { return int32_t(2); };
       },
       "P0 C0 O1", "!Keine 90=89|!Keine Ansage=0", 89},
      {"reservation", gidDoppelkopf, 84, {}, "P0 C0 O1", "!Solo=86", 84},
      {"reservation with Hochzeit", gidDoppelkopf, 84, [] { gameAreas.doppelkopfHochzeitOption = [] { return true; }; },
       "P0 C0 O1", "!Solo=86|!Hochzeit=87", 84},
      {"solo type", gidDoppelkopf, 88,
       [] { gameAreas.doppelkopfSoloPrefix = [](int32_t r, bool) { return "S" + std::to_string(r); }; },
       "P0 C0 O1", "!S6=6|!S5=5|!Kreuz=1|!Pik=2|!Herz=3|!Karo=4|!Fleischlos=7", 88},
      {"Schafkopf play or pass", gidSchafkopf, 97, {}, "P0 C0 O1", "!{f_skat_spielansagen}=96|!{f_skat_passen}=43", 97},
      {"Schafkopf also play, nobody", gidSchafkopf, 93, {}, "P0 C0 O1", "!Spielen=93|!{f_dialog_weiter}=37", 93},
      {"Tout", gidSchafkopf, 94, {}, "P0 C0 O1", "!Tout=94|!Normal=95", 94},
      {"contract without special rules", gidSchafkopf, 92, [] { giveSeat(2, "c7 s7 d7 h7"); }, "P0 C0 O1",
       "!Farbsolo=2|!Wenz=3|!Geier=4|!Rufspiel=8", 92},
      {"contract with the pass rule", gidSchafkopf, 92,
       [] { gameAreas.schafkopfRules = [] { TSchafkopfRules r{}; r.passOption = true; return r; }; },
       "P0 C0 O1", "!Passen=43|!Farbsolo=2|!Wenz=3|!Geier=4", 92},
      {"contract above a plain Wenz, Tout on", gidSchafkopf, 92,
       [] {
         // The highest contract so far is 3, a plain Wenz. A Farbsolo still beats it, while
         // contracts 3 to 6 are offered only as Tout. The following row differs just in the sixth
         // rule, which is switched off there, and only the Farbsolo remains.
         gameAreas.schafkopfRules = [] { return TSchafkopfRules{false, true, true, true, true, true, false}; };
         gameAreas.schafkopfSeatsWanting = [] { return int32_t(2); };
         gameAreas.schafkopfHighestContract = [] { return TContractRecord{3, 0, 0}; };
       },
       "P0 C0 O1", "!Farbsolo=2|!Wenz-Tout=3|!Geier-Tout=4|!Farbwenz-Tout=5|!Farbgeier-Tout=6", 92},
      {"contract above a plain Wenz, Tout off", gidSchafkopf, 92,
       [] {
         gameAreas.schafkopfRules = [] { return TSchafkopfRules{false, true, true, true, true, false, false}; };
         gameAreas.schafkopfSeatsWanting = [] { return int32_t(2); };
         gameAreas.schafkopfHighestContract = [] { return TContractRecord{3, 0, 0}; };
       },
       "P0 C0 O1", "!Farbsolo=2", 92},
      {"Sie with a Sie hand", gidSchafkopf, 92,
       [] {
         // The Sie check needs to know the trumps before any contract is declared. Under these
         // callbacks all eight Ober and Unter are trumps, so Sie is offered as 1; and as the hand
         // has no plain card to call with, the Rufspiel is missing.
         registerGameCallbacks(gidSchafkopf, &schafkopfBiddingTrumps);
         gameAreas.schafkopfRules = [] { TSchafkopfRules r{}; r.sie = true; return r; };
         giveSeat(2, "cQ sQ hQ dQ cJ sJ hJ dJ");
       },
       "P0 C0 O1", "!Sie=1|!Farbsolo=2|!Wenz=3|!Geier=4", 92},
      {"Rufspiel kept with a plain card of a suit whose Ace is out", gidSchafkopf, 92,
       [] { giveSeat(2, "cA sA d7 cQ"); }, "P0 C0 O1", "!Farbsolo=2|!Wenz=3|!Geier=4|!Rufspiel=8", 92},
      {"Rufspiel gone with three aces", gidSchafkopf, 92, [] { giveSeat(2, "cA sA dA h7"); }, "P0 C0 O1",
       "!Farbsolo=2|!Wenz=3|!Geier=4", 92},
      {"Rommé draw", gidRomme, 78, {}, "P1 C0 O0", "", 78},
      {"Gin Rummy up-card", gidRomme, 78, [] { gameAreas.ginUpCardPhase = [] { return true; }; }, "P1 C0 O1",
       "!{f_ginrummy_drawupcard}=78|!{f_ginrummy_pass}=43", 77},
      {"Rommé meld", gidRomme, 79, {}, "P1 C1 O1", "!{f_romme_auslegen}=79|!{f_romme_fertig}=0", 79},
      {"Rommé meld again", gidRomme, 125, {}, "P1 C1 O1",
       "!{f_canasta_neubeginnen}=83|!{f_romme_auslegen}=79|!{f_romme_fertig}=0", 125},
      {"Gin knock", gidRomme, 71, {}, "P0 C1 O1", "!{f_ginrummy_klopfen}=71", 71},
      {"Gin knock before the up-card turns", gidRomme, 71, [] { gameAreas.ginUpCardPhase = [] { return true; }; },
       "P0 C1 O0", "", 70},
      {"discard", gidCanasta, 80, {}, "P0 C1 O0", "", 80},
      {"Canasta draw", gidCanasta, 81, {}, "P1 C0 O0", "", 81},
      {"Canasta meld", gidCanasta, 82,
       [] { gameAreas.canastaMeldView = [] { return TCanastaMeldView{true, 1, 0, false, false, 0, 50, 90}; }; },
       "P1 C1 O1", "!{f_canasta_melden}=82|!{f_canasta_neubeginnen}=83|!{f_canasta_fertig}=37", 82},
      {"Canasta meld, cards to lay", gidCanasta, 82,
       [] { gameAreas.canastaMeldView = [] { return TCanastaMeldView{true, 1, 2, false, true, 0, 50, 90}; }; },
       "P1 C1 O1", "!{f_canasta_melden}=82|!{f_canasta_neubeginnen}=83", 82},
      {"Schwimmen take", gidSchwimmen, 75, {}, "P1 C0 O0", "", 75},
      {"Schwimmen push or knock", gidSchwimmen, 70, {}, "P0 C1 O1", "!Schieben=72|!Klopfen=71", 70},
      {"Schwimmen swap all", gidSchwimmen, 76, {}, "P0 C1 O1", "!Schieben=72|!Klopfen=71|!Alle tauschen=77", 70},
      {"Schwimmen new cards", gidSchwimmen, 69, {}, "P0 C0 O1", "!Neue Karten=69|!Behalten=0", 69},
      {"poker, nothing to call", gidPoker, 98,
       [] { gameAreas.pokerActionText = [](int32_t c) { return "A" + std::to_string(c); }; }, "P0 C0 O1",
       "!A3=43|!A2=42|!A0 0 €=100|!A4=101", 98},
      {"poker, something to call", gidPoker, 98,
       [] {
         // The stub puts the action code into the caption, so the row shows which text each button
         // asked for: 3 for passing, 2 for calling, 0 for raising and 4 for the last button.
         gameAreas.pokerActionText = [](int32_t c) { return "A" + std::to_string(c); };
         // The captions show money, not the stored numbers: 40 to call appears as 1000 € and the
         // bet of 80 as 2000 €, which is 25 € for each unit. Blackjack's bet of 10 gives 250 € in
         // the same way.
         gameAreas.pokerAmountToCall = [](int32_t) { return int32_t(40); };
         gameAreas.pokerCurrentBet = [] { return int32_t(80); };
       },
       "P0 C0 O1", "!A3=43|!A2 1000 €=99|!A0 2000 €=100|!A4=101", 98},
      {"poker hand over", gidPoker, 102, {}, "P0 C0 O1", "!{f_dialog_weiter}=37", 102},
      {"Blackjack bet", gidBlackjack, 106, [] { gameAreas.blackjackBet = [] { return int32_t(10); }; }, "P0 C0 O1",
       "!{f_dialog_bet}250 €{f_dialog_setzen}=0", 106},
      {"Blackjack play", gidBlackjack, 107, {}, "P0 C0 O1", "!{f_dialog_karteziehen}=75|!{f_dialog_keinekarte}=37", 107},
      {"Blackjack play, doubling", gidBlackjack, 107, [] { gameAreas.blackjackCanDouble = [] { return true; }; },
       "P0 C0 O1", "!{f_dialog_verdoppeln}=109|!{f_dialog_karteziehen}=75|!{f_dialog_keinekarte}=37", 109},
      {"Schnapsen, talon closed", gidSchnapsen, 103, [] { gameAreas.schnapsenTalonClosed = [] { return true; }; },
       "P0 C1 O0", "", 103},
      {"Schnapsen, close and exchange", gidSchnapsen, 103,
       [] {
         // The options also decide the recorded kind: 108 when closing and exchanging are both
         // offered, 107 with closing alone, and 103 when the talon is closed and there are no
         // buttons.
         gameAreas.schnapsenMayClose = [] { return true; };
         gameAreas.schnapsenMayExchange = [] { return true; };
         gameAreas.schnapsenTrumpExchangeCard = [](int32_t) { return int32_t(3); };
       },
       "P0 C1 O1", "! Talon sperren=104|! Trumpf tauschen=105", 108},
      {"Schnapsen, close only", gidSchnapsen, 103, [] { gameAreas.schnapsenMayClose = [] { return true; }; },
       "P0 C1 O1", "! Talon sperren=104", 107},
      {"Jass trump", gidJass, 110, {}, "P0 C0 O1", "! Kreuz=1|! Pik=2|! Herz=3|! Karo=4|! Schieben=72", 110},
      {"Jass trump with Obenabe", gidJass, 110, [] { gameAreas.jassObenabe = [] { return true; }; }, "P0 C0 O1",
       "! Kreuz=1|! Pik=2|! Herz=3|! Karo=4|! Obenabe=15|! Schieben=72", 110},
      {"Jass trump pushed", gidJass, 111, {}, "P0 C0 O1", "! Kreuz=1|! Pik=2|! Herz=3|! Karo=4", 110},
      {"Slalom direction", gidJass, 112, {}, "P0 C0 O1", "!Slalom Obenabe=18|!Slalom Undenufe=19", 112},
      {"Weis, none", gidJass, 113, {}, "P0 C1 O0", "", 115},
      {"further Weis", gidJass, 114,
       [] {
         // Captions and values count from 1 here too. The one Weis supplied becomes the first
         // button, and "Kein Weis mehr" with value 0 is added behind it.
         gameAreas.jassWeis = [] {
           TJassWeis w{};
           w.count = 1, w.captions[1] = "!Dreiblatt", w.values[1] = 20;
           return w;
         };
       },
       "P0 C1 O1", "!Dreiblatt=20|!Kein Weis mehr=0", 114},
      {"Mau-Mau, nothing to play, no stock", gidMauMau, 37, {}, "P0 C1 O1", "!{f_ginrummy_pass}=43", 43},
      {"Mau-Mau, stock left", gidMauMau, 37, [] { giveSeat(11, "c7"); }, "P1 C1 O0", "", 37},
      {"War continue", gidWar, 37, {}, "P0 C0 O1", "!{f_dialog_weiter}=37", 37},
      {"continue elsewhere", gidSkat, 37, {}, "P0 C1 O1", "!{f_dialog_weiter}=37", 37},
      {"Mau-Mau wish", gidMauMau, 33, {}, "P0 C0 O1", "! Kreuz=1|! Pik=2|! Herz=3|! Karo=4", 33},
      {"Mau-Mau skip", gidMauMau, 32, {}, "P0 C1 O1", "!{f_dialog_aussetzen}=32", 32},
      {"Mau-Mau penalty", gidMauMau, 31,
       [] {
         // A counter of 1 with stacked drawing gives four cards in the caption. The counter is
         // returned by reference, so the test can set it directly.
         gameAreas.maumauPenaltyCounter() = 1;
         gameAreas.maumauStackDraw = [] { return true; };
       },
       "P0 C1 O1", "!{f_dialog_draw}4{f_dialog_ziehen}=31", 31},
      {"War turn", gidWar, 124, {}, "P1 C1 O1", "!{f_gofish_drawcard}=124", 124},
      {"Hearts pass, seat 2", gidHearts, 116, [] { gameAreas.heartsPassDirection = [] { return int32_t(2); }; },
       "P0 C1 O1", "! {f_hearts_rechts}=116", 116},
      {"Hearts pass, user", gidHearts, 116, [] { cg.gs.akspieler = 1; }, "P0 C1 O1", "! {f_hearts_links}=116", 114},
      {"Hearts card", gidHearts, 117, {}, "P0 C1 O0", "", 117},
      {"Hearts first card of the user", gidHearts, 117,
       [] {
         // Thirteen cards in the user's hand mean that none has been played yet, and this first
         // card is recorded as 118 instead of 117.
         cg.gs.akspieler = 1;
         giveSeat(1, "c2 c3 c4 c5 c6 c7 c8 c9 c10 cJ cQ cK cA");
       },
       "P0 C1 O0", "", 118},
      {"Go Fish tell", gidGoFish, 119, {}, "P0 C0 O1", "!{f_say_gofish}=119", 119},
      {"Go Fish give", gidGoFish, 120, {}, "P0 C0 O1", "!{f_gofish_givecards}=120", 120},
      {"Go Fish give several, user", gidGoFish, 120,
       [] {
         // The user holds two sevens and was asked for sevens. More than one card to give changes
         // the recorded kind from 120 to 123, while the button stays the same.
         cg.gs.akspieler = 1;
         giveSeat(1, "c7 s7 h9");
         gameAreas.goFishAskedRank = [] { return int32_t(rank7); };
       },
       "P0 C0 O1", "!{f_gofish_givecards}=120", 123},
      {"Go Fish draw, empty stock, user", gidGoFish, 121, [] { cg.gs.akspieler = 1; }, "P1 C0 O1",
       "!{f_dialog_weiter}=121", 124},
      {"Old Maid draw", gidOldMaid, 122, [] { gameAreas.oldMaidFirstCount = [] { return int32_t(2); }; }, "P0 C1 O0",
       "", 121},
      {"Old Maid pairs", gidOldMaid, 123,
       [] {
         // The rank name goes into one text and that text into another, hence the nested braces in
         // the expected caption.
         rankNameTable[4][rankQueen] = "Damen";
         gameAreas.oldMaidRank = [] { return int32_t(rankQueen); };
       },
       "P0 C0 O1", "!{f_oldmaid_ablegen:{f_gofish_paircomplete:Damen}}=123", 123},
  };
  for (const TKindCase& c : cases) {
    // The stubs of the previous row must go first, or its rules would answer for this one.
    // Everything reset here has to come before the setup, which may change any of it.
    resetGameAreaQueries();
    cg.gameId = c.game;
    cg.gs.akspieler = 2;
    skatGameArea() = TSkatArea{};
    // Covers the piles as well as the players, so that cards dealt to the stock by one row do not
    // change the options of the next.
    for (int s = 1; s <= 12; s++) sp[s].count = 0;
    cg.gs.bl = TDecisionBlock{};
    // Calling an empty std::function throws, so rows without a setup are skipped here.
    if (c.setup) c.setup();
    cg.buildDecisionDialog(c.kind);
    const TDecisionBlock& b = cg.gs.bl;
    EXPECT_EQ(permsText(b), c.perms) << c.what << " (kind " << c.kind << ")";
    // Only compared while buttons are shown; otherwise the option list has no meaning for the
    // panel.
    if (b.showOptions) { EXPECT_EQ(optionsText(b), c.options) << c.what << " (kind " << c.kind << ")"; }
    EXPECT_EQ(b.decisionKind, c.recorded) << c.what << " (kind " << c.kind << ")";
    EXPECT_EQ(b.tableSelectable, 0) << c.what;
  }
}

// A Skat computer seat never sees the panel: its decision keeps the values, count and kind its
// player reads, with bare captions; a computer seat of another game still gets its captions.
TEST_F(DecisionTest, ASkatComputerSeatsDecisionHasBareCaptions) {
  // The first three rows are Skat and expect looked-up texts and suit names to be missing, while
  // the fixed words Grand and Null remain. The Schafkopf row is the counterpart with full captions
  // for the same computer seat.
  struct Case {
    TGameId game;
    int32_t kind;
    const char* options;
  };
  const Case cases[] = {
      {gidSkat, 48, "!=41|!=43"},
      {gidSkat, 44, "!=1|!=-1"},
      {gidSkat, 55, "!=14|!=1|!=2|!=3|!=4|! Grand=11|! Null=10"},
      {gidSchafkopf, 97, "!{f_skat_spielansagen}=96|!{f_skat_passen}=43"},
  };
  // Seat 2 is the acting seat set up by the fixture, so making it a computer is enough to leave
  // the captions out.
  cg.seatRecords[2].kind = seatKindComputer;
  for (const Case& c : cases) {
    cg.gameId = c.game;
    skatGameArea() = TSkatArea{};
    cg.gs.bl = TDecisionBlock{};
    cg.buildDecisionDialog(c.kind);
    EXPECT_EQ(optionsText(cg.gs.bl), c.options) << "kind " << c.kind;
    // The kind must survive the shortening, because the computer player chooses its answer by it.
    EXPECT_EQ(cg.gs.bl.decisionKind, c.kind);
  }
}

TEST_F(DecisionTest, PilesOfTheKinds) {
  // The piles from which the decision may take or on which it may lay cards; 0 means there is
  // none. The numbers are those of sp, so in the War row seat 3 is offered its own pile.
  struct Case { TGameId game; int32_t kind; std::function<void()> setup; int32_t pileA, pileB, melding; };
  const Case cases[] = {
      {gidRomme, 78, {}, 11, 13, 0},
      {gidRomme, 79, {}, 12, 0, 1},
      {gidRomme, 71, {}, 13, 0, 0},
      {gidCanasta, 81, [] { gameAreas.canastaCanTakePile = [] { return true; }; }, 11, 13, 0},
      {gidCanasta, 81, {}, 11, 0, 0},
      {gidSchwimmen, 75, {}, 12, 0, 0},
      {gidWar, 124, [] { cg.gs.akspieler = 3; }, 3, 0, 0},
      {gidHearts, 116, [] { gameAreas.heartsPassPile = [] { return int32_t(5); }; }, 5, 0, 1},
      {gidGoFish, 118, {}, 11, 0, 1},
      {gidGoFish, 118, [] { gameAreas.goFishFlag = [] { return true; }; }, 11, 0, 0},
  };
  // The decision block is deliberately not cleared between rows, so building has to write these
  // fields every time: the second Canasta row must turn the 13 left by the first back into 0, and
  // Gin's knock must end the melding mode of the row before.
  for (const Case& c : cases) {
    resetGameAreaQueries();
    cg.gameId = c.game;
    cg.gs.akspieler = 2;
    if (c.setup) c.setup();
    cg.buildDecisionDialog(c.kind);
    EXPECT_EQ(cg.gs.bl.pileA, c.pileA) << "kind " << c.kind;
    EXPECT_EQ(cg.gs.bl.pileB, c.pileB) << "kind " << c.kind;
    EXPECT_EQ(cg.gs.bl.meldingMode, c.melding) << "kind " << c.kind;
  }
}

// Kind 44 first leaves two options behind, then 999 finds no branch. The old options must stay as
// they were while both Mau-Mau counters, set to non-zero values for this, return to 0.
TEST_F(DecisionTest, AKindWithoutBranchKeepsTheOptionsAndClearsMauMauCounters) {
  cg.gameId = gidMauMau;
  cg.buildDecisionDialog(44);
  gameAreas.maumauPenaltyCounter() = 3;
  gameAreas.maumauLastDecision() = 31;
  cg.buildDecisionDialog(999);
  EXPECT_EQ(cg.gs.bl.optionCount, 2);
  EXPECT_EQ(cg.gs.bl.optionValues[2], -1);
  EXPECT_EQ(gameAreas.maumauPenaltyCounter(), 0);
  EXPECT_EQ(gameAreas.maumauLastDecision(), 0);
}

// Each button's value is the seat asked. Seat 1 is asking and seat 3 has no cards, so only 2 and 4
// appear; the values therefore differ from the button positions.
TEST_F(DecisionTest, GoFishAsksTheSeatsThatHoldCards) {
  cg.gameId = gidGoFish;
  playerCount = 4;
  cg.seatNames[2] = "Bea";
  cg.seatNames[4] = "Dora";
  cg.gs.akspieler = 1;
  giveSeat(2, "c7");
  giveSeat(4, "s8");
  cg.buildDecisionDialog(118);
  EXPECT_EQ(optionsText(cg.gs.bl), "!{f_gofish_frage} Bea=2|!{f_gofish_frage} Dora=4");
  EXPECT_EQ(cg.gs.bl.questionText.str(), "") << "nothing chosen yet: the buttons ask with the raised card";
  // A seat chosen before a card cannot ask yet: the panel says what the question still needs.
  gameAreas.goFishFlag = [] { return true; };
  cg.buildDecisionDialog(118);
  EXPECT_EQ(cg.gs.bl.questionText.str(), "!{f_gofish_choosecard}");
  EXPECT_EQ(optionsText(cg.gs.bl), "!{f_gofish_frage} Bea=2|!{f_gofish_frage} Dora=4");
  // The stub sits in the global gameAreas and would otherwise still answer in later tests.
  resetGameAreaQueries();
}

TEST_F(DecisionTest, OptionListHelpers) {
  // Five entries are passed, but the empty third one ends the list, so !d and !e are not counted.
  setDialogOptions({{"!a", 1}, {"!b", 2}, {"", 3}, {"!d", 4}, {"!e", 5}});
  EXPECT_EQ(cg.gs.bl.optionCount, 2) << "captions after the first empty one do not count";
  setDialogOptions({{"!a", 1}, {"!b", 2}, {"!c", 3}, {"!d", 4}});
  // The options behind the removed one move up together with their values, leaving no empty
  // caption that would end the list early.
  removeDialogOption(2);
  EXPECT_EQ(optionsText(cg.gs.bl), "!a=1|!c=3|!d=4");
  setDialogOptions({{std::string(100, 'x'), 1}});
  EXPECT_EQ(cg.gs.bl.optionTexts[1].str().size(), 80u) << "captions are cut at 80 characters";
  AlertCollector alerts;
  // 70000 is too large for an option value: it raises an alert and 0 is stored, rather than a
  // cut-off number that could pass for another answer.
  setDialogOptions({{"!a", 70000}});
  EXPECT_EQ(alerts.count(), 1u);
  EXPECT_EQ(cg.gs.bl.optionValues[1], 0);
}

TEST_F(DecisionTest, RowLayoutCases) {
  // savedX holds the expected left edges. Two buttons of width 170 stand at -136 and 40, a step of
  // 176 and so a gap of 6. More buttons get narrower to fit the same row.
  struct Case { int n, offset; bool oldMaid; std::vector<int32_t> savedX; int32_t width; };
  const Case cases[] = {
      {2, 43, false, {-136, 40}, 170},
      {6, 43, false, {-303, -189, -74, 40, 154, 269}, 108},
      {1, -3, true, {-102}, 185},
      {1, 43, false, {-63}, 200},
      {7, -23, false, {-450, -328, -208, -86, 34, 156, 276}, 115},
  };
  for (const Case& c : cases) {
    std::vector<TRowButton> row = decisionRowLayout(c.n, c.offset, c.oldMaid);
    // Must stop the test on a mismatch, because the checks below index the row by n.
    ASSERT_EQ(row.size(), size_t(c.n));
    for (int k = 0; k < c.n; k++) EXPECT_EQ(row[size_t(k)].savedX, c.savedX[size_t(k)]) << c.n << " buttons, button " << k;
    EXPECT_EQ(row[0].savedWidth, c.width) << c.n << " buttons";
  }
  // The offset matters as well as the count: seven buttons keep width 115 at -23 but have to be
  // narrower at 43.
  EXPECT_LT(decisionRowLayout(7, 43, false)[0].savedWidth, 115) << "seven buttons shrink outside Blackjack";
}

// Opening a decision for a computer seat sets the waiting state and provides the saved copy, but
// leaves the panel closed. The second half repeats this without any dialogs.
TEST_F(DecisionTest, AComputerSeatGetsACopyAndNoPanel) {
  cg.gameId = gidSkat;
  cg.seatRecords[2].kind = seatKindComputer;
  cg.gs.akspieler = 2;
  // A leftover non-zero result, so the later check for 0 proves that opening a decision clears it.
  cg.gs.getBlender.res_ii = 5;
  cg.openDecisionDialog(44);
  EXPECT_EQ(cg.gs.awaitingAction, 2);
  EXPECT_EQ(cg.gs.subState, 3);
  takeOwedDecisionCopy();  // Skat lets the copy wait until something reads it
  EXPECT_EQ(cg.gs.savedBlSeat, 2);
  EXPECT_EQ(cg.gs.savedBl.decisionKind, 44);
  EXPECT_EQ(cg.gs.getBlender.res_ii, 0);
  EXPECT_FALSE(dialogOf(dlgInGame).open) << "nothing is shown for another seat";

  clearGameDialogNumbers();  // no screen at all, as in a headless run
  cg.seatRecords[3].kind = seatKindComputer;
  // Another seat and another kind than before, so the copy left from the first half cannot satisfy
  // the checks.
  cg.gs.akspieler = 3;
  cg.gs.getBlender.res_ii = 5;
  cg.openDecisionDialog(45);
  takeOwedDecisionCopy();
  EXPECT_EQ(cg.gs.savedBlSeat, 3) << "the copy does not depend on the panel";
  EXPECT_EQ(cg.gs.savedBl.decisionKind, cg.gs.bl.decisionKind);
  EXPECT_EQ(cg.gs.getBlender.res_ii, 0);
}

// Skat lets a computer seat's copy wait: every image taken along the way is the one the
// copy taken at once gives, whether decisions follow each other, a selection changes the
// block or the user's panel comes.
TEST_F(DecisionTest, AWaitingCopyGivesTheImagesOfACopyTakenAtOnce) {
  // The same Skat callbacks except that the copy is taken at once; this run supplies the reference
  // images.
  TGameCallbacks eager = skatGameCallbacks;
  eager.decisionCopyWaits = false;
  cg.gameId = gidSkat;
  cg.seatRecords[1].kind = seatKindUser;
  cg.seatRecords[2].kind = cg.seatRecords[3].kind = seatKindComputer;
  // Passed to submitAction below, so that the block changes while a copy is still owed. A copy
  // taken too late would then contain the heart ace.
  THand selection{};
  handaddk(selection, makeCard(rankAce, suitHearts));
  bool copyWaited = false;
  // Plays one fixed sequence under the given callbacks and returns three state images: after a
  // selection, after the user's panel and after two further computer decisions. The block, its
  // copy, the owed flag and the seat are reset first, so neither run sees the copy of the other.
  auto run = [&](const TGameCallbacks* table) {
    registerGameCallbacks(gidSkat, table);
    cg.gs.bl = cg.gs.savedBl = TDecisionBlock{};
    cg.gs.savedBlOwed = 0;
    cg.gs.savedBlSeat = 0;
    std::vector<std::vector<uint8_t>> images;
    auto ask = [](int32_t seat, int32_t kind) {
      cg.gs.akspieler = seat;
      cg.openDecisionDialog(kind);
    };
    ask(2, 44);
    ask(3, 45);
    // Proves that the delay really happens: the copy is owed and does not yet hold kind 45. Each
    // run overwrites the flag.
    copyWaited = cg.gs.savedBlOwed && cg.gs.savedBl.decisionKind != 45;
    cg.submitAction(1, 0, 0, &selection);
    images.push_back(gameStateImage(cg.gs));
    ask(1, 44);
    images.push_back(gameStateImage(cg.gs));
    ask(2, 45);
    ask(3, 44);
    images.push_back(gameStateImage(cg.gs));
    return images;
  };
  // The order matters: the waiting run comes last, so copyWaited holds its answer and not that of
  // the eager run.
  const auto atOnce = run(&eager);
  const auto waiting = run(&skatGameCallbacks);
  // The registration takes a pointer, and the eager table is a local variable, so the permanent
  // table has to be in place when the test ends.
  registerGameCallbacks(gidSkat, &skatGameCallbacks);
  ASSERT_EQ(waiting.size(), atOnce.size());
  // Compared inside EXPECT_TRUE so that a failure names the image instead of printing two long
  // byte lists.
  for (size_t i = 0; i < atOnce.size(); i++) EXPECT_TRUE(waiting[i] == atOnce[i]) << "image " << i;
  EXPECT_TRUE(copyWaited) << "the second computer decision did not wait for its copy";
}

// Follows the user's decision from opening to answer. The number of options picks the row of
// buttons: two use elDecisionRow2, seven use elDecisionRow7, and an eighth gets a button of its
// own.
TEST_F(DecisionTest, TheUserSeesTheRowOfTheOptionCount) {
  cg.gameId = gidSkat;
  cg.seatRecords[1].kind = seatKindUser;
  cg.gs.akspieler = 1;
  cg.openDecisionDialog(44);
  EXPECT_TRUE(dialogOf(dlgInGame).open);
  EXPECT_EQ(inputState, 1);
  EXPECT_EQ(getElementText(dlgInGame, elDecisionRow2[1]), "! {f_skat_kontra}");
  EXPECT_EQ(getElementText(dlgInGame, elDecisionRow2[2]), "! {f_skat_keinkontra}");
  EXPECT_TRUE(isElementVisible(dlgInGame, elDecisionRow2[1]));
  EXPECT_FALSE(isElementVisible(dlgInGame, elDecisionContinue));
  // The same place and width that the row layout gives for two buttons, now found on the elements
  // themselves.
  EXPECT_EQ(elementOf(dlgInGame, elDecisionRow2[1]).savedX, -136);
  EXPECT_EQ(elementOf(dlgInGame, elDecisionRow2[2]).savedWidth, 170);
  cg.submitAction(2, 0, 1);
  EXPECT_FALSE(dialogOf(dlgInGame).open) << "an accepted action hides the panel";

  // buildDecisionDialog only fills the block; showDecisionDialog has to follow before the elements
  // change.
  cg.buildDecisionDialog(55);  // seven options
  cg.showDecisionDialog(false, false);
  EXPECT_TRUE(isElementVisible(dlgInGame, elDecisionRow7[7]));
  EXPECT_EQ(getElementText(dlgInGame, elDecisionRow7[6]), "! Grand");
  // Eight options use the row of seven for the first seven, and the extra button for the last.
  setDialogOptions({{"!1", 1}, {"!2", 2}, {"!3", 3}, {"!4", 4}, {"!5", 5}, {"!6", 6}, {"!7", 7}, {"!8", 8}});
  cg.showDecisionDialog(false, false);
  EXPECT_EQ(getElementText(dlgInGame, elDecisionOption8), "!8") << "the option-8 button stands first";
  EXPECT_EQ(getElementText(dlgInGame, elDecisionRow7[1]), "!1");
}

// The user answers by a button and the next decision goes to another seat: the table stops
// waiting for the user (it would take a card click as that seat's turn and drop it); the next
// decision of the user opens it again. Mau-Mau's own gate (3) stays.
TEST_F(DecisionTest, ADecisionOfAnotherSeatEndsTheTablesWaitForTheUser) {
  cg.gameId = gidSkat;
  cg.seatRecords[1].kind = seatKindUser;
  cg.seatRecords[2].kind = seatKindComputer;
  struct Case {
    // The value of inputState before another seat's decision and after it. Only 1, the wait for
    // the user, is ended; 2 and 3 must pass through unchanged.
    uint8_t gate, after;
  } cases[] = {{1, 0}, {2, 2}, {3, 3}};
  for (const Case& c : cases) {
    // Each row starts with a user decision answered by a button, the situation in which the wait
    // could be left standing.
    cg.gs.akspieler = 1;
    cg.openDecisionDialog(55);
    cg.submitAction(2, 0, 1);
    // Set after the answer and before the next decision, since opening the user's decision sets
    // the gate itself and would overwrite the row's value.
    inputState = c.gate;
    cg.gs.akspieler = 2;
    cg.openDecisionDialog(58);
    EXPECT_EQ(inputState, c.after) << "gate " << int(c.gate);
  }
  cg.gs.akspieler = 1;
  cg.openDecisionDialog(58);
  EXPECT_EQ(inputState, 1);
}

TEST_F(DecisionTest, ADecisionWithoutOptionsShowsNoButtonsOfTheOneBefore) {
  cg.gameId = gidSkat;
  cg.seatRecords[1].kind = seatKindUser;
  cg.gs.akspieler = 1;
  cg.openDecisionDialog(44);  // Kontra: two options
  // Without this check the test could pass with buttons that were never shown at all.
  ASSERT_TRUE(isElementVisible(dlgInGame, elDecisionRow2[1]));
  cg.openDecisionDialog(58);  // play a card: no options
  for (int32_t e : {elDecisionRow2[1], elDecisionRow2[2], elDecisionContinue})
    EXPECT_FALSE(isElementVisible(dlgInGame, e)) << "element " << e << " still offers an old answer";
}

// Decisions the user answers by clicking cards, without a button: the panel's line says which
// cards to click (Skat's pressing after taking up the Skat, Old Maid's draw).
TEST_F(DecisionTest, DecisionsWithoutButtonsSayWhatToClick) {
  // One decision per row together with the line the panel must show. The wording depends on the
  // state: pile 11 counts the cards already pressed, so 0 asks for two cards and 1 asks for one.
  struct Case {
    const char* what;
    TGameId game;
    int32_t kind;
    std::function<void()> setup;
    const char* line;
  };
  const Case cases[] = {
      {"Skat taken up, two cards to press", gidSkat, 54, [] { sp[11].count = 0; }, "!{f_skat_druecken2}"},
      {"one card pressed", gidSkat, 54, [] { sp[11].count = 1; }, "!{f_skat_druecken1}"},
      {"Old Maid, from the neighbour", gidOldMaid, 122,
       [] { gameAreas.oldMaidNextSeatWithCards = [] { return int32_t(3); }; }, "!{f_oldmaid_ziehen:Cleo}"},
      {"Old Maid, from any seat", gidOldMaid, 122, [] { gameAreas.oldMaidDrawFromAny = [] { return true; }; },
       "!{f_oldmaid_ziehenbeliebig}"},
  };
  cg.seatRecords[1].kind = seatKindUser;
  cg.seatNames[3] = "Cleo";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes back the stub of the row before, so each Old Maid row sees only its own answer about
    // whom to draw from.
    resetGameAreaQueries();
    cg.gameId = c.game;
    cg.gs.akspieler = 1;
    c.setup();
    // Opened for seat 1, the user, because the panel stays closed for other seats.
    cg.openDecisionDialog(c.kind);
    EXPECT_TRUE(isElementVisible(dlgInGame, elDecisionText));
    EXPECT_EQ(getElementText(dlgInGame, elDecisionText), c.line);
    EXPECT_FALSE(isElementVisible(dlgInGame, elDecisionContinue)) << "still no button";
  }
  // The line was visible a moment ago, so this also checks that a decision without words hides the
  // old one.
  cg.gameId = gidSkat;
  cg.openDecisionDialog(58);  // a card to play: the lead needs no words
  EXPECT_FALSE(isElementVisible(dlgInGame, elDecisionText));
}

// A loaded game shows its decision before its resume has rebuilt what its rules read (here:
// the rules refuse every card until the resume ran). Resuming marks the legal cards again:
// the table shades and lifts the hand by these marks.
TEST_F(DecisionTest, ResumingMarksTheLegalCardsAgain) {
  // Static so that the lambdas below can use it without a capture. It keeps its value between
  // runs, which is why it is set to false again before the decision is built.
  static bool resumed = false;
  TGameCallbacks table = skatGameCallbacks;
  table.isLegalCard = [](const TCard&) { return resumed; };
  table.resume = [](int) { resumed = true; };
  // The table is a local copy, so the usual Skat callbacks are registered again at the end of the
  // test.
  registerGameCallbacks(gidSkat, &table);
  cg.gameId = gidSkat;
  cg.seatRecords[1].kind = seatKindUser;
  cg.gs.akspieler = 1;
  giveSeat(1, "c7 s8 h9");
  resumed = false;
  cg.buildDecisionDialog(58);
  cg.showDecisionDialog(false, false);
  // Makes sure the marks are missing before the resume; otherwise the checks after it would prove
  // nothing.
  ASSERT_FALSE(elementOf(dlgIPanel, elActionButtons[1]).visible);
  // Runs the resume callback, which makes the cards legal, and must then work out the marks
  // afresh: the decision itself is not built again here.
  cg.resumeGame();
  for (int i = 1; i <= 3; i++) EXPECT_TRUE(elementOf(dlgIPanel, elActionButtons[i]).visible) << i;
  registerGameCallbacks(gidSkat, &skatGameCallbacks);
}

// Three cards are held, so hotspots 1 to 3 are on and 4, which has no card, is off. Playing a card
// offers no piles, so hotspot 49 stays off as well.
TEST_F(DecisionTest, HandHotspotsFollowTheLegalCards) {
  cg.gameId = gidSkat;
  cg.gs.akspieler = 1;
  giveSeat(1, "c7 s8 h9");
  cg.buildDecisionDialog(58);
  // The marks come from the block and the hand, so the decision has to be built before this call.
  cg.updateDialogButtons();
  for (int i = 1; i <= 3; i++) EXPECT_TRUE(elementOf(dlgIPanel, elActionButtons[i]).visible) << i;
  EXPECT_FALSE(elementOf(dlgIPanel, elActionButtons[4]).visible);
  EXPECT_FALSE(elementOf(dlgIPanel, elActionButtons[49]).visible) << "no pile offered";
}

}  // namespace
