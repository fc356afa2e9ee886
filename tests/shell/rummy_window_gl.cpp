// A whole hand of Rommé, Canasta and Gin Rummy played through the real window: the program
// started from a copy of its folder for one game with a fixed seed and its options' state
// written before (one game in the list, fastest speed), "Neues Spiel", "Einzelspiel" and the
// options' start button, then every decision answered by clicks on what the test report lists
// (option buttons, the user's cards, the piles) until the game list shows the hand's row (Canasta,
// whose hand runs for minutes, for its first turns). The Gin Rummy user knocks and finishes the
// hand through "Auslegen", "Neu beginnen" and "Fertig". Canasta's whole hands, with two seats and
// with four in teams, are played by a user who melds, lays off and takes the pile (label long).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "engine/game_id.h"
#include "engine/dialog_state_files.h"
#include "engine/engine_options.h"
#include "shell/display_settings.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "shell/rummy_options_dialogs.h"
#include "tests/rummy/gin_brute_force.h"
#include "tests/shell/shell_gl_fixture.h"
#include "tests/shell/window_report.h"

namespace {
using namespace window_report;
using program_copy::readAll;
using program_copy::waitFor;

constexpr int kFastestSpeed = 6;  // "Blitzschnell"
constexpr int kShortTime = 5;     // "Sehr kurz"
constexpr int kMirroringTable = 2;  // "Tisch 2": the first table whose top mirrors the cards

struct TRummyCase {
  TGameId game;
  const char* name;  // as --game takes it
  int players;       // entry of "Spielerzahl" (0: the game has none)
  const char* label;
  // Discards after which the run stops short of the hand's end (a Canasta hand runs for many
  // minutes while the user never melds); 0 plays to the game list.
  int discards = 0;
  bool teams = false;  // Canasta: "Teams"
  int deal = 0, draw = 0;  // Canasta: entries of "Karten geben" and "Karten ziehen" (0: the preset's)
  int scoring = 0;         // Rommé: the entry of "Wertung" (2 "Negativ"; 0: the preset's)
  bool effects = false;    // "Spiegelung" and "Schatteneffekt" on, on a table that mirrors
};

class RummyWindowGL : public ShellGL, public ::testing::WithParamInterface<TRummyCase> {
 protected:
  static Point centre(int32_t d, int32_t e) {
    const TVTLDialog& dlg = dialogOf(d);
    const TVTLElement& el = elementOf(d, e);
    return {int((dlg.x + el.x + el.width / 2.0) * kWindowWidth / 807.0),
            int((dlg.y + el.y + el.height / 2.0) * kWindowHeight / 607.0)};
  }
  // A click at p: the move, the press and the release each wait until the program saw them
  // (on the table, until its hover pick ran there).
  void moveTo(Point p) {
    xdotool("mousemove --window " + window + " " + std::to_string(p.x - 1) + " " + std::to_string(p.y));
    xdotool("mousemove_relative -- 1 0");
    waitFor([&] {
      const Report r = now();
      return r.pointer.x == p.x && r.pointer.y == p.y && (r.screenMode == 0 || r.picked != 0);
    }, 30);
  }
  void click(Point p) {
    moveTo(p);
    xdotool("mousedown 1");
    waitFor([&] { return now().buttonDown == 1; }, 30);
    xdotool("mouseup 1");
    waitFor([&] { return now().buttonDown == 0; }, 30);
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
    if (c.effects) setTopIndex(dlgDisplay, elDisplayTableList, kMirroringTable);
    saveDialogState(dlgDisplay, display);
    const int32_t d = dlgGameOptions[c.game];
    writeRummyPreset(c.game);
    setTopIndex(d, elRoundsList[c.game], 1);  // "1 Runde"
    setElementChecked(d, elRoundsCheck[c.game], 1);
    setElementChecked(d, elPointsCheck[c.game], 0);
    if (c.players != 0) setTopIndex(d, elPlayerCountList[c.game], c.players);
    if (c.game == gidCanasta) setElementChecked(d, elCanastaTeams, c.teams ? 1 : 0);
    if (c.deal != 0) setTopIndex(d, elCanastaDealList, c.deal);
    if (c.draw != 0) setTopIndex(d, elCanastaDrawList, c.draw);
    if (c.game == gidRomme) setTopIndex(d, elRommeFirstMeldList, 1);  // "0 Punkte": any meld goes down
    if (c.scoring != 0) setTopIndex(d, elRommeScoringList, c.scoring);
    saveDialogState(d, program.settings(d).string());
    if (c.effects) {
      const std::string graphics = (program.root / "app/data/vitrel/vtlgraph.dco").string();
      const int32_t g = appopt.di_vtlgrafik;
      loadDialogState(g, graphics, 0);
      setElementChecked(g, appopt.graf.reflectionCheck, 1);
      setElementChecked(g, appopt.graf.shadowCheck, 1);
      saveDialogState(g, graphics);
    }
  }

  // The program on the game's first decision: started with the fixed seed, "Neues Spiel",
  // "Einzelspiel" and the options' start button clicked.
  void startGame(ShellRun& program, const TRummyCase& c) {
    writeStates(program, c);
    report = program.root / "report.txt";
    dump = program.root / "frame.ppm";
    program.startArgs("./skat", {"--game", c.name},
                      {{"SKAT_SEED", "7"}, {"SKAT_FRAME_DUMP", dump.string()}, {"SKAT_TEST_REPORT", report.string()}});
    pid = program.pid;
    ASSERT_TRUE(waitFor([&] { return fs::exists(dump); }, 60)) << "no first frame";
    ASSERT_TRUE(waitForTop(dlgMainMenu)) << "the main menu did not come up" << tail();
    ASSERT_TRUE(waitFor(
        [&] {
          const std::string ids = xdotool("search --onlyvisible --pid " + std::to_string(program.pid));
          window = ids.substr(0, ids.find('\n'));
          return !window.empty();
        },
        30))
        << "the window is not shown";
    // Each dialog takes its click once it has faded in: the click is repeated until it shows.
    // The start button is pressed again only while the menus still show: the options stay the
    // top dialog while they fade out over the started table, and a press there would reach
    // the hand beneath.
    auto clickUntil = [&](int32_t d, int32_t e, const std::function<bool()>& shown) {
      return waitFor(
          [&] {
            click(centre(d, e));
            return waitFor(shown, 5);
          },
          30);
    };
    ASSERT_TRUE(clickUntil(dlgMainMenu, elMainMenuNewGame, [&] { return now().topDialog == dlgNewGame; })) << tail();
    const int32_t options = dlgGameOptions[c.game];
    ASSERT_TRUE(clickUntil(dlgNewGame, elNewGameSingle, [&] { return now().topDialog == options; })) << tail();
    ASSERT_TRUE(clickUntil(options, 2, [&] { return now().topDialog != options || now().screenMode != 0; })) << tail();
  }
  // Boxes other than the result are noted and closed with their first button.
  bool closeBox(const Report& r, std::string& alerts) {
    if (!r.box) return false;
    if (r.boxButtons.empty()) return true;
    if (r.boxTitle != "Spielergebnis" && alerts.find(r.boxText) == std::string::npos) alerts += r.boxText + "\n";
    click(r.boxButtons.front());
    waitFor([&] { return now().box == 0; }, 3);
    return true;
  }
  // The end of every run: a clean close, no errors, no stand-in named in the protocol.
  void expectCleanClose(ShellRun& program, const char* name) {
    EXPECT_EQ(program.close(), 0);
    EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
    std::istringstream proto(readAll(program.root / "app/proto3.txt"));
    for (std::string line; std::getline(proto, line);)
      if (line.find("not available") != std::string::npos &&
          (line.find("romme") != std::string::npos || line.find("canasta") != std::string::npos ||
           line.find("options") != std::string::npos))
        ADD_FAILURE() << name << ": " << line;
  }

  // The next frame the program presents.
  PpmPicture shot() { return nextFrame(pid, dump, shots); }
  fs::path report, dump;
  std::string window;
  pid_t pid = -1;
  int shots = 0;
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

// Gin Rummy's user in the whole hand: the up card passed, the stock drawn, the card that leaves
// the least deadwood discarded, a knock as soon as the deadwood allows; after the knock a press
// on the disabled "Fertig", the melds laid out one by one with "Auslegen" (the first taken back
// once with "Neu beginnen") and "Fertig".
struct TGinRun {
  bool knocked = false, pressedDisabled = false, restartTried = false, restarted = false, finished = false;
  int laid = 0, firstMeld = 0;  // melds laid out; the first one's cards
  std::string faults;
};

// The panel's text line, or nothing when it shows none.
const std::string* panelTextLine(const Report& r) {
  const auto panel = r.texts.find(dlgInGame);
  if (panel == r.texts.end()) return nullptr;
  const auto text = panel->second.find(elDecisionText);
  return text == panel->second.end() ? nullptr : &text->second;
}

// The number that follows `word` in the panel's text line; -1 when the text has none.
int numberAfter(const Report& r, const std::string& word) {
  const std::string* text = panelTextLine(r);
  const size_t at = text ? text->find(word) : std::string::npos;
  if (at == std::string::npos) return -1;
  return std::atoi(text->c_str() + at + word.size());
}

// The number in front of `word` in the panel's text line ("(höchstens 10 zum Klopfen)").
int numberBefore(const Report& r, const std::string& word) {
  const std::string* text = panelTextLine(r);
  const size_t at = text ? text->find(word) : std::string::npos;
  if (at == std::string::npos) return -1;
  const size_t start = text->find_last_not_of("0123456789", at - 1);
  return std::atoi(text->c_str() + (start == std::string::npos ? 0 : start + 1));
}

const TRummyCase kGames[] = {
    {gidRomme, "romme", 1, "Romme", 0, false, 0, 0, 2},  // "Negativ"
    {gidGinRummy, "gin", 0, "GinRummy"},
    {gidCanasta, "canasta", 1, "Canasta", 4},
};

}  // namespace

TEST_P(RummyWindowGL, AWholeHandRunsThroughTheWindowToTheGameList) {
  const TRummyCase& c = GetParam();
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  startGame(program, c);
  if (HasFatalFailure()) return;

  std::string alerts;
  int lastKind = -1, lastHands = -1, tried = 0, pileTried = 0, optionTry = 0, clicks = 0, meldTriedAt = -1;
  bool drewStock = false, tookPile = false, meldFound = false, newMeld = false, discarded = false;
  int discardCount = 0, lastCount = -1;
  int stockFrom = -1;  // the hand's count when the stock was last clicked
  TGinRun gin;
  auto ginTurn = [&](const Report& r) {
    auto press = [&](Point p) {
      click(p);
      clicks++;
    };
    auto option = [&](int value) -> const Report::Option* {
      for (const Report::Option& o : r.options)
        if (o.value == value) return &o;
      return nullptr;
    };
    gin_brute::BruteForce brute(r.faces);
    const unsigned all = (1u << r.faces.size()) - 1;
    // The card whose discard leaves the least deadwood.
    size_t discard = 0;
    for (size_t i = 0; i < r.faces.size(); i++)
      if (brute.least(all & ~(1u << i)) < brute.least(all & ~(1u << discard))) discard = i;
    const int handBefore = r.handCount, decisionsBefore = r.decisions;
    if (r.decisionKind == 77 && option(43) != nullptr) {
      press(option(43)->at);
      waitFor([&] { return now().decisions != decisionsBefore; }, 10);
    } else if (r.decisionKind == 78) {
      for (const Report::Pile& p : r.piles)
        if (p.pile == 11) {
          stockFrom = handBefore;
          press(p.at);
          waitFor([&] { return now().handCount > handBefore; }, 10);
        }
    } else if (r.decisionKind == 71 && option(71) != nullptr &&
               brute.least(all & ~(1u << discard)) <= numberBefore(r, " zum Klopfen")) {
      gin.knocked = true;
      press(option(71)->at);
      waitFor([&] { return now().decisionKind == 80; }, 10);
    } else if ((r.decisionKind == 71 || r.decisionKind == 80) && r.cardsSelectable != 0) {
      press(r.cards[discard]);
      waitFor([&] { return now().handCount < handBefore; }, 10);
    } else if (r.decisionKind == 125 && r.raised == 0) {
      const int rest = numberAfter(r, "Restpunkte: "), limit = numberBefore(r, " zum Beenden");
      if (gin.knocked && !gin.pressedDisabled && rest > limit && limit >= 0 && option(0) != nullptr) {
        // "Fertig" is disabled while the knocker's deadwood is above the limit: a press on it
        // must not reach the hand card drawn beneath it.
        gin.pressedDisabled = true;
        press(option(0)->at);
        shot();
        if (now().raised != 0) gin.faults += "a press on the disabled \"Fertig\" raised a hand card\n";
        return;
      }
      if (gin.laid == 1 && !gin.restartTried && option(83) != nullptr) {
        // The first meld goes back into the hand with "Neu beginnen": the table has no meld of
        // the user's then.
        gin.restartTried = true;
        press(option(83)->at);
        gin.restarted = waitFor([&] {
          const Report n = now();
          return n.handCount == handBefore + gin.firstMeld &&
                 std::none_of(n.melds.begin(), n.melds.end(), [](const Report::Meld& m) { return m.owner == 1; });
        }, 10);
        if (!gin.restarted) gin.faults += "\"Neu beginnen\" took the meld not back\n";
        return;
      }
      const std::vector<unsigned> melds = brute.melds(all);
      if (melds.empty()) {
        if (option(0) == nullptr) return;
        gin.finished = true;
        press(option(0)->at);
        waitFor([&] { return now().decisions != decisionsBefore; }, 10);
        return;
      }
      int size = 0;
      for (size_t i = 0; i < r.cards.size(); i++)
        if (melds.front() & (1u << i)) {
          const int raised = now().raised;
          press(r.cards[i]);
          waitFor([&] { return now().raised > raised; }, 10);
          size++;
        }
      if (option(79) == nullptr) return;
      press(option(79)->at);
      if (!waitFor([&] { return now().handCount == handBefore - size; }, 10)) {
        gin.faults += "\"Auslegen\" laid no meld\n";
        return;
      }
      gin.laid++;
      gin.firstMeld = gin.laid == 1 ? size : gin.firstMeld;
    } else if (r.decisionKind == 125) {
      // Cards still raised from before: each is lowered by a click.
      for (const THandCard& h : lastHand(readAll(report)))
        if (std::find(r.raisedSlots.begin(), r.raisedSlots.end(), h.slot) != r.raisedSlots.end()) press(h.at);
    }
  };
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
        // The stock's cards may land after the click's own wait on a loaded machine.
        if (stockFrom >= 0 && r.handCount > stockFrom) drewStock = true;
        if (c.discards > 0 && discardCount >= c.discards && !r.box) return true;
        if (closeBox(r, alerts)) return false;
        if (!r.waitsForCard) return false;
        if (c.game == gidGinRummy) {
          if (r.handCount == int(r.cards.size())) ginTurn(r);
          return false;
        }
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
              click(p);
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
            stockFrom = cardsBefore;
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
  EXPECT_EQ(now().stillMisses, 0) << c.name << ": frames where the table state said still where the drawing changed";
  EXPECT_TRUE(drewStock) << c.name << ": no card came from the stock";
  EXPECT_TRUE(discarded) << c.name << ": no card was discarded by a click" << tail();
  if (c.game == gidRomme) {
    EXPECT_TRUE(tookPile) << "the discard pile was never taken";
    // The computer may go out before the user's hand holds a meld.
    EXPECT_TRUE(!meldFound || newMeld) << "a meld raised with \"Auslegen\" did not go down";
  }
  if (c.game == gidGinRummy) {
    EXPECT_TRUE(gin.knocked) << "the user never knocked" << tail();
    EXPECT_TRUE(gin.pressedDisabled) << "the knocker's \"Fertig\" was never disabled";
    EXPECT_TRUE(gin.restarted) << tail();
    EXPECT_GE(gin.laid, 2) << "no meld laid out after \"Neu beginnen\"";
    EXPECT_TRUE(gin.finished) << "the knocker's laying out never ended with \"Fertig\"";
    EXPECT_EQ(gin.faults, "");
  }
  if (c.scoring == 2) {
    // "Negativ": the hands' values in the list are penalties, none above 0.
    const Report end = now();
    int numbers = 0;
    if (end.rows.count(dlgGameList) && end.rows.at(dlgGameList).count(elGameList1))
      for (const std::string& row : end.rows.at(dlgGameList).at(elGameList1)) {
        std::istringstream cells(row);
        for (std::string cell; std::getline(cells, cell, '|');) {
          cell.erase(0, cell.find_first_not_of("!^"));
          char* rest = nullptr;
          const long v = std::strtol(cell.c_str(), &rest, 10);
          if (cell.empty() || *rest != 0) continue;
          numbers++;
          EXPECT_LE(v, 0) << "a total above 0: " << row;
        }
      }
    EXPECT_GT(numbers, 0) << "the list shows no totals" << tail();
  }
  EXPECT_EQ(alerts, "") << c.name << ": boxes other than the result showed";
  expectCleanClose(program, c.name);
}

INSTANTIATE_TEST_SUITE_P(Games, RummyWindowGL, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<TRummyCase>& info) { return std::string(info.param.label); });

namespace {

// Canasta's cards as the test's user sees them: wild cards (twos, jokers), threes, naturals.
bool wildRank(int rank) { return rank == rank2 || rank == rankJoker; }
bool naturalRank(int rank) { return rank >= 1 && rank <= rankJoker && !wildRank(rank) && rank != rank3; }

int meldRank(const Report::Meld& m) {
  for (const auto& [rank, suit] : m.cards)
    if (!wildRank(rank)) return rank;
  return 0;
}

// The hand's index of each card of `rank`.
std::vector<size_t> cardsOfRank(const Report& r, int rank) {
  std::vector<size_t> out;
  for (size_t i = 0; i < r.faces.size() && i < r.cards.size(); i++)
    if (r.faces[i].first == rank) out.push_back(i);
  return out;
}

// A card's points when melded: joker 50, two and ace 20, eight to king 10, the rest 5.
int cardPoints(int rank) {
  if (rank == rankJoker) return 50;
  if (rank == rank2 || rank == rankAce) return 20;
  if (rank == rank8 || rank == rank9 || rank == rankTen || rank == rankJack || rank == rankQueen || rank == rankKing)
    return 10;
  return 5;
}

// The card to throw: a black three first, then a natural of the rarest rank; wild cards last.
size_t discardChoice(const Report& r) {
  size_t best = 0;
  int bestScore = 1 << 20;
  for (size_t i = 0; i < r.faces.size() && i < r.cards.size(); i++) {
    const int rank = r.faces[i].first;
    const int score = rank == rank3 ? -1 : wildRank(rank) ? 1000 : int(cardsOfRank(r, rank).size());
    if (score < bestScore) bestScore = score, best = i;
  }
  return best;
}

// Pixels of a card face, white where the cloth is green, in the box of half size r around p.
int facePixels(const PpmPicture& p, Point at, int r) {
  int n = 0;
  for (int y = std::max(0, at.y - r); y < std::min(p.height, at.y + r); y++)
    for (int x = std::max(0, at.x - r); x < std::min(p.width, at.x + r); x++) {
      const TVTLPlainColour c = p.at(x, y);
      if (c.r > 170 && c.g > 170 && c.b > 170) n++;
    }
  return n;
}

// Pixels of a meld's plate in the box of half size r around p. The plate lets a tenth of what
// lies under it through, so its own colour is taken back out of the blend with the same pixel of
// `under` (a frame before it lay there): a dark green whose green and blue stand a fixed step
// above its red, on any table's cloth. Where `under` is the frame itself, only pixels already of
// the plate's colour count. Seen from the user's seat the plate lies almost edge-on, mostly
// under the standing cards: a few rows beside the meld's first card.
int platePixels(const PpmPicture& p, const PpmPicture& under, Point at, int r) {
  int n = 0;
  for (int y = std::max(0, at.y - r); y < std::min(p.height, at.y + r); y++)
    for (int x = std::max(0, at.x - r); x < std::min(p.width, at.x + r); x++) {
      const TVTLPlainColour c = p.at(x, y), u = under.at(x, y);
      const double red = (c.r - 0.1 * u.r) / 0.9, green = (c.g - 0.1 * u.g) / 0.9, blue = (c.b - 0.1 * u.b) / 0.9;
      if (red >= 22 && red <= 72 && std::abs(green - red - 38) <= 8 && std::abs(blue - red - 13) <= 8) n++;
    }
  return n;
}

const TRummyCase kCanastaHands[] = {
    {gidCanasta, "canasta", 1, "TwoSeats"},
    {gidCanasta, "canasta", 3, "FourSeatsInTeams", 0, true},
    {gidCanasta, "canasta", 1, "TwoSeatsMirrorAndShadows", 0, false, 0, 0, 0, true},
};

}  // namespace

class CanastaHandGL : public RummyWindowGL {
 protected:
  // Raises the hand's cards at `which` one by one, each click seen as one more raised card.
  bool raise(const Report& r, const std::vector<size_t>& which) {
    raisedAt.clear();
    for (size_t i : which) {
      const int raised = now().raised;
      click(r.cards[i]);
      raisedAt.push_back(r.cards[i]);
      if (!waitFor([&] { return now().raised > raised; }, 5)) return false;
    }
    return true;
  }
  // The hand at rest after a click: its count changed, or the time is over.
  int handAfter(int before, double seconds) {
    waitFor([&] { return now().handCount != before; }, seconds);
    return now().handCount;
  }
  std::vector<Point> raisedAt;  // the cards raised last
  // The user's first new meld of that rank: at its point the frame before shows no card face,
  // a frame after it lies there does.
  void lookAtNewMeld(const PpmPicture& bare, int rank) {
    const Report::Meld* laid = nullptr;
    Report r;
    waitFor([&] {
      r = now();
      for (const Report::Meld& m : r.melds)
        if (m.no <= 20 && !m.cards.empty() && m.cards.front().first == rank) laid = &m;
      return laid != nullptr;
    }, 10);
    if (laid == nullptr) return;
    meldAt = laid->at;
    bareFace = facePixels(bare, meldAt, 8);
    PpmPicture after;
    waitFor([&] { return facePixels(after = shot(), meldAt, 8) > 150; }, 30);
    laidFace = facePixels(after, meldAt, 8);
    // Seen from the side the meld stands on its plate, reported with the meld's number.
    const int no = laid->no;
    const Report::Plate* plate = nullptr;
    waitFor([&] {
      r = now();
      plate = nullptr;
      for (const Report::Plate& p : r.plates)
        if (p.meld == no) plate = &p;
      return plate != nullptr;
    }, 10);
    if (plate == nullptr) return;
    plateAt = plate->at;
    barePlate = platePixels(bare, bare, plateAt, 12);
    waitFor([&] { return platePixels(after = shot(), bare, plateAt, 12) > 12; }, 30);
    laidPlate = platePixels(after, bare, plateAt, 12);
  }
  int barePlate = -1, laidPlate = -1;
  Point plateAt;
  // The pointer onto a meld a raised card fits: the meld rises, the pixels around its point change.
  // A meld that did not show risen is tried again at a later lay-off, a few times; a failure lists
  // each try's changed pixels, pointer and pick.
  void hoverOver(const Report::Meld& m) {
    const PpmPicture resting = shot();
    moveTo(m.at);
    PpmPicture risen;
    waitFor([&] { return changedPixels(resting, risen = shot(), m.at, 20) > kRisenPixels; }, 15);
    const int changed = changedPixels(resting, risen, m.at, 20);
    const Report r = now();
    hoverLooks += " " + std::to_string(changed) + " (pointer " + std::to_string(r.pointer.x) + "," +
                  std::to_string(r.pointer.y) + " picked " + std::to_string(r.picked) + " raised " +
                  std::to_string(r.raised) + ");";
    if (changed > hoverChange) {
      hoverChange = changed;
      hoverAt = m.at;
    }
    hoverTries++;
  }
  bool hoverWanted() const { return hoverChange <= kRisenPixels && hoverTries < 4; }
  static constexpr int kRisenPixels = 60;
  int bareFace = -1, laidFace = -1, hoverChange = -1, hoverTries = 0;
  std::string hoverLooks;
  Point meldAt, hoverAt;
  // Lowers what is still raised with "Neu beginnen", which also takes back the turn's melds.
  void takeBack(const Report& r) {
    for (const Report::Option& o : r.options)
      if (o.value == 83) {
        click(o.at);
        waitFor([&] { return now().raised == 0; }, 10);
      }
  }
};

TEST_P(CanastaHandGL, AWholeHandIsPlayedByClicksToTheGameList) {
  const TRummyCase& c = GetParam();
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  startGame(program, c);
  if (HasFatalFailure()) return;

  std::string alerts;
  bool dealt = false, wentOut = false, drewStock = false, tookPile = false, newMeld = false, laidOff = false,
       discarded = false, partnerMeld = false, partnerLabel = false;
  int turn = 0, lastKind = -1, stuck = 0;
  std::set<int> meldTried;                  // ranks tried as a new meld this turn
  std::set<std::pair<int, int>> layTried;   // (rank, meld) tried as a lay-off this turn
  bool pileTried = false, tookBackThisTurn = false, meldedThisTurn = false, laidOffThisTurn = false, sideMelded = false;
  int mirror = -1, shadows = -1;  // the effects of the table frames while the hand ran
  const bool finished = waitFor(
      [&] {
        const Report r = now();
        const bool anyEmpty = std::count(r.seatCards.begin(), r.seatCards.end(), 0) > 0;
        if (!r.seatCards.empty() && !anyEmpty) dealt = true;
        if (dealt && mirror < 0) {
          mirror = r.sceneMirror;
          shadows = r.sceneShadows;
        }
        if (dealt && anyEmpty && r.phase == 4 && !r.box) wentOut = true;
        for (const Report::Meld& m : r.melds)
          if (m.owner == 3 && c.teams) {
            partnerMeld = true;
            EXPECT_LE(m.no, 20) << "seat 3's meld lies on the other side";
          }
        for (const std::string& l : r.labels)
          if (l.rfind("12 ", 0) == 0 && l.substr(l.rfind(' ') + 1) == "3") partnerLabel = true;
        if (r.gameList) return true;
        if (closeBox(r, alerts)) return false;
        if (c.teams) {
          // The team game's start names the partner in a box of its own.
          const size_t partner = alerts.find("Ihr Partner in diesem Spiel ist ");
          if (partner != std::string::npos) alerts.erase(partner, alerts.find('\n', partner) + 1 - partner);
        }
        if (!r.waitsForCard || r.handCount < 0) return false;
        if (r.decisionKind == 81 && lastKind != 81) {
          turn++;
          meldTried.clear();
          layTried.clear();
          pileTried = tookBackThisTurn = meldedThisTurn = laidOffThisTurn = false;
          sideMelded = false;
          for (const Report::Meld& m : r.melds) sideMelded = sideMelded || (m.no <= 20 && meldRank(m) != 0);
        }
        lastKind = r.decisionKind;
        const int before = r.handCount;

        if (r.decisionKind == 81) {
          const Report::Pile* stock = nullptr;
          const Report::Pile* pile = nullptr;
          for (const Report::Pile& p : r.piles) {
            if (p.pile == 11) stock = &p;
            if (p.pile == 13) pile = &p;
          }
          // The pile with a natural pair of its top card in the hand; it may still be refused.
          // Only after the side's first meld, so that no first meld has to be built with it.
          if (pile != nullptr && !pileTried && sideMelded && naturalRank(r.pile.rank) &&
              cardsOfRank(r, r.pile.rank).size() >= 2) {
            pileTried = true;
            const int pileBefore = r.pile.count;
            click(pile->at);
            if (waitFor([&] { return now().pile.count < pileBefore && now().handCount != before; }, 8)) tookPile = true;
            return false;
          }
          if (stock != nullptr) {
            const int stockBefore = r.stock.count;
            click(stock->at);
            if (waitFor([&] { return now().stock.count < stockBefore; }, 8)) drewStock = true;
            handAfter(before, 8);
          }
          return false;
        }
        if (r.decisionKind != 82) {
          // A single card to throw (after "Fertig" without a raised card).
          if (r.cardsSelectable != 0 && !r.cards.empty()) {
            click(r.cards[discardChoice(r)]);
            if (handAfter(before, 8) == before - 1) discarded = true;
          }
          return false;
        }
        if (r.raised > 0) {
          // A refused meld or lay-off: its cards lowered by a click each, else "Neu beginnen".
          for (Point p : raisedAt) click(p);
          if (!waitFor([&] { return now().raised == 0; }, 5)) takeBack(now());
          raisedAt.clear();
          return false;
        }
        auto option = [&](int value) -> const Report::Option* {
          for (const Report::Option& o : r.options)
            if (o.value == value) return &o;
          return nullptr;
        };
        std::map<int, const Report::Meld*> ownMelds;  // by rank, the user's side
        for (const Report::Meld& m : r.melds)
          if (m.no <= 20 && meldRank(m) != 0) ownMelds[meldRank(m)] = &m;
        // New melds: every natural of a rank the side has not laid, three or more; before the
        // side's first meld a wild card joins a natural pair, and the turn melds only when all
        // its melds reach the first meld's 50 points.
        if (!tookBackThisTurn && option(82) != nullptr) {
          std::vector<size_t> wilds = cardsOfRank(r, rank2);
          for (size_t j : cardsOfRank(r, rankJoker)) wilds.push_back(j);
          std::vector<std::vector<size_t>> plan;
          int points = 0;
          for (int rank = 1; rank <= rankJoker; rank++) {
            std::vector<size_t> cards = cardsOfRank(r, rank);
            if (!naturalRank(rank) || ownMelds.count(rank) || meldTried.count(rank)) continue;
            if (cards.size() == 2 && !wilds.empty() && !sideMelded) {
              cards.push_back(wilds.back());
              wilds.pop_back();
            }
            if (cards.size() < 3) continue;
            for (size_t i : cards) points += cardPoints(r.faces[i].first);
            plan.push_back(cards);
          }
          if (!sideMelded && meldTried.empty() && points < 50) plan.clear();
          for (const std::vector<size_t>& cards : plan) {
            const int rank = r.faces[cards.front()].first;
            meldTried.insert(rank);
            if (int(cards.size()) > r.handCount - 2) continue;
            if (!raise(r, cards)) return false;
            const PpmPicture bare = laidFace < 0 ? shot() : PpmPicture{};
            click(option(82)->at);
            if (handAfter(before, 10) <= before - int(cards.size())) {
              meldedThisTurn = true;
              if (laidFace < 0) lookAtNewMeld(bare, rank);
            }
            return false;
          }
        }
        // A lay-off: a natural onto the side's meld of its rank, a wild card onto a meld of five
        // or six; by a click on the meld's last card.
        if (!tookBackThisTurn && r.handCount > 2) {
          for (size_t i = 0; i < r.faces.size() && i < r.cards.size(); i++) {
            const int rank = r.faces[i].first;
            const Report::Meld* target = nullptr;
            if (naturalRank(rank) && ownMelds.count(rank)) target = ownMelds[rank];
            if (wildRank(rank))
              for (const auto& [mr, m] : ownMelds)
                if (m->count >= 5 && m->count < 7) target = m;
            if (target == nullptr || layTried.count({rank, target->no})) continue;
            layTried.insert({rank, target->no});
            if (!raise(r, {i})) return false;
            if (hoverWanted() && naturalRank(rank)) hoverOver(*target);
            click(target->at);
            if (handAfter(before, 10) == before - 1) laidOffThisTurn = true;
            return false;
          }
        }
        // Done: one raised card is the discard; without "Fertig" (a first meld short of its
        // minimum) the turn's melds are taken back and the turn ends without melding.
        if (option(37) == nullptr) {
          if (!tookBackThisTurn) {
            tookBackThisTurn = true;
            takeBack(r);
          } else if (!r.options.empty()) {
            click(r.options[size_t(stuck++) % r.options.size()].at);
            handAfter(before, 5);
          }
          return false;
        }
        if (!raise(r, {discardChoice(r)})) return false;
        click(option(37)->at);
        if (handAfter(before, 10) == before - 1) {
          discarded = true;
          newMeld = newMeld || meldedThisTurn;
          laidOff = laidOff || laidOffThisTurn;
        }
        return false;
      },
      1800);
  ASSERT_TRUE(finished) << c.label << ": the game list never came up" << tail();
  EXPECT_EQ(now().stillMisses, 0) << c.label << ": frames where the table state said still where the drawing changed";
  EXPECT_TRUE(drewStock) << "no card came from the stock";
  if (!c.teams) {
    EXPECT_TRUE(tookPile) << "the pile was never taken";
  }
  EXPECT_TRUE(newMeld) << "no meld of the user went down";
  EXPECT_TRUE(laidOff) << "no card was laid off by a click on a meld";
  EXPECT_TRUE(discarded) << "no card was discarded";
  EXPECT_TRUE(wentOut) << "the hand ended without a seat going out";
  // The pixels where the report places the first new meld and the first meld hovered.
  EXPECT_GE(bareFace, 0) << "no new meld was seen";
  EXPECT_LT(bareFace, 60) << "a card face lay at " << meldAt.x << "," << meldAt.y << " before the meld";
  EXPECT_GT(laidFace, 150) << "no card face at the new meld's point " << meldAt.x << "," << meldAt.y;
  EXPECT_GT(hoverChange, kRisenPixels) << "the meld at " << hoverAt.x << "," << hoverAt.y << " did not rise in "
                                       << hoverTries << " tries:" << hoverLooks;
  EXPECT_GE(barePlate, 0) << "the new meld's plate was not reported";
  EXPECT_LT(barePlate, 10) << "plate colours at " << plateAt.x << "," << plateAt.y << " before the meld";
  EXPECT_GT(laidPlate, 12) << "no plate at " << plateAt.x << "," << plateAt.y << " under the new meld";
  // The table was drawn with the graphics dialog's effects, and the checks above held with them.
  EXPECT_EQ(mirror, c.effects ? 1 : 0) << "the table's mirror image";
  EXPECT_EQ(shadows, c.effects ? 1 : 0) << "the table's shadows";
  if (c.teams && partnerMeld) {
    EXPECT_TRUE(partnerLabel) << "seat 3's melds carry no \"3\"";
  }
  EXPECT_EQ(alerts, "") << c.label << ": boxes other than the result showed";
  expectCleanClose(program, c.label);
}

INSTANTIATE_TEST_SUITE_P(Hands, CanastaHandGL, ::testing::ValuesIn(kCanastaHands),
                         [](const ::testing::TestParamInfo<TRummyCase>& info) { return std::string(info.param.label); });

// Canasta's "8 Karten" and "2 Karten" reach the table: eight cards after the deal, two more
// from one click on the stock.
class CanastaDealGL : public RummyWindowGL {};

TEST_P(CanastaDealGL, TheDealAndTheDrawHoldTheChosenCounts) {
  const TRummyCase& c = GetParam();
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  startGame(program, c);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitFor([&] { const Report r = now(); return r.waitsForCard && r.decisionKind == 81 && !r.piles.empty(); }, 120))
      << "the user's first draw never came" << tail();
  const Report r = now();
  EXPECT_EQ(r.handCount, 8);
  const Report::Pile* stock = nullptr;
  for (const Report::Pile& p : r.piles)
    if (p.pile == 11) stock = &p;
  ASSERT_NE(stock, nullptr) << tail();
  click(stock->at);
  EXPECT_TRUE(waitFor([&] { return now().handCount == r.handCount + 2; }, 30)) << tail();
  expectCleanClose(program, c.label);
}

const TRummyCase kCanastaDeals[] = {{gidCanasta, "canasta", 1, "EightDealtTwoDrawn", 0, false, 2, 2}};
INSTANTIATE_TEST_SUITE_P(Options, CanastaDealGL, ::testing::ValuesIn(kCanastaDeals),
                         [](const ::testing::TestParamInfo<TRummyCase>& info) { return std::string(info.param.label); });

namespace {

// The first turns of Canasta and Rommé as the user meets them: no panel element reads "text"
// (a label's build caption), and the first click on the stock draws; the turn ends with
// "Fertig" and a click on a hand card.
const TRummyCase kFirstClicks[] = {
    {gidCanasta, "canasta", 1, "Canasta"},
    {gidRomme, "romme", 1, "Romme"},
};
constexpr int kTurnsLooked = 3;

}  // namespace

class RummyTurnStartGL : public RummyWindowGL {};

TEST_P(RummyTurnStartGL, EveryTurnStartsWithoutPlaceholderAndTheFirstStockClickDraws) {
  const TRummyCase& c = GetParam();
  ShellRun program(false);
  ASSERT_TRUE(program.markedSecond);
  startGame(program, c);
  if (HasFatalFailure()) return;
  const int draw = c.game == gidCanasta ? 81 : 78, meld = c.game == gidCanasta ? 82 : 79;
  const int done = c.game == gidCanasta ? 37 : 0;
  std::string alerts;
  int turns = 0, discards = 0;
  bool turnOpen = false;
  const bool finished = waitFor(
      [&] {
        const Report r = now();
        if (r.gameList || turns >= kTurnsLooked) return true;
        if (closeBox(r, alerts)) return false;
        if (!r.waitsForCard || r.handCount < 0) return false;
        if (r.decisionKind == draw && !turnOpen) {
          turnOpen = true;
          turns++;
          if (const auto panel = r.texts.find(dlgInGame); panel != r.texts.end()) {
            for (const auto& [element, text] : panel->second) {
              EXPECT_TRUE(text != "text" && text != "!text") << c.label << ", turn " << turns << ": panel element " << element;
            }
          }
          // The piles' block follows the decision's within a frame or two.
          Report::Pile stock{};
          const bool offered = waitFor([&] {
            for (const Report::Pile& p : now().piles)
              if (p.pile == 11) stock = p;
            return stock.pile == 11;
          }, 10);
          if (!offered) {
            ADD_FAILURE() << c.label << ", turn " << turns << ": the stock takes no click" << tail();
            return true;
          }
          const int stockBefore = r.stock.count, handBefore = r.handCount;
          click(stock.at);
          EXPECT_TRUE(waitFor([&] { const Report n = now(); return n.stock.count < stockBefore && n.handCount > handBefore; }, 30))
              << c.label << ", turn " << turns << ": the first click on the stock drew no card" << tail();
          return false;
        }
        if (r.decisionKind == meld) {
          for (const Report::Option& o : r.options)
            if (o.value == done) {
              const int before = r.decisions;
              click(o.at);
              waitFor([&] { return now().decisions != before; }, 5);
            }
          return false;
        }
        if (r.decisionKind == 80 && r.cardsSelectable != 0 && !r.cards.empty()) {
          const int before = r.handCount;
          click(r.cards.front());
          if (waitFor([&] { return now().handCount < before; }, 10)) {
            discards++;
            turnOpen = false;
          }
        }
        return false;
      },
      300);
  EXPECT_TRUE(finished) << c.label << tail();
  EXPECT_GE(turns, kTurnsLooked) << c.label << ": only " << turns << " turns seen, " << discards << " discards" << tail();
  EXPECT_EQ(alerts, "") << c.label;
  expectCleanClose(program, c.label);
}

INSTANTIATE_TEST_SUITE_P(Games, RummyTurnStartGL, ::testing::ValuesIn(kFirstClicks),
                         [](const ::testing::TestParamInfo<TRummyCase>& info) { return std::string(info.param.label); });
