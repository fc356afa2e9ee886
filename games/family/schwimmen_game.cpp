// Schwimmen's flow (see schwimmen_game.h). Phases: 0 start, 1 deal, 3 the dealer's choice,
// 4 play. Steps of phase 4:
//   0 a turn begins           1 the turn's answer        2 ask for the middle card
//   3 take the middle card    5, 4 swapping all cards: the hand into the middle, then the
//                             old middle into the hand
//   11..13 the middle is replaced after every seat passed
//   20 "Knack"  30 the show-down  31 the result
//
// [SECTION] options and the new game
// [SECTION] dealing and the dealer's choice
// [SECTION] the play
// [SECTION] the step machine
// [SECTION] end of a game, list and texts
// [SECTION] reactions, marks, resume and the check of answers
#include "games/family/schwimmen_game.h"

#include <algorithm>

#include "core/card_order.h"
#include "core/cg.h"
#include "core/core_messages.h"
#include "engine/engine_switches.h"
#include "core/game_dialogs.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/screen_mode.h"
#include "games/family/family_option_elements.h"
#include "games/family/schwimmen_rules.h"
#include "games/family/stock_deal.h"
#include "platform/random.h"
#include "sound/sound_events.h"
#include "sound/speech.h"
#include "table/move_executor.h"
#include "table/move_queue.h"
#include "core/program_state.h"
#include "table/stack_order.h"
#include "table/stack_sync.h"
#include "table/stacks.h"
#include "table/table_questions.h"
#include "core/options_reading.h"
#include "table/table_textures.h"

namespace {

// Step 10 is a hand-over mark: takeMiddleCard sets it and schwimmenGameStep turns it into 0 in the
// same call, so playStep never starts on it.
constexpr int32_t stepTurn = 0, stepAnswer = 1, stepAskTake = 2, stepTake = 3, stepSwapBack = 4, stepSwapIn = 5,
                  stepTurnDone = 10,
                  stepNewMiddle = 11, stepStockAside = 12, stepStockBack = 13, stepKnack = 20, stepShowDown = 30,
                  stepResult = 31;
// No branch that reads an answer tests for this kind. While it stands, phase 3 waits and
// turnAnswer leaves the step as it is, so the question stays open.
constexpr uint8_t noAnswer = 7;

TGameState& gs() { return cg.gs; }
int32_t seats() { return schwimmenSeats(); }

// [SECTION] options and the new game

void schwimmenReadOptions() {
  // Without the dialog and both lists nothing is read: the area keeps its values and only the
  // corrections at the end apply.
  TSchwimmenArea& a = schwimmenArea();
  const int32_t d = dlgGameOptions[gidSchwimmen];
  const int32_t rounds = elRoundsList[gidSchwimmen], points = elPointsList[gidSchwimmen];
  if (d != 0 && rounds != 0 && points != 0) {
    const TFamilyPreset& p = familyPreset(gidSchwimmen);
    // The player count has to be read first, because seats() below is derived from it and the
    // dealer entry depends on seats(). The lists count from 1, so row 1 means two players.
    playerCount = readOptionEntry(d, elPlayerCountList[gidSchwimmen], p.players) + 1;
    cg.seatCount = playerCount;
    a.firstDealerOption = readDealerEntry(d, elSchwimmenDealerList, seats());
    a.scorePositive = readOptionEntry(d, elSchwimmenScoringList, p.scoring) == 1 ? 1 : 0;
    a.gameLimit = optionItemNumber(readOptionItem(d, rounds, p.rounds));
    // "No limit" is stored in two ways: the points limit as 0, which schwimmenIsListOver tests
    // with > 0, and the game limit as schwimmenNoLimit itself. schwimmenListText relies on the
    // same difference.
    const int32_t limit = optionItemNumber(readOptionItem(d, points, p.points));
    a.pointsLimit = limit == schwimmenNoLimit ? 0 : limit;
    a.tripleRule = readOptionCheck(d, elSchwimmenTripleCheck);
    a.swapAllAllowed = readOptionCheck(d, elSchwimmenSwapAllCheck);
  }
  // A dealer row naming a seat not in play falls back to row 1, the random dealer. With three
  // players row 6 steps up past row 7 and becomes 1.
  a.firstDealerOption = schwimmenDealerRow(a.firstDealerOption, seats(), false);
  if (a.gameLimit <= 0) a.gameLimit = schwimmenNoLimit;
  if (a.pointsLimit < 0) a.pointsLimit = 0;
}
}  // namespace

// With newList the statistics, the options and the count of games start afresh; otherwise the
// options stay and only the dealer moves on. The stacks are emptied before the deck is built, so
// no card of the last game stays on the table.
void schwimmenNewGame(bool newList) {
  TSchwimmenArea& a = schwimmenArea();
  playerCount = seats();
  cg.seatCount = playerCount;
  if (newList) {
    stat0 = stat1 = stat2 = stat3 = 0;
    schwimmenReadOptions();
  }
  cg.prepareNewGame();
  schwimmenInitSortKeys();
  for (int32_t i = 1; i <= stackCount; i++) {
    sp[i].count = 0;
    syncHandFromSlots(sp[i]);
  }
  schwimmenBuildDeck();
  a.knockTurns = 0;
  a.passCount = 0;
  a.knocked = 0;
  a.lastLaidSlot = 0;
  gs().step = 0;
  gs().subStep = 0;
  gs().subState = 0;
  gs().phase = 0;
  gs().savedBlSeat = 0;
  if (newList) {
    gs().gamesPlayed = 0;
    gs().savedBlSeat = 1;
    // Row 1 draws the dealer from seats 2 to n, so chance never picks seat 1: with four seats
    // randomBelow(3) + 2 gives 2 to 4. Any other row is one above its seat, so row 4 means seat 3.
    gs().dealer = a.firstDealerOption <= 1 ? randomBelow(seats() - 1) + 2 : a.firstDealerOption - 1;
  } else {
    // The old dealer is clamped first, so that a number outside the seats in play still leads to a
    // valid successor.
    gs().dealer = nextSchwimmenSeat(std::clamp(gs().dealer, 1, seats()));
  }
  gs().akspieler = gs().dealer;
}

namespace {

// [SECTION] dealing and the dealer's choice

int32_t threeCards(int32_t) { return 3; }

// The answer is reset after the dialog is opened, so that the reply to an earlier question is not
// taken for the reply to this one.
void ask(int32_t kind) {
  cg.openDecisionDialog(kind);
  gs().getBlender.kind = noAnswer;
}

// One call serves one step of the deal. Once the step reaches the number of seats, the dealer is
// asked and phase 3 waits for the answer. The play direction matters only here; in phase 4 the
// turn passes by nextSchwimmenSeat throughout.
void dealStep() {
  const int32_t n = seats();
  if (gs().step < n) {
    int32_t next = envParam.playDirection == 2 ? prevSchwimmenSeat(-1) : nextSchwimmenSeat(-1);
    stockDealStep(n, threeCards, next);
    return;
  }
  gs().step = 0;
  gs().phase = 3;
  gs().akspieler = gs().dealer;
  ask(schwimmenDecisionDealer);
}

// The top three stock cards, sorted, open into the middle.
void stockToMiddle() {
  TSpieler& stock = sp[11];
  const int32_t c = stackUsed(stock);
  // The top of the stock is its highest slot, so the three cards are slots c - 2 to c; with fewer
  // than three there would be no such range to sort.
  if (c >= 3) sortSlotsByValue(stock, c - 2, 3, true);
  amove(11, c, 12, 1, 3, 0);
}

// On schwimmenNewCards the dealer's three cards become the middle and three from the stock become
// the hand. Any other answer keeps the hand and fills the middle from the stock. Either way the
// stock gives up three cards.
void dealerChose() {
  const TGetBlender& g = gs().getBlender;
  const int32_t dealer = gs().dealer;
  if (g.kind == 2 && g.res_ii == schwimmenNewCards) {
    // The old cards leave slots 1..3 in the queued order before the new ones land there.
    sp[dealer].count = 0;
    amove(11, stackUsed(sp[11]), dealer, 1, 3, 0);
    sp[dealer].count = 3;
    amove(dealer, 1, 12, 1, 3, 0);
  } else {
    stockToMiddle();
  }
  gs().akspieler = nextSchwimmenSeat(dealer);
  gs().step = 0;
  gs().phase = 4;
}

// [SECTION] the play

void showDown() {
  // Fast mode adds up how many cards are known of each seat. The sum runs over the whole list,
  // since only a new list clears stat0.
  if (engineFastMode())
    for (int32_t s = 1; s <= seats(); s++) stat0 += handUsed(gs().seatKnownCards[s]);
  for (int32_t s = 2; s <= seats(); s++) moveStackTo(getOpenHandPos(sp[s].restPose, s), s);
  for (int32_t s = 1; s <= seats(); s++)
    say(formatHandValue(schwimmenHandValue(s)) + " Punkte", s, 0, true);
}

// One stage per call: three fresh cards to the middle, the remaining stock onto the old middle on
// pile 15, then the whole pile back to the stock. The stock therefore keeps its size: of 17 cards
// 3 leave, 14 join the 3 old ones, and 17 return.
void replaceMiddleStep() {
  switch (gs().step) {
    case stepNewMiddle:
      stockToMiddle();
      gs().step = stepStockAside;
      return;
    case stepStockAside: {
      const int32_t c = stackUsed(sp[11]);
      amove(11, c, 15, c + stackUsed(sp[15]), c, 0);
      gs().step = stepStockBack;
      return;
    }
    case stepStockBack: {
      const int32_t c = stackUsed(sp[15]);
      amove(15, c, 11, c, c, 0);
      gs().step = stepTurn;
      return;
    }
    default: return;
  }
}

// knockTurns counts the turns begun since the knock, and playStep compares it with n - 1 before
// starting another. With four seats and a knock by seat 2, seats 3, 4 and 1 bring it to 1, 2 and
// 3, and the show-down comes when seat 2 would be next.
void startTurn() {
  TSchwimmenArea& a = schwimmenArea();
  if (a.knocked) {
    a.knockTurns += 1;
    a.passCount = 0;
  }
  ask(a.swapAllAllowed ? schwimmenDecisionTurnAll : schwimmenDecisionTurn);
  // This only greys the button in the dialog; the rule itself, no second knock, is kept by
  // schwimmenCheckAction.
  if (a.knocked && dlgInGame != 0) {
    int32_t knockButton = a.swapAllAllowed ? elDecisionRow3[2] : elDecisionRow2[2];
    if (knockButton) setElementEnabled(dlgInGame, knockButton, 0);
  }
  gs().step = stepAnswer;
}

// The first of three stages. The middle is parked on stack 16, held 330 above the middle's own
// place, then swapIn lays the hand down and swapBack fetches the parked cards. akspieler must stay
// the same until swapBack, as both later stages read the seat from it.
void swapAll(int32_t seat) {
  TSchwimmenArea& a = schwimmenArea();
  say("Alle", seat, 0, false);
  TSpieler& hold = sp[16];
  hold.count = 0;
  syncHandFromSlots(hold);
  hold.restPose = sp[12].restPose;
  hold.restPose.z += 330;
  const int32_t m = stackUsed(sp[12]);
  amove(12, m, 16, m, 3, 0);
  a.passCount = 0;
  // The hand follows into the middle once the middle's cards have left it, so that no
  // slot of the middle holds two cards at once.
  gs().step = stepSwapIn;
}

void swapIn() {
  amove(gs().akspieler, 1, 12, 1, 3, 0);
  gs().step = stepSwapBack;
}

// res_ii is a hand slot for kind 0 and an option value for kind 2, so the kind must be tested
// first. An answer that fits no branch leaves the step unchanged, and the next call looks again.
void turnAnswer() {
  TSchwimmenArea& a = schwimmenArea();
  const TGetBlender& g = gs().getBlender;
  const int32_t seat = gs().akspieler;
  if (g.kind == 0) {
    a.passCount = 0;
    // The laid card becomes a fourth card of the middle before one is taken, so for a moment the
    // middle holds four.
    amove(seat, g.res_ii, 12, 4, 1, 2);
    gs().step = stepAskTake;
  } else if (g.kind == 2 && g.res_ii == schwimmenPass) {
    // Only passes in a row count: a swap, a swap of all cards or a knock sets the counter back to
    // 0.
    a.passCount += 1;
    say("Schiebt", seat, 12, false);
    a.lastLaidSlot = 0;
    gs().akspieler = nextSchwimmenSeat(seat);
    gs().step = stepTurn;
  } else if (g.kind == 2 && g.res_ii == schwimmenKnock) {
    a.knocked = 1;
    say("Klopft", seat, 11, false);
    a.lastLaidSlot = 0;
    schwimmenSound(2, seat, 0);
    gs().akspieler = nextSchwimmenSeat(seat);
    a.passCount = 0;
    gs().step = stepTurn;
  } else if (g.kind == 2 && g.res_ii == schwimmenSwapAll) {
    swapAll(seat);
  }
}

void takeMiddleCard() {
  TSchwimmenArea& a = schwimmenArea();
  const int32_t b = gs().getBlender.res_ii, seat = gs().akspieler;
  // Taking a card closes the gap in the middle, so a laid card above it moves down one slot: if it
  // lay in slot 4 and slot 2 is taken, it is now in slot 3. If the laid card itself is taken back,
  // nothing is left to mark.
  if (b < a.lastLaidSlot) a.lastLaidSlot -= 1;
  else if (b == a.lastLaidSlot) a.lastLaidSlot = 0;
  amove(12, b, seat, 1, 1, 0);
  gs().akspieler = nextSchwimmenSeat(seat);
  gs().step = stepTurnDone;
}

void swapBack() {
  const int32_t seat = gs().akspieler;
  // The hand has already gone to the middle, so its count is cleared before the parked cards fill
  // slots 1 to 3.
  sp[seat].count = 0;
  amove(16, stackUsed(sp[16]), seat, 3, 3, 0);
  gs().akspieler = nextSchwimmenSeat(seat);
  gs().step = stepTurn;
}

// The order of the tests decides what ends a game: a 31 in any hand comes before the end of the
// knock round, and that before the change of the middle. Knack, show-down and result run through
// in a single call, because each block sets the step the next one tests.
void playStep() {
  TSchwimmenArea& a = schwimmenArea();
  const int32_t n = seats();
  int32_t& step = gs().step;
  // All hands are looked at before each turn, so a 31 from the deal ends the game before anyone
  // acts. The loop does not stop at the first hit: with two such hands the higher seat is
  // announced.
  if (step == stepTurn)
    for (int32_t s = 1; s <= n; s++)
      if (schwimmenHandValue(s) == schwimmenTop) {
        gs().akspieler = s;
        step = stepKnack;
      }
  if (step == stepKnack) {
    say("Knack", gs().akspieler, 1, false);
    step = stepShowDown;
  }
  if (step == stepShowDown) {
    showDown();
    step = stepResult;
  }
  // The show-down block lies above, so this takes effect on the next call; in this one the switch
  // finds no case for the step and returns.
  if (step == stepTurn && a.knockTurns >= n - 1) step = stepShowDown;
  if (step == stepResult) {
    cg.setMenuButtonCaption(2);
    schwimmenRoundResult();
    return;
  }
  // With four seats the fourth pass in a row brings the count to 4, and the middle is put aside
  // before the next seat is asked. That seat then plays with the new middle, as akspieler is not
  // touched.
  if (step == stepTurn && !a.knocked && a.passCount >= n) {
    const int32_t m = stackUsed(sp[12]);
    amove(12, m, 15, stackUsed(sp[15]) + 3, 3, 0);
    a.passCount = 0;
    step = stepNewMiddle;
    return;
  }
  switch (step) {
    case stepNewMiddle: case stepStockAside: case stepStockBack: replaceMiddleStep(); return;
    case stepTurn: startTurn(); return;
    case stepAnswer: turnAnswer(); return;
    case stepAskTake:
      if (gs().akspieler != 1) say("", gs().akspieler, 0, false);
      ask(schwimmenDecisionTake);
      step = stepTake;
      return;
    case stepTake: takeMiddleCard(); return;
    case stepSwapIn: swapIn(); return;
    case stepSwapBack: swapBack(); return;
    default: return;
  }
}

}  // namespace

// [SECTION] the step machine

void schwimmenGameStep(TGameState& state) {
  // The helpers work on cg.gs and not on the parameter, so state has to be that same object. A
  // call does one step at most of the deal or the play, and the caller repeats it.
  state.gameCounter += 1;
  switch (state.phase) {
    case 0:
      state.phase = 1;
      state.step = 0;
      break;
    case 1: dealStep(); break;
    case 3:
      // ask has set noAnswer, so the phase stands still until a reply replaces it.
      if (state.getBlender.kind != noAnswer) dealerChose();
      break;
    case 4:
      playStep();
      if (state.phase == 4 && state.step == stepTurnDone) state.step = stepTurn;
      break;
    default: break;
  }
  if (screenMode != 0 && !engineFastMode()) schwimmenShowMarks();
}

// [SECTION] end of a game, list and texts

std::string schwimmenNameList(const std::vector<int32_t>& list) {
  // Three names give "A, B und C", two give "A und B", and one stands alone.
  std::string out;
  for (size_t i = 0; i < list.size(); i++) {
    if (i > 0) out += i + 1 == list.size() ? " und " : ", ";
    out += cg.seatName(list[i]);
  }
  return out;
}

// low and high are seats, not values, and 0 means none chosen yet. Ties share the result: with
// hands of 200, 270, 270 and 200, positive scoring gives seats 2 and 3 a point each and shows "27
// Augen", while negative scoring takes one from seats 1 and 4 and shows "20 Augen".
void schwimmenBuildResult(TGameResult& r) {
  const TSchwimmenArea& a = schwimmenArea();
  const int32_t n = seats();
  int32_t low = 0, high = 0;
  LArray<int32_t, 1, 6> value{};
  for (int32_t s = 1; s <= n; s++) {
    value[s] = schwimmenHandValue(s);
    if (low == 0 || value[s] < value[low]) low = s;
    if (high == 0 || value[s] > value[high]) high = s;
  }
  std::vector<int32_t> losers, winners;
  for (int32_t s = 1; s <= n; s++) {
    if (value[s] == value[low]) losers.push_back(s);
    if (value[s] == value[high]) winners.push_back(s);
  }
  r = TGameResult{};
  r.kind = resultFinished;
  r.mainSeat = 1;
  std::string sentence;
  int32_t shown = 0;
  if (a.scorePositive) {
    for (int32_t s : winners) r.values[s] = 1;
    shown = value[high];
    sentence = schwimmenNameList(winners) +
               (winners.size() == 1 ? " " + coreLookupText("f_dialog_gewinntmit") : std::string(" gewinnen mit "));
  } else {
    for (int32_t s : losers) r.values[s] = -1;
    shown = value[low];
    sentence = schwimmenNameList(losers) + (losers.size() == 1 ? " verliert mit " : " verlieren mit ");
  }
  r.text = formatHandValue(shown) + " Augen";
  r.longText = sentence + formatHandValue(shown) + " Augen.";
}

void schwimmenRoundResult() {
  TGameResult r;
  schwimmenBuildResult(r);
  cg.endRound(r);
}

namespace {
// The best list total of the scoring's sign (negated under "Negativ"), at least 0.
int32_t bestTotal() {
  const bool positive = schwimmenArea().scorePositive != 0;
  int32_t best = 0;
  // Under negative scoring totals of -3, 0 and -1 give 3, so one points limit serves both ways of
  // scoring.
  for (int32_t s = 1; s <= seats(); s++) best = std::max(best, positive ? gs().listTotals[s] : -gs().listTotals[s]);
  return best;
}
}  // namespace

bool schwimmenIsListOver() {
  const TSchwimmenArea& a = schwimmenArea();
  if (gs().gamesPlayed >= a.gameLimit) return true;
  return a.pointsLimit > 0 && bestTotal() >= a.pointsLimit;
}

void schwimmenListText(std::string& text) {
  const TSchwimmenArea& a = schwimmenArea();
  text = std::to_string(gs().gamesPlayed) + " von " +
         (a.gameLimit == schwimmenNoLimit ? std::string("unbegrenzt") : std::to_string(a.gameLimit)) +
         " Runden gespielt, " + std::to_string(bestTotal()) + " von " +
         (a.pointsLimit == 0 ? std::string("unbegrenzt") : std::to_string(a.pointsLimit)) + " max. Punkten erreicht";
}

void schwimmenResultText(const TGameResult& result, std::string& text) { text = result.longText; }

// The text stays empty unless seat 1 ends with a positive score. Lists of up to ten games are
// entered under 1, longer ones under 2.
void schwimmenEnterHighscore(std::string& text) {
  text.clear();
  const int32_t score = gs().matchScore[1];
  if (score <= 0) return;
  text = cg.enterHighscoreValue(gidSchwimmen, gs().gamesPlayed <= 10 ? 1 : 2, score, cg.seatName(1).substr(0, 100), false);
}

// [SECTION] reactions, marks, resume and the check of answers

void schwimmenSound(int32_t type, int32_t seat, int32_t value) {
  // For type 1 the seat argument only silences seat 1; the speaker is the seat to act. Values are
  // in tenths, so 280 means 28 points.
  if (type == 1) {
    if (seat == 1) return;
    const int32_t who = gs().akspieler;
    if (value >= 300) soundContainer.sayComment(who, 0, 3, 3, 90);
    else if (value >= 280) soundContainer.sayComment(who, 0, 2, 3, 80);
    else if (value >= 250) soundContainer.sayComment(who, 0, 1, 3, 50);
    else soundContainer.sayComment(who, 0, 1, 3, 60);
    return;
  }
  if (type != 2) return;
  // The knocker and the seat right after it stay silent, so with two seats nobody speaks. Of the
  // others, the first one holding 21 points or fewer comments, and the return keeps it to one
  // voice per knock.
  const int32_t after = nextSchwimmenSeat(seat);
  for (int32_t s = 1; s <= seats(); s++) {
    if (s == seat || s == after) continue;
    const int32_t v = schwimmenHandValue(s);
    if (v > 210) continue;
    if (v <= 120) soundContainer.sayComment(s, 0, -3, -1, 90);
    else if (v <= 200) soundContainer.sayComment(s, 0, -2, -1, 80);
    else soundContainer.sayComment(s, 0, -1, -1, 60);
    return;
  }
}

void schwimmenShowMarks() {
  if (dlgIPanel == 0) return;
  // All marks are cleared first, since the counters can fall as well as rise between two calls.
  for (int32_t e = 1; e <= 8; e++) {
    setElementShown(dlgIPanel, e, 0);
    setElementEnabled(dlgIPanel, e, 1);
  }
  for (int32_t e : elSuitIcons)
    if (e) setElementShown(dlgIPanel, e, 0);
  for (int32_t e : elRoundIcons)
    if (e) setElementShown(dlgIPanel, e, 0);
  const TSchwimmenArea& a = schwimmenArea();
  auto mark = [](int32_t element, int32_t picture) {
    if (element == 0) return;
    setElementPicture(dlgIPanel, element, picture);
    setElementShown(dlgIPanel, element, 1);
  };
  if (a.knocked) {
    mark(elRoundIcons[1], texKnockMarker);
    return;
  }
  // The first pass uses the round icon and the k-th uses element k - 1, so three passes light the
  // icon and elements 1 and 2. The cap of 9 keeps the last one at element 8.
  for (int32_t k = 1; k <= std::min(a.passCount, 9); k++) mark(k == 1 ? elRoundIcons[1] : k - 1, texPassMarker);
}

// The sort keys live in a global table outside the Schwimmen area, so they are filled again here
// just as in a new game.
void schwimmenResume() {
  cg.prepareResume();
  playerCount = seats();
  cg.seatCount = playerCount;
  schwimmenInitSortKeys();
  if (dlgIPanel != 0)
    for (int32_t i = 1; i <= 25; i++)
      if (elActionButtons[i]) setElementVisible(dlgIPanel, elActionButtons[i], 1);
}

// The open decision settles which kinds and ranges are accepted; the argument a only goes into the
// trace line. A refused action leaves the step alone and shows the dialog again.
bool schwimmenCheckAction(int kind, int32_t a, int32_t b) {
  const TDecisionBlock& bl = gs().bl;
  const int32_t seat = gs().akspieler;
  auto offered = [&](int32_t v) {
    // The count is capped at the capacity, so a count that is too large cannot lead the search
    // past the array.
    for (int32_t i = 1; i <= std::min(bl.optionCount, int32_t(decisionOptionCapacity)); i++)
      if (bl.optionValues[i] == v) return true;
    return false;
  };
  bool ok = false;
  switch (bl.decisionKind) {
    case schwimmenDecisionDealer: ok = kind == 2 && offered(b); break;
    case schwimmenDecisionTurn:
    case schwimmenDecisionTurnAll:
      if (kind == 2) ok = offered(b) && !(b == schwimmenKnock && schwimmenArea().knocked);
      else if (kind == 0) ok = seat >= 1 && seat <= seats() && b >= 1 && b <= stackUsed(sp[seat]);
      break;
    // The card just laid is already part of the middle, so its slot is accepted too and a player
    // may take it back.
    case schwimmenDecisionTake: ok = kind == 3 && b >= 1 && b <= stackUsed(sp[12]); break;
    default: break;
  }
  if (ok) return true;
  trace("Schwimmen: abgelehnt (Spieler " + std::to_string(seat) + ", Entscheidung " +
        std::to_string(bl.decisionKind) + ", Art " + std::to_string(kind) + ", " + std::to_string(a) + ", " +
        std::to_string(b) + ")");
  gs().awaitingAction = 2;
  cg.showDecisionDialog(false, false);
  return false;
}

// [SECTION] options refresh

void schwimmenOptionsChanged(int32_t element, int32_t stepDown) {
  const int32_t d = dlgGameOptions[gidSchwimmen];
  if (d == 0 || element == 0) return;
  if (element != elPlayerCountList[gidSchwimmen] && element != elSchwimmenDealerList) return;
  const int32_t players = getTopIndex(d, elPlayerCountList[gidSchwimmen]) + 1;
  const int32_t row = getTopIndex(d, elSchwimmenDealerList);
  // With three players the last valid row is 4. From row 6 a step down goes over 5 to 4, which is
  // seat 3, while a step up runs past the end and returns to row 1.
  const int32_t fitted = schwimmenDealerRow(row, players, stepDown != 0);
  if (fitted != row) setTopIndex(d, elSchwimmenDealerList, fitted);
}
