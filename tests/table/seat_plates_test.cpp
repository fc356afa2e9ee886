// The seat plates' and the table top's place: the same in every game, except where the game's
// record stands the plates on the seats' arc or shifts the table.
#include <gtest/gtest.h>

#include "table/seat_plates.h"
#include "table/table_styles.h"
#include "tests/table/table_fixture.h"

namespace {

class SeatPlatesTest : public TableTest {};

TEST_F(SeatPlatesTest, OnlyAnArcTableTurnsThePlatesOntoItsArc) {
  struct Case {
    TGameId game;
    bool onArc;
  };
  sp[2].restPose = TCardPose{120, 40, -300, 10, 30, 0};
  setGame(gidMauMau, 3);
  const TMatrix16 plain = seatPlateMatrix(2);
  for (const Case& c : {Case{gidBlackjack, true}, Case{gidPoker, false}, Case{gidSkat, false}}) {
    setGame(c.game, 3);
    const TMatrix16 m = seatPlateMatrix(2);
    bool same = true;
    for (int i = 0; i < 16; i++) same = same && std::abs(m[i] - plain[i]) < 1e-9;
    EXPECT_EQ(!same, c.onArc) << "game " << int(c.game);
  }
}

// Blackjack's table lies shifted toward the dealer's side; the other games' tables stay put.
TEST_F(SeatPlatesTest, OnlyBlackjacksTableTopIsShifted) {
  setGame(gidMauMau, 3);
  const TMatrix16 plain = tableTopMatrix();
  for (const TGameId game : {gidBlackjack, gidPoker, gidSkat}) {
    setGame(game, 3);
    const TMatrix16 m = tableTopMatrix();
    bool same = true;
    for (int i = 0; i < 16; i++) same = same && m[i] == plain[i];
    EXPECT_EQ(same, game != gidBlackjack) << "game " << int(game);
  }
}

}  // namespace
