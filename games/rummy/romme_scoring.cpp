// Rommé's and Gin Rummy's settlement of a hand, the list's end and texts, the highscore entry
// and Gin Rummy's list bonuses.
#include "games/rummy/romme_scoring.h"

#include <algorithm>

#include "core/cg.h"
#include "core/game_list.h"
#include "engine/texts.h"
#include "games/rummy/meld_table.h"
#include "games/rummy/romme_rules.h"
#include "games/rummy/romme_step.h"
#include "core/program_state.h"

namespace {

// Turns a finished hand into a TGameResult, which rommeHandResult passes to cg.endRound, and
// answers from the running totals whether the list is over and what its texts and bonuses are. Gin
// Rummy is settled from the knocker and both hands' remaining values, Rommé from laid melds or
// from cards left in hand, depending on the scoring option. Settlement reads the stacks, the meld
// table and the area, so it must run before they are cleared for the next game.
constexpr int32_t noLimit = 99999;

const TRommeOptions& opts() { return rommeArea().options; }
// Keeps the seat loops between 1 and 6 whatever playerCount holds.
int32_t seats() { return std::clamp<int32_t>(playerCount, 1, 6); }
std::string num(int32_t v) { return std::to_string(v); }
std::string signedText(int32_t v) { return (v > 0 ? "+" : "") + num(v); }
// Both 0 and 99999 mean that no limit is set.
bool pointLimitSet() { return opts().pointLimit > 0 && opts().pointLimit != noLimit; }
bool negativeScoring() { return !rommeIsGin() && !opts().positiveScoring; }

// The lower hand wins and a tie goes against the knocker: at 8 to 8 the opponent wins 0 + 25 for
// the undercut. A knocker with 4 against 19 scores 15, and one with 0 against 19 scores 19 + 25 =
// 44.
void settleGin(TGameResult& r) {
  const TRommeArea& a = rommeArea();
  int32_t h[3] = {0, rommeSeatHandValue(1), rommeSeatHandValue(2)};
  int32_t w = 1;
  if (h[2] < h[1] || (h[2] == h[1] && 2 != a.knocker)) w = 2;
  const bool knockerGin = h[a.knocker == 1 ? 1 : 2] == 0 && a.knocker >= 1 && a.knocker <= 2;
  // A knocker who goes gin is never undercut.
  if (knockerGin) w = a.knocker;
  const int32_t other = w % 2 + 1;
  int32_t value = h[other] - h[w];
  std::string detail = lookupText("f_ginrummy_difference") + ": " + signedText(value);
  if (w != a.knocker) {
    detail += ", " + lookupText("f_ginrummy_undercutbonus") + ": " + signedText(25);
    value += 25;
  } else if (h[w] == 0) {
    detail += ", " + lookupText("f_ginrummy_ginbonus") + ": " + signedText(25);
    value += 25;
  }
  r.mainSeat = w;
  r.values[w] = value;
  r.values[other] = 0;
  r.text = detail;
  r.longText = cg.seatName(w) + lookupText("f_dialog_gewinnt") + " " + lookupText("f_dialog_underhält") + " " +
               num(value) + lookupText(value == 1 ? "f_dialog_punkt" : "f_dialog_punkte") + " (" + detail + ").\r";
  for (int32_t s = 1; s <= 2; s++)
    r.longText += "\r" + cg.seatName(s) + " " + lookupText("f_ginrummy_restpunkte") + ": " + num(h[s]);
  r.extra1 = 0;
}

}  // namespace

TGameResult rommeSettle() {
  const TRommeArea& a = rommeArea();
  TGameResult r;
  r.kind = resultFinished;
  r.won = 0;
  if (rommeIsGin()) {
    if (a.knocked) {
      settleGin(r);
    } else {
      r.mainSeat = 1;
      r.text = r.longText = lookupText("f_ginrummy_nogame") + ".";
    }
    return r;
  }
  // A turnStartCount of 13 or more doubles the hand and selects the other winning text, so 30
  // points left in hand cost 60.
  const int32_t m = a.turnStartCount < 13 ? 1 : 2;
  r.extra1 = m == 2 ? 1 : 0;
  if (opts().positiveScoring) {
    int32_t best = 0;
    r.mainSeat = 1;
    for (int32_t s = 1; s <= seats(); s++) {
      r.values[s] = m * rommeMeldsPoints(s);
      // The strict comparison gives a tie to the lower seat, and seat 1 stays the winner when
      // nobody has points.
      if (r.values[s] > best) best = r.values[s], r.mainSeat = s;
    }
  } else {
    // Here the winner comes from the turn order, not from the points.
    r.mainSeat = rommePrevSeat(-1);
    for (int32_t s = 1; s <= seats(); s++) r.values[s] = -m * rommeSeatHandValue(s);
  }
  r.text = cg.seatName(r.mainSeat) + (m == 1 ? lookupText("f_dialog_gewinnt") + "." : lookupText("f_romme_gewinnthand"));
  r.longText = r.text + "\r";
  for (int32_t s = 1; s <= seats(); s++) r.longText += "\r" + cg.seatName(s) + ": " + signedText(r.values[s]);
  return r;
}

void rommeHandResult() { cg.endRound(rommeSettle()); }

bool rommeIsListOver() {
  if (cg.gs.gamesPlayed >= opts().listLength) return true;
  if (!pointLimitSet()) return false;
  for (int32_t s = 1; s <= seats(); s++) {
    // Penalties make the totals negative, so the sign is turned before comparing: -210 reaches a
    // limit of 200.
    const int32_t t = negativeScoring() ? -cg.gs.listTotals[s] : cg.gs.listTotals[s];
    if (t >= opts().pointLimit) return true;
  }
  return false;
}

std::string rommeListText() {
  // With negative scoring this is the largest penalty, the total closest to the limit. Starting
  // from 0 keeps a negative number out of the text.
  int32_t leader = 0;
  for (int32_t s = 1; s <= seats(); s++)
    leader = std::max(leader, negativeScoring() ? -cg.gs.listTotals[s] : cg.gs.listTotals[s]);
  if (opts().listLength == noLimit && pointLimitSet())
    return lookupText("f_dialog_spiellistepunkte", num(leader), num(opts().pointLimit));
  if (opts().listLength == noLimit)
    return num(cg.gs.gamesPlayed) +
           lookupText(cg.gs.gamesPlayed == 1 ? "f_dialog_spielgespielt" : "f_dialog_spielegespielt");
  return lookupText("f_dialog_spiellisterunden1", num(cg.gs.gamesPlayed), num(opts().listLength));
}

std::string rommeResultText(const TGameResult& result) { return result.longText; }

// An empty string means no entry: Rommé with negative scoring and a score of 0 or less are left
// out. Gin Rummy picks the table by the opponent's strength, Rommé by whether more than 10 games
// were played.
std::string rommeEnterHighscore() {
  const bool gin = rommeIsGin();
  if (!gin && !opts().positiveScoring) return "";
  const int32_t score = gin ? cg.gs.matchScore[1] : cg.gs.listTotals[1];
  if (score <= 0) return "";
  int32_t table = cg.gs.gamesPlayed <= 10 ? 1 : 2;
  if (gin) {
    const int32_t strength = cg.gs.seatProfiles[2].strength;
    table = strength == 2 || strength == 3 ? strength : 1;
  }
  std::string user = cg.seatName(1);
  if (user.size() > 100) user.resize(100);
  return cg.enterHighscoreValue(gin ? gidGinRummy : gidRomme, table, score, user, false);
}

int32_t ginBonusPoints(int32_t seat, int32_t kind) {
  if (seat < 1 || seat > 2) return 0;
  const int32_t other = seat % 2 + 1;
  const int32_t total = cg.gs.listTotals[seat], otherTotal = cg.gs.listTotals[other];
  // Before the first finished game no bonus counts, otherwise a total of 0 would already earn the
  // shutout bonus.
  if (cg.gs.gamesPlayed <= 0) return kind == 0 ? total : 0;
  switch (kind) {
    case 0: return total;
    case 1: {
      int32_t boxes = 0;
      // Only the last gameListRows games are looked at; with 10 rows and 12 games played these are
      // games 3 to 12. Each one the seat scored in earns 25.
      for (int32_t g = std::max(1, cg.gs.gamesPlayed - gameListRows + 1); g <= cg.gs.gamesPlayed; g++)
        if (gameListValue(g, seat) > 0) boxes++;
      return 25 * boxes;
    }
    case 2:
      if (pointLimitSet()) return total >= opts().pointLimit ? 100 : 0;
      // Without a point limit the higher total earns the bonus, and at a tie both seats get it.
      return total >= otherTotal ? 100 : 0;
    case 3: return otherTotal == 0 ? 100 : 0;
    default: return 0;
  }
}

std::string ginBonusText(int32_t kind) {
  if (!cg.gs.listOver) return "";
  switch (kind) {
    case 0: return " " + lookupText("f_ginrummy_inclbonus");
    case 1: return lookupText("f_ginrummy_boxbonus");
    case 2: return lookupText("f_ginrummy_gamebonus");
    case 3: return lookupText("f_ginrummy_shutoutbonus");
    default: return "";
  }
}
