// Schnapsen and Sechsundsechzig played whole through the core's tick, a list at a time:
// random offered answers on the user's seat, and on seat 2 random answers too or the
// computer's search. After every frame every card lies in exactly one stack; no alert, no
// stall, and the list keeps each game's row as its totals.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/game_list.h"
#include "platform/alert.h"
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
};

// Watches one game's tricks from outside the rules: the suit of the card shown turned up at
// the start of play, each trick's cards in the order they were played, and who is to act once
// the trick is taken. The winner must follow from the shown suit alone; an answer given while
// the stock is gone or closed must follow suit, beat and trump as the rules demand.
struct TTrickWatch {
  int32_t shownTrump = 0;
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

  void frame() {
    const TSpieler& trick = sp[schnapsenTrick];
    if (cg.gs.phase != schnapsenPhasePlay && cg.gs.phase != 5) return;
    if (shownTrump == 0 && stackUsed(sp[schnapsenTrumpPile]) == 1) shownTrump = sp[schnapsenTrumpPile].slots[1].card.f;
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
  int tricks = 0;

  // The user's turn as the shown cards tell it, checked before the answer: the exchange is
  // offered whenever the user leads with the shown trump's jack (nine) while the trump card
  // lies and the option is on; and every card the obligation forbids once the stock is gone
  // or closed is refused through the same submission a click makes, leaving the turn open.
  void userTurn(bool exchangeOn, TRun& run) {
    const int32_t seat = cg.gs.akspieler;
    if (seat != 1 || shownTrump == 0 || !fault.empty()) return;
    TSpieler hand = sp[1];
    syncHandFromSlots(hand);
    const THand& h = hand.hand;
    const int32_t inTrick = stackUsed(sp[schnapsenTrick]);
    const bool stockOpen = !schnapsenArea().closed && stackUsed(sp[schnapsenTrumpPile]) == 1;
    if (inTrick == 0 && stockOpen && exchangeOn) {
      const int8_t rank = schnapsenArea().variant ? rank9 : rankJack;
      if (hasCard(h, makeCard(rank, shownTrump))) {
        bool offered = false;
        for (int i = 1; cg.gs.bl.showOptions && i <= cg.gs.bl.optionCount; i++)
          offered |= cg.gs.bl.optionValues[i] == schnapsenOptExchange;
        if (!offered) fault = "the exchange was not offered to " + handText(h) + " with " + std::to_string(shownTrump) + " trumps";
        else run.exchangeOffers++;
      }
    }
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

  // One list to its end (at most `games` games); seat 2 searches at `strength`, 0 answers at random.
  void playList(bool variant, int32_t strength, int games, bool closing, bool exchange) {
    options(variant, closing, exchange, 1 + games % 2);
    for (int g = 0; g < games; g++) {
      startGame(g == 0, strength, variant);
      TTrickWatch watch;
      int idle = 0;
      while (cg.gs.phase != 5 && idle < 2000) {
        idle++;
        if (cg.gs.awaitingAction == 2 && cg.gs.subState == 3 && (cg.gs.akspieler == 1 || strength == 0)) {
          idle = 0;
          watch.userTurn(exchange, run);
          if (!watch.fault.empty()) break;
          auto answers = offeredAnswers();
          ASSERT_FALSE(answers.empty()) << "a decision without an answer";
          auto [kind, b] = answers[size_t(randomBelow(int32_t(answers.size())))];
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
