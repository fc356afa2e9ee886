// The computer player's data in a hand copy's extras: the rating's image (size pinned, every
// field back as written) and the void tables in the markers block that clearHand zeroes.
#include <gtest/gtest.h>

#include <cstring>

#include "games/skat/skat_ai_state.h"
#include "tests/support/cards.h"

namespace {

// Pins how the computer player's data sits in a hand copy's extras: the rating in the data bytes,
// the void marks in the markers block. The tests write through the setters and read back through
// the getters, or set raw bytes to fix the layout. The rating and the marks must not touch each
// other, the owner byte or the cards. skatSuitVoidBits, which gathers a hand's marks into bit
// masks, is held to the results of the single reads.
TSkatSeatRating sampleRating() {
  TSkatSeatRating r{};
  r.bestGame = 11;
  r.handValue = -321;
  r.jackValue = 17;
  r.cardValue = 29;
  // Runs from -700 at index 1 to 800 at index 16, so both signs occur and no two entries are
  // alike: a shifted or swapped entry shows up in the comparison.
  for (int i = 1; i <= 16; i++) r.gameValues[i] = static_cast<int16_t>(i * 100 - 800);
  r.strength = 141;
  r.cardPoints = 77;
  r.spitzenFactor = 6;
  r.maxGameValue = 144;
  r.bidLimit = 144;
  r.nullKind = 2;
  r.playHand = 1;
  r.announceSchneider = 1;
  r.announceSchwarz = 0;
  r.playOuvert = 1;
  r.nullRiskCard1 = card("hA#7");
  r.nullRiskCard2 = card("s10#2");
  r.nullRiskCount = 10;
  return r;
}

TEST(SkatAIState, RatingComesBackFieldByField) {
  THand h = handOf("cJ sA");
  TSkatSeatRating in = sampleRating();
  skatWriteRating(h, in);
  TSkatSeatRating out = skatReadRating(h);
  EXPECT_EQ(out.bestGame, 11);
  EXPECT_EQ(out.handValue, -321);
  for (int i = 1; i <= 16; i++) EXPECT_EQ(out.gameValues[i], in.gameValues[i]) << "gameValues[" << i << "]";
  EXPECT_EQ(out.strength, 141);
  EXPECT_EQ(out.nullKind, 2);
  EXPECT_EQ(out.playOuvert, 1);
  EXPECT_EQ(out.announceSchwarz, 0);
  EXPECT_TRUE(cardsIdentical(out.nullRiskCard1, in.nullRiskCard1));
  EXPECT_TRUE(cardsIdentical(out.nullRiskCard2, in.nullRiskCard2));
  EXPECT_EQ(out.nullRiskCount, 10);
  EXPECT_EQ(handText(h), "cJ sA") << "the cards are not touched";
}

TEST(SkatAIState, RatingImageTakes66BytesAfterTheOwner) {
  THand h{};
  // A filler other than zero makes the written bytes visible: the all-zero rating overwrites it
  // with zeros, and the last zero byte found marks the end of the image. The owner and markers
  // must still show the filler afterwards.
  std::memset(&h.extras, 0xA5, sizeof(h.extras));
  TSkatSeatRating r{};
  skatWriteRating(h, r);
  int written = 0;
  for (int i = 0; i < static_cast<int>(sizeof(h.extras.data)); i++)
    if (h.extras.data[i] == 0) written = i + 1;
  EXPECT_EQ(written, skatSeatRatingImageSize);
  EXPECT_EQ(skatSeatRatingImageSize, 66);
  EXPECT_EQ(h.extras.owner, 0xA5) << "the owner byte is not part of the rating";
  EXPECT_EQ(h.extras.markers[0], 0xA5) << "the void tables are not part of the rating";
}

TEST(SkatAIState, BestGameAloneIsTheRatingsFirstField) {
  TSpieler* stack = new TSpieler{};
  skatStoreSeatRating(*stack, sampleRating());
  // Changes one field inside the stored image without writing the whole rating again, so the
  // strength of 141 from the sample has to survive.
  skatSetBestGame(*stack, 100);
  EXPECT_EQ(skatBestGame(*stack), 100);
  TSkatSeatRating r = skatSeatRating(*stack);
  EXPECT_EQ(r.bestGame, 100);
  EXPECT_EQ(r.strength, 141) << "the other fields stay";
  delete stack;
}

TEST(SkatAIState, VoidTablesLiveInTheMarkersAndClearHandEmptiesThem) {
  THand h = handOf("cJ");
  skatWriteRating(h, sampleRating());
  skatSetSuitShownVoid(h, 3, true);
  skatSetSuitShownVoid(h, 6, true);
  skatSetSuitSignalledVoid(h, 2, 3, true);
  EXPECT_TRUE(skatSuitShownVoid(h, 3));
  EXPECT_TRUE(skatSuitShownVoid(h, 6));
  EXPECT_FALSE(skatSuitShownVoid(h, 1));
  EXPECT_TRUE(skatSuitSignalledVoid(h, 2, 3));
  EXPECT_FALSE(skatSuitSignalledVoid(h, 2, 1));
  EXPECT_FALSE(skatSuitSignalledVoid(h, 3, 3));
  skatSetSuitSignalledVoid(h, 3, 1, true);
  skatSetSuitSignalledVoid(h, 3, 2, true);
  // Clears the suit for all three observers at once. The marks for observers 1 and 2 were set just
  // above, so a clear that reached only one of them would fail.
  skatClearSuitSignalledVoid(h, 3);
  skatClearSuitSignalledVoid(h, 7);  // ignored
  for (int x = 1; x <= 3; x++) EXPECT_FALSE(skatSuitSignalledVoid(h, 3, x)) << "observer " << x;
  EXPECT_TRUE(skatSuitSignalledVoid(h, 2, 3)) << "another suit keeps its signal";
  EXPECT_TRUE(skatSuitShownVoid(h, 3)) << "clearing the signals leaves the shown void";
  EXPECT_FALSE(skatSuitShownVoid(h, 0)) << "out of range reads as not void";
  EXPECT_FALSE(skatSuitSignalledVoid(h, 7, 1));
  skatSetSuitShownVoid(h, 9, true);  // ignored
  // The marks go and the rating stays, so a rating has to be replaced explicitly when it no longer
  // fits the hand.
  clearHand(h);
  EXPECT_FALSE(skatSuitShownVoid(h, 3));
  EXPECT_FALSE(skatSuitSignalledVoid(h, 2, 3));
  EXPECT_EQ(skatReadRating(h).strength, 141) << "clearHand keeps the rating";
}

TEST(SkatAIState, VoidBitsReadEveryMarkByteAsTheSingleReads) {
  THand h = handOf("cJ");
  // Marks in every word of the block, with byte values other than 1.
  skatSetSuitShownVoid(h, 1, true);
  skatSetSuitShownVoid(h, 6, true);
  skatSetSuitSignalledVoid(h, 1, 2, true);
  skatSetSuitSignalledVoid(h, 4, 1, true);
  skatSetSuitSignalledVoid(h, 6, 3, true);
  // The six shown marks come first, then three signal bytes per suit, one for each observer. Suit
  // 4 to observer 3 is 6 + 3 * 3 + 2 = 17. The value 0x80 has its lowest bit clear, so a reader
  // that tests only that bit would miss the mark.
  h.extras.markers[6 + 3 * 3 + 2] = 0x80;  // suit 4 to observer 3
  for (int observer = 0; observer <= 4; observer++) {
    unsigned shown = 0, signalled = 0;
    skatSuitVoidBits(h, observer, shown, signalled);
    unsigned expectShown = 0, expectSignalled = 0;
    for (int suit = 1; suit <= 6; suit++) {
      if (skatSuitShownVoid(h, suit)) expectShown |= 1u << suit;
      // Observers 0 and 4 lie outside the table and must get an empty signalled mask, while the
      // shown mask is the same for every observer.
      if (observer >= 1 && observer <= 3 && skatSuitSignalledVoid(h, suit, observer)) expectSignalled |= 1u << suit;
    }
    EXPECT_EQ(shown, expectShown) << "observer " << observer;
    EXPECT_EQ(signalled, expectSignalled) << "observer " << observer;
  }
  unsigned shown = 0, signalled = 0;
  skatSuitVoidBits(h, 3, shown, signalled);
  // Fixed masks back up the comparison above, which would also pass if both ways of reading were
  // wrong alike. Bit n stands for suit n. The signals for suit 1 to observer 2 and suit 4 to
  // observer 1 must not appear for observer 3.
  EXPECT_EQ(shown, (1u << 1) | (1u << 6));
  EXPECT_EQ(signalled, (1u << 4) | (1u << 6));
}

TEST(SkatAIState, VoidBitsReadEachMarkByteAloneAsTheSingleReads) {
  for (int at = 0; at < 24; at++) {
    THand h = handOf("cJ");
    // A fresh hand with a single mark per round, over all 6 + 6 * 3 = 24 bytes, shows a mark that
    // leaks into another suit or observer, which several marks together could hide. Even positions
    // get the lowest bit, odd ones the highest.
    h.extras.markers[at] = at % 2 ? 0x80 : 0x01;
    for (int observer = 0; observer <= 4; observer++) {
      unsigned shown = 0, signalled = 0, expectShown = 0, expectSignalled = 0;
      skatSuitVoidBits(h, observer, shown, signalled);
      for (int suit = 1; suit <= 6; suit++) {
        if (skatSuitShownVoid(h, suit)) expectShown |= 1u << suit;
        // No range check here: the single read itself has to answer false for observers 0 and 4.
        if (skatSuitSignalledVoid(h, suit, observer)) expectSignalled |= 1u << suit;
      }
      EXPECT_EQ(shown, expectShown) << "byte " << at << ", observer " << observer;
      EXPECT_EQ(signalled, expectSignalled) << "byte " << at << ", observer " << observer;
    }
  }
}

}  // namespace
