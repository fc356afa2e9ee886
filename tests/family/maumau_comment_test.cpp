// Mau-Mau's remarks of a computer seat: the codes and chances each position gives, and none
// where a seat keeps quiet.
#include <gtest/gtest.h>

#include "games/family/maumau_comment.h"
#include "tests/family/maumau_fixture.h"

namespace {

constexpr const char* plentyStock = "d9 d10 dJ dQ dK s9 s10 sJ sQ sK c10 cJ cQ cK";

TEST(MaumauComment, EachPositionGivesItsCodesAndChance) {
  struct Case {
    const char* label;
    const char* hand;     // seat 2's cards
    const char* effect;   // the top card still acting on seat 2, "" none
    int32_t penalties;    // stacked penalty cards the seat faces
    int32_t toAct;
    bool says;
    int32_t first, second, chance;
  } cases[] = {
      {"draw-two, nothing to answer", "hK sQ sJ", "h7", 1, 2, true, -1, 0, 80},
      {"two draw-twos, nothing to answer", "hK sQ sJ", "h7", 2, 2, true, -2, 0, 90},
      {"four draw-twos, nothing to answer", "hK sQ sJ", "h7", 4, 2, true, -3, 0, 100},
      {"draw-two answered", "c7 sQ sJ", "h7", 1, 2, true, 1, 0, 40},
      {"two draw-twos answered", "c7 sQ sJ", "h7", 2, 2, true, 2, 0, 50},
      {"skip, nothing to answer", "hK sQ sJ", "hA", 1, 2, true, -2, -1, 80},
      {"skip answered", "cA sQ sJ", "hA", 1, 2, true, 1, 0, 40},
      {"a normal turn keeps quiet", "hK sQ sJ", "", 0, 2, false, 0, 0, 0},
      {"the user never remarks", "hK sQ sJ", "h7", 1, 1, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TMaumauState s = maumauDefaultState();
    s.stackDrawTwo = true;
    s.stackSkip = true;
    if (*c.effect) s.effectCard = card(c.effect);
    s.penaltyCount = c.penalties;
    const std::string pile = std::string("c9 ") + (*c.effect ? c.effect : "hK");
    std::vector<std::string> hands{"dA dQ dJ", "dA dQ dJ", "cQ cJ c9"};
    hands[size_t(c.toAct - 1)] = c.hand;
    layPosition(hands, pile, plentyStock, c.toAct, s);
    ASSERT_TRUE(runToDecision());
    ASSERT_EQ(cg.gs.akspieler, c.toAct);
    maumauArea().penaltyCount = c.penalties;  // the stack the seat faces, however it came about
    const TMaumauComment m = maumauCommentFor();
    EXPECT_EQ(m.says, c.says) << "decision " << cg.gs.bl.decisionKind;
    if (!c.says) continue;
    EXPECT_EQ(m.firstCode, c.first);
    EXPECT_EQ(m.secondCode, c.second);
    EXPECT_EQ(m.chance, c.chance);
  }
}

}  // namespace
