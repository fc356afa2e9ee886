// What lies over the cards a player must read at the casino tables, worked out headless from
// the poses in both views: the dealer's and the user's face-up Blackjack and "17 und 4" cards
// show an index corner (no card, chip pile or bet over it), and poker's board lies clear of the
// deck, of the user's hole cards and of the dealer and blind markers, the markers off the deck.
#include <map>
#include <string>
#include <vector>

#include "core/shell_hooks.h"
#include "engine/env_param.h"
#include "shell/shell_services.h"
#include "table/card_cover.h"
#include "table/card_window_points.h"
#include "table/chips.h"
#include "table/stacks.h"
#include "table/table_layout.h"
#include "tests/casino/blackjack_play_fixture.h"
#include "tests/casino/poker_flow_fixture.h"

namespace {

// Hands the view to the setup callback of startMatch. That lambda captures nothing, so it cannot
// see the loop's own variable and reads this one.
int32_t chosenView = 0;

// The table's scale follows the window, as in the program.
class TableScaleHook {
 public:
  // Saves the whole hook set, not just the one entry, so the destructor puts back what was there
  // on every way out of the test body.
  TableScaleHook() : saved_(coreShellHooks) { coreShellHooks.setksize = setksize; }
  ~TableScaleHook() { coreShellHooks = saved_; }

 private:
  TCoreShellHooks saved_;
};

card_cover::TOutline outlineOf(int32_t stack, int32_t index) {
  const card_window::TQuad q = card_window::cardQuad(stack, index);
  return card_cover::TOutline(q.begin(), q.end());
}

// Cards on their way pass over others for a few frames, so a card counts only when neither its
// slot nor its whole stack is in motion.
bool resting(int32_t stack, int32_t index) { return !sp[stack].slots[index].moving && !sp[stack].gliding; }

// What the seat's resting face-up cards have over their index corners, counted by kind.
void countCovers(int32_t seat, const char* who, std::map<std::string, int>& covers) {
  for (int32_t j = 1; j <= stackUsed(sp[seat]); j++) {
    if (!blackjackIsCardFaceUp(seat, j) || !resting(seat, j)) continue;
    const std::string cover = card_cover::indexCornerCover(seat, j, false);
    // The text is the key, so the same cover seen in many frames adds to one counter instead of
    // making a new entry each time.
    if (!cover.empty()) covers[std::string(who) + " card " + std::to_string(j) + ": " + cover]++;
  }
}

}  // namespace

class TableCoverBlackjack : public BlackjackPlayFixture {};

TEST_F(TableCoverBlackjack, TheDealersAndTheUsersFaceUpCardsShowAnIndexCornerInBothViews) {
  const TableScaleHook scale;
  for (int32_t view : {1, 2})
    for (bool variant : {true, false})
      for (int32_t seats : {2, 6}) {
        BlackjackMatch m;
        m.variant = variant;
        m.seats = seats;
        m.secondCard = 2;
        m.roundLimit = 4;
        // Must be set before startMatch, whose callback copies it into envParam.perspective.
        chosenView = view;
        startMatch(m, [] { envParam.perspective = chosenView; });
        std::map<std::string, int> covers;
        int checked = 0;
        for (int f = 0; f < 60000; f++) {
          // Phase 5 marks a finished game: the loop ends once the list is over, otherwise the next
          // game starts and the frames go on.
          if (cg.gs.phase == 5) {
            if (cg.gs.listOver) break;
            nextGame();
          }
          answerAtRandom();
          headlessFrame();
          advanceFakeTick(50);
          // Each frame is played, but only each seventh is measured, at most 8572 of the 60000.
          // The skip stands after the clock step so that play never stalls.
          if (f % 7 != 0) continue;
          const int32_t dealer = blackjackArea().dealerSeat;
          // A dealer seat below 1 means there is no dealer to look at. When the user in seat 1
          // deals, the cards are counted once, as the dealer's.
          if (dealer >= 1) countCovers(dealer, "dealer", covers);
          if (dealer != 1) countCovers(1, "user", covers);
          checked++;
        }
        // Without enough measured frames an empty cover list would pass without having shown
        // anything.
        EXPECT_GT(checked, 20);
        for (const auto& [what, frames] : covers)
          ADD_FAILURE() << (variant ? "\"17 und 4\"" : "Blackjack") << ", view " << view << ", " << seats
                        << " seats: " << what << " (" << frames << " frames)";
      }
}

class TableCoverPoker : public PokerFlowFixture {};

TEST_F(TableCoverPoker, TheBoardLiesClearOfTheDeckTheHoleCardsAndTheMarkersTheMarkersOffTheDeck) {
  const TableScaleHook scale;
  for (int32_t view : {1, 2})
    for (int32_t seats : {2, 6}) {
      startMatch(seats, plPoker, 1, 200, 2);
      // The view changes after the match has started here, so the layout and the chip stacks are
      // built again before any pose is read.
      envParam.perspective = view;
      buildTableLayout(false);
      relayoutChipStacks();
      std::map<std::string, int> faults;
      int refused = 0, checked = 0;
      for (int hand = 0; hand < 3 && !cg.gs.listOver; hand++) {
        if (hand > 0) nextHand();
        // A hand ends at phase 5; the frame limit keeps a hand that never gets there from hanging
        // the test.
        for (int f = 0; f < 20000 && cg.gs.phase != 5; f++) {
          answerAtRandom(refused);
          headlessFrame();
          advanceFakeTick(50);
          if (f % 3 != 0) continue;
          // Only sampled frames with at least one board card count, since without a board there is
          // little to compare.
          checked += stackUsed(sp[12]) > 0 ? 1 : 0;
          // The deck is taken as one outline: the hull around the corners of its first and its top
          // card, which also spans the offset between them. A deck card in motion adds no corners.
          std::vector<card_cover::TPoint> deckCorners;
          for (int32_t k : {1, stackUsed(sp[11])})
            if (k >= 1 && resting(11, k))
              for (const card_cover::TPoint& p : card_window::cardQuad(11, k)) deckCorners.push_back(p);
          const card_cover::TOutline deck = card_cover::hull(deckCorners);
          const std::vector<card_cover::TChipOutline> chips = card_cover::chipOutlines();
          // Outlines with a negative markerKind are left out; only the markers are held against
          // the deck and the board.
          for (const card_cover::TChipOutline& c : chips)
            if (c.markerKind >= 0 && card_cover::overlap(c.outline, deck))
              faults["marker " + std::to_string(c.markerKind) + " under the deck"]++;
          for (int32_t j = 1; j <= stackUsed(sp[12]); j++) {
            if (!resting(12, j)) continue;
            const card_cover::TOutline board = outlineOf(12, j);
            const std::string card = "board card " + std::to_string(j);
            if (card_cover::overlap(board, deck)) faults[card + " under the deck"]++;
            for (int32_t k = 1; k <= stackUsed(sp[1]); k++)
              if (resting(1, k) && card_cover::overlap(board, outlineOf(1, k))) faults[card + " under a hole card"]++;
            for (const card_cover::TChipOutline& c : chips)
              if (c.markerKind >= 0 && card_cover::overlap(board, c.outline))
                faults[card + " under marker " + std::to_string(c.markerKind)]++;
          }
        }
      }
      EXPECT_GT(checked, 20);
      for (const auto& [what, frames] : faults)
        ADD_FAILURE() << "view " << view << ", " << seats << " seats: " << what << " (" << frames << " frames)";
    }
}
