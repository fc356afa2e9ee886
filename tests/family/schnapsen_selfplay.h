// Schnapsen and Sechsundsechzig played whole through the core's tick, a list at a time:
// random offered answers on the user's seat, and on seat 2 random answers too or the
// computer's search. After every frame every card lies in exactly one stack; no alert, no
// stall, and the list keeps each game's row as its totals.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/game_list.h"
#include "engine/frame_rate.h"
#include "platform/alert.h"
#include "shell/display_settings.h"
#include "tests/family/schnapsen_fixture.h"

namespace schnapsen_selfplay {

inline int64_t fakeUs = 0;
inline int64_t tenMicrosecondsPerReading() { return fakeUs += 10; }

inline int selfPlayScale() {
  const char* v = std::getenv("SCHNAPSEN_SELFPLAY_SCALE");
  return v ? std::max(1, std::atoi(v)) : 1;
}

struct TRun {
  int games = 0, lists = 0, stalls = 0, alerts = 0, tricks = 0;
  int refusedTries = 0;    // cards the user's seat may not play, offered and refused
  int exchangeOffers = 0;  // leads where the exchange was due and offered
  int trumpMarriages = 0;  // marriages announced in the shown trump suit
  int closedStocks = 0;    // games whose closed stock was looked at
  uint32_t suitsShown = 0;  // bit s: a game's trump card was of suit s
};

// Watches one game's tricks from outside the rules: the suit of the card shown turned up at
// the start of play, each trick's cards in the order they were played, and who is to act once
// the trick is taken. The winner must follow from the shown suit alone; an answer given while
// the stock is gone or closed must follow suit, beat and trump as the rules demand. The
// rules' own trump, a marriage's points and a trump exchange are held against the shown card
// too.
struct TTrickWatch {
  int32_t shownTrump = 0;
  TCard shownCard{};  // the card lying on the trump pile when last seen
  // A lead the test submitted: its seat and card, and the seat's marriage points before it.
  int32_t leadSeat = 0, marriageBefore = 0;
  TCard leadCard{};
  // An exchange the test submitted: the seat, and the trump card it is to receive.
  int32_t exchangeSeat = 0;
  TCard exchangeFor{};
  TCard led{}, answer{};
  int32_t leader = 0, answerer = 0;
  int inTrick = 0;
  bool strictAtAnswer = false;
  THand answerHand{};
  std::string fault;

  static bool beats(const TCard& a, const TCard& led, int32_t trump) {
    return (a.f == led.f && a.t > led.t) || (a.f == trump && led.f != trump);
  }
  static std::string text(const TCard& c) { return cardText(c); }
  static std::string cardsOn(int32_t stack) {
    TSpieler s = sp[stack];
    syncHandFromSlots(s);
    return handText(s.hand);
  }

  void frame() {
    const TSpieler& trick = sp[schnapsenTrick];
    if (cg.gs.phase != schnapsenPhasePlay && cg.gs.phase != 5) return;
    if (stackUsed(sp[schnapsenTrumpPile]) == 1) {
      shownCard = sp[schnapsenTrumpPile].slots[1].card;
      if (shownTrump == 0) shownTrump = shownCard.f;
    }
    const TSchnapsenState& a = schnapsenArea();
    if (shownTrump != 0 && a.trumpSuit != shownTrump && fault.empty())
      fault = "the rules play " + std::to_string(a.trumpSuit) + " as trumps, the table shows " + text(shownCard);
    if (leadSeat != 0 && a.marriagePoints[leadSeat] != marriageBefore) {
      const int32_t want = leadCard.f == shownTrump ? 40 : 20;
      if (a.marriagePoints[leadSeat] - marriageBefore != want && fault.empty())
        fault = "the marriage of " + text(leadCard) + " counted " + std::to_string(a.marriagePoints[leadSeat] - marriageBefore) +
                " with " + text(shownCard) + " shown";
      if (want == 40) trumpMarriages++;
      leadSeat = 0;
    }
    lookAtClosedStock();
    const int n = stackUsed(trick);
    if (n == 1 && inTrick == 0) {
      led = trick.slots[1].card;
      leader = cg.gs.akspieler == 1 ? 2 : 1;  // the seat to act moved on to the answer
      inTrick = 1;
      TSpieler hand = sp[3 - leader];
      syncHandFromSlots(hand);
      answerHand = hand.hand;
      strictAtAnswer = schnapsenArea().strictRules != 0;
    } else if (n == 2 && inTrick == 1) {
      answer = cardsEqual(trick.slots[1].card, led) ? trick.slots[2].card : trick.slots[1].card;
      answerer = 3 - leader;
      inTrick = 2;
      checkObligation();
    } else if (n == 0 && inTrick == 2 && cg.gs.subState != schnapsenCollect && cg.gs.subState != schnapsenTrickFull) {
      const int32_t expected = beats(answer, led, shownTrump) ? answerer : leader;
      if (cg.gs.akspieler != expected && fault.empty())
        fault = text(answer) + " on " + text(led) + " with " + std::to_string(shownTrump) + " trumps: expected seat " +
                std::to_string(expected) + ", got " + std::to_string(cg.gs.akspieler);
      inTrick = 0;
      tricks++;
    }
  }
  // Once the stock is gone or closed: beat in the led suit when the hand can, else follow,
  // else trump when the hand holds one.
  void checkObligation() {
    if (!strictAtAnswer) return;
    bool canBeat = false, canFollow = false, hasTrump = false;
    for (int i = 1; i <= handUsed(answerHand); i++) {
      const TCard& c = answerHand.k[i];
      canFollow |= c.f == led.f;
      canBeat |= c.f == led.f && c.t > led.t;
      hasTrump |= c.f == shownTrump;
    }
    const bool ok = canBeat ? answer.f == led.f && answer.t > led.t
                    : canFollow ? answer.f == led.f
                    : hasTrump ? answer.f == shownTrump
                               : true;
    if (!ok && fault.empty())
      fault = text(answer) + " answered " + text(led) + " from " + handText(answerHand) + " with the stock gone";
  }
  int tricks = 0, trumpMarriages = 0;
  bool closedSeen = false;

  // Once the talon is closed and every card has landed, the trump card lies on top of the
  // stock, across its top card and above it.
  void lookAtClosedStock() {
    const TSpieler& stock = sp[schnapsenStock];
    const int n = stackUsed(stock);
    if (closedSeen || !schnapsenArea().closed || pendingMoveCount != 0 || n < 2) return;
    closedSeen = true;
    const TCardPose &top = stock.slots[n].pose, &below = stock.slots[n - 1].pose;
    if (std::abs(top.rotZ - below.rotZ - 90) > 0.5f || top.z <= below.z || top.x != below.x || top.y != below.y)
      fault = "the closed stock's top card " + text(stock.slots[n].card) + " lies at x " + std::to_string(top.x) + " z " +
              std::to_string(top.z) + " turned " + std::to_string(top.rotZ) + ", the card below at x " +
              std::to_string(below.x) + " z " + std::to_string(below.z) + " turned " + std::to_string(below.rotZ);
  }

  // The answer the test is about to submit for the seat to act.
  void noteAnswer(int kind, int32_t b) {
    const int32_t seat = cg.gs.akspieler;
    if (kind == 2 && b == schnapsenOptExchange) {
      exchangeSeat = seat;
      exchangeFor = shownCard;
    } else if (kind == 0 && stackUsed(sp[schnapsenTrick]) == 0 && b >= 1 && b <= stackUsed(sp[seat])) {
      leadSeat = seat;
      leadCard = sp[seat].slots[b].card;
      marriageBefore = schnapsenArea().marriagePoints[seat];
    }
  }

  // A seat's turn as the shown cards tell it, checked before the answer: a leading seat is
  // offered the exchange exactly when it holds the shown trump's jack (nine) while the trump
  // card lies and the option is on, and an exchange taken swapped that card for the trump
  // card. On the user's turn every card the obligation forbids once the stock is gone or
  // closed is refused through the same submission a click makes, leaving the turn open.
  void userTurn(bool exchangeOn, TRun& run) {
    const int32_t seat = cg.gs.akspieler;
    if (shownTrump == 0 || !fault.empty()) return;
    TSpieler hand = sp[seat];
    syncHandFromSlots(hand);
    const THand& h = hand.hand;
    const int8_t rank = schnapsenArea().variant ? rank9 : rankJack;
    if (exchangeSeat == seat) {
      if (!hasCard(h, exchangeFor) || stackUsed(sp[schnapsenTrumpPile]) != 1 ||
          !cardsEqual(sp[schnapsenTrumpPile].slots[1].card, makeCard(rank, shownTrump)))
        fault = "the exchange for " + text(exchangeFor) + " left " + handText(h) + " and " + cardsOn(schnapsenTrumpPile);
      exchangeSeat = 0;
    }
    const int32_t inTrick = stackUsed(sp[schnapsenTrick]);
    const bool stockOpen = !schnapsenArea().closed && stackUsed(sp[schnapsenTrumpPile]) == 1;
    if (inTrick == 0 && stockOpen && exchangeOn) {
      const bool holds = hasCard(h, makeCard(rank, shownTrump));
      bool offered = false;
      for (int i = 1; cg.gs.bl.showOptions && i <= cg.gs.bl.optionCount; i++)
        offered |= cg.gs.bl.optionValues[i] == schnapsenOptExchange;
      if (offered != holds)
        fault = std::string("the exchange was ") + (offered ? "" : "not ") + "offered to " + handText(h) + " with " +
                text(shownCard) + " shown";
      else if (offered)
        run.exchangeOffers++;
    }
    if (seat != 1) return;
    const bool stockGone = schnapsenArea().closed || (stackUsed(sp[schnapsenStock]) == 0 && stackUsed(sp[schnapsenTrumpPile]) == 0);
    if (inTrick != 1 || !stockGone) return;
    const TCard lead = sp[schnapsenTrick].slots[1].card;
    bool canBeat = false, canFollow = false, hasTrump = false;
    for (int i = 1; i <= handUsed(h); i++) {
      canFollow |= h.k[i].f == lead.f;
      canBeat |= h.k[i].f == lead.f && h.k[i].t > lead.t;
      hasTrump |= h.k[i].f == shownTrump;
    }
    for (int i = 1; i <= handUsed(h); i++) {
      const TCard& c = h.k[i];
      const bool allowed = canBeat ? c.f == lead.f && c.t > lead.t
                           : canFollow ? c.f == lead.f
                           : hasTrump ? c.f == shownTrump
                                      : true;
      if (allowed) continue;
      cg.submitAction(0, 0, i);
      run.refusedTries++;
      if (cg.gs.awaitingAction != 2 || stackUsed(sp[schnapsenTrick]) != 1 || stackUsed(sp[1]) != handUsed(h)) {
        fault = "the user played " + text(c) + " on " + text(lead) + " from " + handText(h) + " with " +
                std::to_string(shownTrump) + " trumps";
        return;
      }
    }
  }
};

class SchnapsenSelfPlay : public SchnapsenFixture {
 public:
  void SetUp() override {
    SchnapsenFixture::SetUp();
    setSearchClock(tenMicrosecondsPerReading);
    previousSink = setAlertSink([this](const std::string& t) {
      run.alerts++;
      ADD_FAILURE() << t;
    });
  }
  void TearDown() override {
    setAlertSink(previousSink);
    schnapsenResetSearch();
    SchnapsenFixture::TearDown();
  }

  // Every answer the open decision offers: its options and the legal cards.
  static std::vector<std::pair<int, int32_t>> offeredAnswers() {
    std::vector<std::pair<int, int32_t>> out;
    const TDecisionBlock& b = cg.gs.bl;
    if (b.showOptions)
      for (int i = 1; i <= b.optionCount; i++) out.push_back({2, b.optionValues[i]});
    int32_t seat = cg.gs.akspieler;
    for (int i = 1; i <= stackUsed(sp[seat]); i++)
      if (schnapsenIsLegalCard(sp[seat].slots[i].card)) out.push_back({0, i});
    return out;
  }

  // The exchange when it is offered, else a marriage's card to lead, else a random answer.
  static std::pair<int, int32_t> eagerAnswer(const std::vector<std::pair<int, int32_t>>& answers) {
    for (auto a : answers)
      if (a.first == 2 && a.second == schnapsenOptExchange) return a;
    const int32_t seat = cg.gs.akspieler;
    if (stackUsed(sp[schnapsenTrick]) == 0) {
      TSpieler hand = sp[seat];
      syncHandFromSlots(hand);
      for (auto a : answers)
        if (a.first == 0 && schnapsenMarriagePartner(hand.hand, a.second, 0) > 0) return a;
    }
    return answers[size_t(randomBelow(int32_t(answers.size())))];
  }

  // The window's pace: cards fly at `speed` ("Spielgeschwindigkeit" 1..6) and 60 frames a
  // second, each landing by the card table's animation; 0 leaves the fixture's quick landings.
  int32_t speed = 0;
  bool eager = false;
  long dbgFrames = 0;  // answers by eagerAnswer instead of at random

  // One list to its end (at most `games` games); seat 2 searches at `strength`, 0 answers at random.
  void playList(bool variant, int32_t strength, int games, bool closing, bool exchange) {
    options(variant, closing, exchange, 1 + games % 2);
    if (speed > 0) {
      tableLandsAtOnce = false;
      vtlInfo.fps = 60;
    }
    for (int g = 0; g < games; g++) {
      startGame(g == 0, strength, variant);
      if (speed > 0) {
        envParam.gameSpeed = speed;
        deriveTiming(gidSchnapsen, false);
      }
      TTrickWatch watch;
      int idle = 0;
      // A card of the slowest pace flies 200 frames.
      const int idleLimit = speed > 0 ? 20000 : 2000;
      while (cg.gs.phase != 5 && idle < idleLimit) {
        idle++;
        if (cg.gs.awaitingAction == 2 && cg.gs.subState == 3 && (cg.gs.akspieler == 1 || strength == 0)) {
          idle = 0;
          watch.userTurn(exchange, run);
          if (!watch.fault.empty()) break;
          auto answers = offeredAnswers();
          ASSERT_FALSE(answers.empty()) << "a decision without an answer";
          auto [kind, b] = eager ? eagerAnswer(answers) : answers[size_t(randomBelow(int32_t(answers.size())))];
          watch.noteAnswer(kind, b);
          cg.submitAction(kind, 0, b);
        } else if (cg.gs.akspieler == 2 && strength > 0) {
          idle = 0;  // the search takes its frames
        }
        headlessFrame();
        advanceFakeTick(20);
        watch.frame();
        if (pendingMoveCount == 0 && cg.gs.phase == schnapsenPhasePlay) {
          ASSERT_EQ(misplaced(), "") << "game " << g;
        }
      }
      run.suitsShown |= 1u << watch.shownTrump;
      run.trumpMarriages += watch.trumpMarriages;
      run.closedStocks += watch.closedSeen ? 1 : 0;
      if (!watch.fault.empty()) {
        ADD_FAILURE() << "game " << g << ": " << watch.fault;
        return;
      }
      if (cg.gs.phase != 5) {
        ADD_FAILURE() << "stall: step " << cg.gs.step << " sub " << int(cg.gs.subState) << " seat " << cg.gs.akspieler
                      << " awaiting " << int(cg.gs.awaitingAction) << " pending " << int(cg.gs.pendingMove);
        run.stalls++;
        return;
      }
      run.games++;
      run.tricks += watch.tricks;
      EXPECT_EQ(watch.fault, "") << "game " << g;
      if (!watch.fault.empty()) return;
      for (int s = 1; s <= 2; s++) EXPECT_EQ(cg.gs.listTotals[s], gameListValue(cg.gs.gamesPlayed, s)) << "booked";
      if (cg.gs.listOver) {
        run.lists++;
        return;
      }
    }
  }

  TRun run;
  AlertSink previousSink;
};

}  // namespace schnapsen_selfplay
