// Seats, blinds, broke seats and the end of a poker match.
#include "games/casino/poker_lists.h"

#include <algorithm>

#include "core/cg.h"
#include "core/chip_games.h"
#include "core/core_messages.h"
#include "engine/engine_switches.h"
#include "core/highscores.h"
#include "games/casino/chip_money.h"
#include "games/casino/poker_counter.h"
#include "games/casino/poker_state.h"
#include "core/program_state.h"

namespace {
// Capped at six seats even if playerCount is larger. Callers test this first, so the seat array is
// not read with a bad index.
bool seatInRange(int32_t seat) { return seat >= 1 && seat <= std::min(6, int(playerCount)); }
constexpr int32_t maxGamesInValue = 499;
}  // namespace

bool seatInGame(int32_t seat) { return seatInRange(seat) && pokerArea().seats[seat].state == 1; }
bool seatOccupied(int32_t seat) { return seatInRange(seat) && pokerArea().seats[seat].state != 0; }

int32_t seatsInGame() {
  int32_t n = 0;
  for (int s = 1; s <= playerCount; s++) n += seatInGame(s);
  return n;
}

int32_t occupiedSeats() {
  int32_t n = 0;
  for (int s = 1; s <= playerCount; s++) n += seatOccupied(s);
  return n;
}

int32_t currentBlind() {
  const TPokerArea& a = pokerArea();
  const int32_t played = cg.gs.gamesPlayed;
  // An interval of 0 or less means no rise, and testing it first also avoids a modulo by zero.
  if (a.blindEvery <= 0 || played % a.blindEvery != 0) return a.blind;
  // The blind rises only while at least one seat in the hand could pay the doubled amount.
  bool canPayTwice = false;
  for (int s = 1; s <= playerCount; s++) canPayTwice = canPayTwice || (seatInGame(s) && chipStackValue(s) >= 2 * a.blind);
  if (!canPayTwice) return a.blind;
  const int32_t half = a.startMoney / 2;
  // Doubles until half the start money is reached, then grows by that half. With 200 at the start,
  // 64 becomes 128, then 228, then 328. The result is only returned; pokerIsListOver stores it.
  return a.blind >= half ? a.blind + half : 2 * a.blind;
}

int32_t seatsAbleToPayBlind() {
  int32_t n = occupiedSeats();
  const int32_t blind = currentBlind();
  for (int s = 2; s <= playerCount; s++)
    if (seatOccupied(s) && chipStackValue(s) < blind) n--;
  return n;
}

void pokerPlaceBrokeSeats(int keep, int) {
  TPokerArea& a = pokerArea();
  int32_t broke = 0;
  for (int s = 1; s <= playerCount; s++) broke += seatOccupied(s) && chipStackValue(s) < a.blind;
  // Seats that go broke together share the best place left below the survivors: of five seats with
  // two broke, both come 4th (5 + 1 - 2). It has to be computed before the loop clears any state,
  // since occupiedSeats counts by state.
  const int32_t place = occupiedSeats() + 1 - broke;
  for (int s = 1; s <= playerCount; s++) {
    if (!seatOccupied(s) || chipStackValue(s) >= a.blind) continue;
    a.seats[s].place = place;
    // With keep set, only the places are written and the seats stay at the table.
    if (!keep) {
      a.seats[s].outAfterHands = cg.gs.gamesPlayed;
      a.seats[s].state = 0;
    }
  }
}

int32_t pokerHighscoreValue(int32_t place, int32_t lowestSkill, int32_t gamesPlayed) {
  const int32_t games = std::clamp(gamesPlayed, 0, maxGamesInValue);
  int32_t value = place == 0 ? 60000 : (7 - place) * 10000;
  value += 1000 * lowestSkill;
  // A winner scores more for fewer games, a lower place for lasting longer. First place at skill 2
  // after 30 games gives 62470, second place 52530. The last part stays within 1..999, clear of
  // the strength digit.
  return place >= 2 ? value + 500 + games : value + 500 - games;
}

std::string pokerHighscoreValueText(int32_t value) {
  if (value <= 0) return "-";
  const int32_t place = 7 - value / 10000;
  // Reads the games back by the sign they were added with: 62470 gives 500 - 470 = 30, and 52530
  // gives 30 directly.
  const int32_t n = value / 10000 == 6 ? 500 - value % 500 : value % 500;
  static const char* const names[4] = {"", "Anfänger", "Normal", "Profi"};
  const int32_t skill = (value % 10000) / 1000;
  const std::string name = skill >= 1 && skill <= 3 ? names[skill] : "";
  return std::to_string(place) + ". Platz nach " + std::to_string(n) + (n == 1 ? " Spiel (" : " Spielen (") + name + ")";
}

bool pokerIsListOver() {
  TPokerArea& a = pokerArea();
  // The next hand's blind is set first, because every test below, and pokerPlaceBrokeSeats,
  // measures the stacks against it.
  a.blind = currentBlind();
  a.smallBet = a.blind;
  a.bigBet = a.splitLimit ? 2 * a.blind : a.blind;
  // The match also ends when the user in seat 1 cannot pay, even if others can play on; in fast
  // mode it continues without that seat. Ending this way with two or more solvent seats returns
  // before any points are given.
  const bool result = chipStackValue(1) < a.blind && !engineFastMode();
  int32_t able = 0;
  for (int s = 1; s <= playerCount; s++) able += seatOccupied(s) && chipStackValue(s) >= a.blind;
  if (able > 1) return result;
  // Must run before the points loop, which reads the places written here.
  if (engineFastMode()) pokerPlaceBrokeSeats(0, 0);
  for (int s = 1; s <= playerCount; s++) {
    const int32_t place = a.seats[s].place;
    pokerCounter.addPoints(s, place <= 1 ? 4 : place == 2 ? 2 : place == 3 ? 1 : 0);
  }
  if (engineFastMode()) pokerCounterMatchEnded();
  return true;
}

std::string pokerListText() {
  int32_t best = 0;
  // Starts from seat 1's total instead of 0, so the maximum is right even when all totals are
  // negative.
  for (int s = 1; s <= playerCount; s++) best = s == 1 ? cg.gs.listTotals[s] : std::max(best, cg.gs.listTotals[s]);
  return std::to_string(cg.gs.gamesPlayed) + " von unbegrenzt Runden gespielt, " + std::to_string(best) +
         " von unbegrenzt max. Punkten erreicht";
}

int pokerVariantTable() {
  const TPokerArea& a = pokerArea();
  // Split limit wins if both flags are set.
  return a.splitLimit ? 3 : a.potLimit ? 2 : 1;
}

std::string pokerMatchEndText(const std::string& winnerSentence) {
  // Only a full table of six is ranked in the highscores: a smaller one is told so.
  if (playerCount == 6) return winnerSentence + chipMatchLevelText(lowestSeatSkill());
  return winnerSentence + "\r\r" + coreLookupText("f_dialog_highscoreliste_na");
}

std::string pokerEnterHighscore() {
  if (playerCount != 6) return {};
  const int32_t value = cg.gs.matchScore[1];
  const int place = insertHighscore(cg.highscores, gidPoker, pokerVariantTable(), value, cg.seatName(1).substr(0, 100), false);
  // Place 0 is taken as not ranked: nothing is saved and the text stays empty.
  if (place == 0) return {};
  cg.saveHighscores();
  return "Sie haben den " + std::to_string(place) + ". Platz in der Highscoreliste erreicht.";
}
