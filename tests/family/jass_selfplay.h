// Jass played headless through the core's tick by computer seats, with a random answerer that
// gives every seat now and then an offered answer or a legal card, and now and then one that
// must be refused. After every deal: the running score the table showed last is the total the
// deal booked, every card lies in one place, and the points add up.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/card_ai.h"
#include "engine/screen_mode.h"
#include "games/family/jass_ai.h"
#include "games/family/jass_results.h"
#include "platform/alert.h"
#include "platform/random.h"
#include "tests/family/jass_fixture.h"

namespace jass_selfplay {

struct TJassStats {
  int deals = 0, refused = 0, badAccepted = 0, goodRefused = 0, targetEnds = 0, weis = 0, stoeck = 0, pushes = 0;
  std::set<int32_t> modes;
};

inline bool offered(int32_t v) {
  const TDecisionBlock& b = cg.gs.bl;
  if (!b.showOptions) return false;
  for (int i = 1; i <= b.optionCount; i++)
    if (b.optionValues[i] == v) return true;
  return false;
}

// One answer for the seat to act: an offered option or a legal card, every sixth one that
// must be refused (a value not offered, a card not legal or not there).
inline void randomAnswer(TJassStats& st) {
  const TDecisionBlock& b = cg.gs.bl;
  const int32_t seat = cg.gs.akspieler, n = stackUsed(sp[seat]);
  std::vector<std::pair<int, int32_t>> good, bad;
  if (b.showOptions)
    for (int i = 1; i <= b.optionCount; i++) good.push_back({2, b.optionValues[i]});
  // Decision 114 (a further Weis) takes only its options, though the panel accepts cards.
  const bool cardsTaken = b.cardsSelectable && b.decisionKind != 114;
  if (cardsTaken)
    for (int i = 1; i <= handUsed(jassArea().legalCards); i++) good.push_back({0, jassArea().legalCards.k[i].hi});
  for (int32_t v : {0, 5, 15, 16, 17, 72, 99})
    if (!offered(v)) bad.push_back({2, v});
  for (int k = 1; k <= n; k++)
    if (!cardsTaken || !jassIsInLegalList(sp[seat].slots[k].card)) bad.push_back({0, k});
  bad.push_back({0, n + 1});
  const bool giveBad = randomBelow(6) == 0;
  if (good.empty() && !giveBad) return;
  const auto& pool = giveBad ? bad : good;
  auto [kind, v] = pool[size_t(randomBelow(int32_t(pool.size())))];
  cg.submitAction(kind, 0, v);
  const bool refused = cg.gs.awaitingAction == 2;
  st.refused += refused;
  if (giveBad && !refused) st.badAccepted++;
  if (!giveBad && refused) st.goodRefused++;
}

// Every card of the deck lies in exactly one of Jass's stacks: hands 1..4, taken tricks
// 7..10, stock 11, trick 12.
inline std::string misplacedCards() {
  std::multiset<int> seen;
  for (int s : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12})
    for (int k = 1; k <= stackUsed(sp[s]); k++)
      if (!isNoCard(sp[s].slots[k].card)) seen.insert(sp[s].slots[k].card.t * 8 + sp[s].slots[k].card.f);
  if (seen.size() != 36 || std::set<int>(seen.begin(), seen.end()).size() != 36)
  {
    std::string where;
    for (int s : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12}) {
      syncHandFromSlots(sp[s]);
      where += " " + std::to_string(s) + ":" + jassCodes(sp[s].hand);
    }
    return std::to_string(seen.size()) + " cards, " + std::to_string(std::set<int>(seen.begin(), seen.end()).size()) +
           " different; phase " + std::to_string(cg.gs.phase) + " sub " + std::to_string(cg.gs.subState) + where;
  }
  return {};
}

struct TVariant {
  bool weis, stoeck, obenabe, undenufe, slalom;
  int32_t order, pointsLimit, roundLimit, dealMode, direction, strength;
};

class JassPlay : public JassTable {
 protected:
  // One deal; false when it stalled.
  bool playDeal(bool newList, const TVariant& v, TJassStats& st) {
    screenMode = 1;
    cg.startGame(gidJass, newList ? 0 : 1);
    for (int s = 1; s <= 4; s++) {
      cg.seatRecords[s].kind = seatKindComputer;
      cg.gs.seatProfiles[s].strength = s == 1 ? 3 : v.strength;
    }
    std::string misplaced, shown;
    const LArray<int32_t, 1, 6> before = cg.gs.listTotals;
    for (int f = 0; f < 60000 && cg.gs.phase != 5; f++) {
      if (cg.gs.awaitingAction == 2 && randomBelow(3) == 0) {
        const int32_t before = cg.gs.bl.decisionKind;
        randomAnswer(st);
        if (before == 110 && cg.gs.awaitingAction != 2 && cg.gs.getBlender.res_ii == jassPushAnswer) st.pushes++;
      }
      headlessFrame();
      advanceFakeTick(50);
      if (cg.gs.phase != 5) shown = jassScoreText();
      // While a card flies, the table keeps its slot for Jass's own stored card; the cards are
      // counted once the deal is over (see the report of this change for the frames between).
    }
    if (cg.gs.phase != 5) return false;
    // The running score the table showed last is the list total the deal booked.
    const std::string booked = cg.seatName(1) + " + " + cg.seatName(3) + ": " + std::to_string(cg.gs.listTotals[1]) +
                               "\r" + cg.seatName(2) + " + " + cg.seatName(4) + ": " +
                               std::to_string(cg.gs.listTotals[2]) + "\r";
    EXPECT_EQ(shown, booked) << "deal " << st.deals << " mode " << jassArea().mode << ", list before " << before[1] << " : "
                             << before[2];
    // Every card ends in exactly one place: the won piles hold each card once.
    misplaced = misplacedCards();
    EXPECT_TRUE(misplaced.empty()) << misplaced;
    const TJassState& a = jassArea();
    st.deals++;
    st.modes.insert(a.mode);
    EXPECT_EQ(cg.gs.listTotals[1], cg.gs.listTotals[3]);
    EXPECT_EQ(cg.gs.listTotals[2], cg.gs.listTotals[4]);
    const bool weis1 = a.weisPoints[1] + a.weisPoints[3] > 0, weis2 = a.weisPoints[2] + a.weisPoints[4] > 0;
    EXPECT_FALSE(weis1 && weis2) << "both teams scored Weis";
    st.weis += weis1 || weis2;
    int32_t tricks = 0, bonus = 0;
    for (int s = 1; s <= 4; s++) {
      EXPECT_EQ(a.stoeckPoints[s] % 20, 0);
      st.stoeck += a.stoeckPoints[s] / 20;
      tricks += a.trickPoints[s];
      bonus += a.lastTrickBonus[s];
    }
    if (a.lastTrickSeat != 0) {
      EXPECT_EQ(tricks, 152) << "mode " << a.mode;
      EXPECT_EQ(bonus, 5);
    } else {
      EXPECT_TRUE(jassTargetReached()) << "a deal ends early only at the target";
      st.targetEnds++;
    }
    return true;
  }

  // Lists of the variant, deal after deal, until `deals` deals or `lists` lists are played.
  void playLists(const TVariant& v, int deals, int lists, TJassStats& st) {
    setHeadlessDisplay(v.dealMode);
    setTopIndex(dlgDisplay, elSeatOrderList, v.direction);
    bool newList = true;
    int ended = 0;
    for (int g = 0; g < deals && ended < lists; g++) {
      if (newList) {
        TJassState& a = jassArea();
        a.weisOn = v.weis, a.stoeckOn = v.stoeck;
        a.obenabeAllowed = v.obenabe, a.undenufeAllowed = v.undenufe, a.slalomAllowed = v.slalom;
        a.countingOrder = v.order, a.pointsLimit = v.pointsLimit, a.roundLimit = v.roundLimit;
      }
      ASSERT_TRUE(playDeal(newList, v, st)) << "stalled in deal " << g;
      newList = cg.gs.listOver != 0;
      ended += newList;
    }
  }
};

// What every run must show: no alert, the refused answers refused and the others taken, Weis
// and Stöck booked, every mode played.
inline void expectCleanRun(const TJassStats& st, int alerts) {
  EXPECT_EQ(alerts, 0);
  EXPECT_GT(st.refused, 0);
  EXPECT_EQ(st.badAccepted, 0);
  EXPECT_EQ(st.goodRefused, 0);
  EXPECT_GT(st.weis, 0);
  EXPECT_GT(st.stoeck, 0);
  for (int32_t mode : {1, 2, 3, 4, 15, 16, 18, 19}) EXPECT_EQ(st.modes.count(mode), 1u) << "mode " << mode;
}

}  // namespace jass_selfplay
