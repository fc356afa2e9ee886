// A whole hand of Rommé, Canasta and Gin Rummy played through the real window: the program
// started from a copy of its folder for one game with a fixed seed and its options' state
// written before (one game in the list, fastest speed), "Neues Spiel", "Einzelspiel" and the
// options' start button, then every decision answered by clicks on what the test report lists
// (option buttons, the user's cards, the piles) until the game list shows the hand's row (Canasta,
// whose hand runs for minutes, for its first turns).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/game_id.h"
#include "engine/dialog_state_files.h"
#include "shell/display_settings.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "shell/rummy_options_dialogs.h"
#include "tests/shell/shell_gl_fixture.h"
#include "tests/shell/window_report.h"

namespace {
using namespace window_report;
using program_copy::readAll;
using program_copy::waitFor;

constexpr int kFastestSpeed = 6;  // "Blitzschnell"
constexpr int kShortTime = 5;     // "Sehr kurz"

struct TRummyCase {
  TGameId game;
  const char* name;  // as --game takes it
  int players;       // entry of "Spielerzahl" (0: the game has none)
  const char* label;
  // Discards after which the run stops short of the hand's end (a Canasta hand runs for many
  // minutes while the user never melds); 0 plays to the game list.
  int discards = 0;
};

class RummyWindowGL : public ShellGL, public ::testing::WithParamInterface<TRummyCase> {
 protected:
  static Point centre(int32_t d, int32_t e) {
    const TVTLDialog& dlg = dialogOf(d);
    const TVTLElement& el = elementOf(d, e);
    return {int((dlg.x + el.x + el.width / 2.0) * kWindowWidth / 807.0),
            int((dlg.y + el.y + el.height / 2.0) * kWindowHeight / 607.0)};
  }
  void click(Point p, useconds_t settle = 150000) {
    xdotool("mousemove --window " + window + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    xdotool("mousemove_relative -- 1 0");
    ::usleep(settle);
    xdotool("mousedown 1");
    ::usleep(100000);
    xdotool("mouseup 1");
  }
  Report now() const { return Report(readAll(report)); }
  std::string tail() const {
    const std::string text = readAll(report);
    return "\nthe report ends:\n" + text.substr(text.size() > 2500 ? text.size() - 2500 : 0);
  }
  bool waitForTop(int32_t d) {
    return waitFor([&] { return now().topDialog == d; }, 30);
  }

  // "Anzeige" at its fastest and the game's options with one game in the list.
  void writeStates(ShellRun& program, const TRummyCase& c) {
    const std::string display = program.settings(dlgDisplay).string();
    loadDialogState(dlgDisplay, display, 0);
    setTopIndex(dlgDisplay, elDisplaySpeedList, kFastestSpeed);
    setTopIndex(dlgDisplay, elDisplayTimeList, kShortTime);
    saveDialogState(dlgDisplay, display);
    const int32_t d = dlgGameOptions[c.game];
    writeRummyPreset(c.game);
    setTopIndex(d, elRoundsList[c.game], 1);  // "1 Runde"
    setElementChecked(d, elRoundsCheck[c.game], 1);
    setElementChecked(d, elPointsCheck[c.game], 0);
    if (c.players != 0) setTopIndex(d, elPlayerCountList[c.game], c.players);
    if (c.game == gidCanasta && c.players != 3) setElementChecked(d, elCanastaTeams, 0);
    if (c.game == gidRomme) setTopIndex(d, elRommeFirstMeldList, 1);  // "0 Punkte": any meld goes down
    saveDialogState(d, program.settings(d).string());
  }

  fs::path report, dump;
  std::string window;
};

// The user's cards of the report's last hand block, with rank and suit.
struct THandCard {
  int slot, rank, suit;
  Point at;
};
std::vector<THandCard> lastHand(const std::string& text) {
  std::vector<THandCard> out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "HAND") out.clear();
    if (word != "CARD") continue;
    THandCard c{};
    in >> c.slot >> c.rank >> c.suit >> c.at.x >> c.at.y;
    out.push_back(c);
  }
  return out;
}

// Three cards of one rank in three suits, or three of a suit in a row (no ace in a run); a joker
// (rank 14) stands in for the third card.
std::vector<Point> findMeld(const std::vector<THandCard>& hand) {
  const THandCard* joker = nullptr;
  for (const THandCard& c : hand)
    if (c.rank == 14) joker = &c;
  for (const THandCard& a : hand) {
    if (a.rank < 1 || a.rank > 13) continue;
    std::vector<Point> set{a.at};
    std::vector<int> suits{a.suit};
    for (const THandCard& b : hand)
      if (b.rank == a.rank && std::find(suits.begin(), suits.end(), b.suit) == suits.end()) {
        set.push_back(b.at);
        suits.push_back(b.suit);
      }
    if (set.size() == 2 && joker != nullptr) set.push_back(joker->at);
    if (set.size() >= 3) return {set[0], set[1], set[2]};
  }
  for (const THandCard& a : hand) {
    if (a.rank < 2 || a.rank > 12) continue;
    const THandCard* next[3] = {&a, nullptr, nullptr};
    for (int step = 1; step <= 2; step++)
      for (const THandCard& b : hand)
        if (b.suit == a.suit && b.rank == a.rank + step) next[step] = &b;
    if (next[1] && next[2] && a.rank <= 11) return {a.at, next[1]->at, next[2]->at};
    if (next[1] && joker != nullptr) return {a.at, next[1]->at, joker->at};
  }
  return {};
}

// The hand's cards, least useful first: the fewest cards of the same rank or of the same suit
// close by; jokers last.
std::vector<Point> discardOrder(const std::vector<THandCard>& hand) {
  std::vector<std::pair<int, Point>> scored;
  for (const THandCard& a : hand) {
    int related = a.rank == 14 ? 100 : 0;
    for (const THandCard& b : hand)
      if (&a != &b && (b.rank == a.rank || (b.suit == a.suit && std::abs(b.rank - a.rank) <= 2))) related++;
    scored.push_back({related, a.at});
  }
  std::stable_sort(scored.begin(), scored.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<Point> out;
  for (const auto& s : scored) out.push_back(s.second);
  return out;
}

const TRummyCase kGames[] = {
    {gidRomme, "romme", 1, "Romme"},
    {gidGinRummy, "gin", 0, "GinRummy"},
    {gidCanasta, "canasta", 1, "Canasta", 4},
};

}  // namespace

TEST_P(RummyWindowGL, AWholeHandRunsThroughTheWindowToTheGameList) {
  const TRummyCase& c = GetParam();
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  writeStates(program, c);
  report = program.root / "report.txt";
  dump = program.root / "frame.ppm";
  program.startArgs("./skat", {"--game", c.name},
                    {{"SKAT_SEED", "7"}, {"SKAT_FRAME_DUMP", dump.string()}, {"SKAT_TEST_REPORT", report.string()}});
  ASSERT_TRUE(waitFor([&] { return fs::exists(dump); }, 60)) << "no first frame";
  ASSERT_TRUE(waitForTop(dlgMainMenu)) << "the main menu did not come up" << tail();
  const std::string ids = xdotool("search --name 'Velmora'");
  window = ids.substr(0, ids.find('\n'));
  ASSERT_FALSE(window.empty());
  ::usleep(500000);

  click(centre(dlgMainMenu, elMainMenuNewGame));
  ASSERT_TRUE(waitForTop(dlgNewGame)) << tail();
  click(centre(dlgNewGame, elNewGameSingle));
  const int32_t options = dlgGameOptions[c.game];
  ASSERT_TRUE(waitForTop(options)) << tail();
  ::usleep(400000);
  click(centre(options, 2));

  std::string alerts;
  int lastKind = -1, lastHands = -1, tried = 0, pileTried = 0, optionTry = 0, clicks = 0, meldTriedAt = -1;
  bool drewStock = false, tookPile = false, meldFound = false, newMeld = false, discarded = false;
  int discardCount = 0, lastCount = -1;
  const bool finished = waitFor(
      [&] {
        const Report r = now();
        if (r.gameList) return true;
        // One card less: a discard (by a click on the card, or raised and "Fertig").
        if (r.handCount >= 0 && lastCount >= 0 && r.handCount == lastCount - 1) {
          discarded = true;
          discardCount++;
        }
        if (r.handCount >= 0) lastCount = r.handCount;
        if (c.discards > 0 && discardCount >= c.discards && !r.box) return true;
        if (r.box) {
          if (r.boxButtons.empty()) return false;
          if (r.boxTitle != "Spielergebnis" && alerts.find(r.boxText) == std::string::npos) alerts += r.boxText + "\n";
          click(r.boxButtons.front());
          waitFor([&] { return now().box == 0; }, 3);
          return false;
        }
        if (!r.waitsForCard) return false;
        if (r.decisionKind != lastKind || r.hands != lastHands) {
          lastKind = r.decisionKind;
          lastHands = r.hands;
          tried = 0;
          pileTried = 0;
        }
        const int before = r.decisions, cardsBefore = r.handCount;
        // Clicks, then what the hand did: more cards from a pile, fewer by a discard or a meld.
        auto clicked = [&](Point p) {
          click(p);
          clicks++;
          waitFor([&] { const Report n = now(); return n.decisions != before || !n.waitsForCard; }, 0.6);
          waitFor([&] { return now().handCount != cardsBefore; }, 0.4);
          return now().handCount - cardsBefore;
        };
        auto option = [&](const char* caption) -> const Report::Option* {
          for (const Report::Option& o : r.options)
            if (o.caption.find(caption) != std::string::npos) return &o;
          return nullptr;
        };
        // Rommé: a meld the hand holds goes down, its cards raised by clicks.
        if (c.game == gidRomme && r.multiSelect != 0 && r.raised == 0 && meldTriedAt != r.hands && option("Auslegen")) {
          meldTriedAt = r.hands;
          const std::vector<Point> meld = findMeld(lastHand(readAll(report)));
          if (meld.size() == 3) {
            meldFound = true;
            for (Point p : meld) {
              const int raised = now().raised;
              click(p, 400000);
              waitFor([&] { return now().raised != raised; }, 2);
            }
            const Point lay = option("Auslegen")->at;
            clicked(lay);
            // The meld's cards fly to the table before the hand counts them out.
            if (waitFor([&] { return now().handCount <= cardsBefore - 3; }, 5)) newMeld = true;
            return false;
          }
        }
        // The draw: Rommé's discard pile once, then the stock (a Canasta pile taken asks for a
        // meld with its top card, which this test does not build).
        if (!r.piles.empty() && pileTried++ < 2) {
          const Report::Pile* stock = nullptr;
          const Report::Pile* pile = nullptr;
          for (const Report::Pile& p : r.piles) {
            if (p.pile == 11) stock = &p;
            if (p.pile == 13) pile = &p;
          }
          if (pile != nullptr && !tookPile && (stock == nullptr || (pileTried == 1 && c.game != gidCanasta))) {
            if (clicked(pile->at) > 0) tookPile = true;
            return false;
          }
          if (stock != nullptr) {
            if (clicked(stock->at) > 0) drewStock = true;
            return false;
          }
          clicked(r.piles.front().at);
          return false;
        }
        if (r.multiSelect == 0 && r.cardsSelectable != 0 && !r.cards.empty() && tried < int(r.cards.size())) {
          std::vector<Point> order = discardOrder(lastHand(readAll(report)));
          if (order.size() != r.cards.size()) order = r.cards;
          clicked(order[size_t(tried++)]);
          return false;
        }
        if (!r.options.empty()) clicked(r.options[size_t(optionTry++ % int(r.options.size()))].at);
        tried = 0;
        pileTried = 0;
        return false;
      },
      400);
  ASSERT_TRUE(finished) << c.name << ": the game list never came up" << tail();
  EXPECT_GT(clicks, 0);
  EXPECT_TRUE(drewStock) << c.name << ": no card came from the stock";
  EXPECT_TRUE(discarded) << c.name << ": no card was discarded by a click" << tail();
  if (c.game == gidRomme) {
    EXPECT_TRUE(tookPile) << "the discard pile was never taken";
    // The computer may go out before the user's hand holds a meld.
    EXPECT_TRUE(!meldFound || newMeld) << "a meld raised with \"Auslegen\" did not go down";
  }
  EXPECT_EQ(alerts, "") << c.name << ": boxes other than the result showed";
  EXPECT_EQ(program.close(), 0);
  EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
  std::istringstream proto(readAll(program.root / "app/proto3.txt"));
  for (std::string line; std::getline(proto, line);)
    if (line.find("not available") != std::string::npos &&
        (line.find("romme") != std::string::npos || line.find("canasta") != std::string::npos ||
         line.find("options") != std::string::npos))
      ADD_FAILURE() << c.name << ": " << line;
}

INSTANTIATE_TEST_SUITE_P(Games, RummyWindowGL, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<TRummyCase>& info) { return std::string(info.param.label); });
