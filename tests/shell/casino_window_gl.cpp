// Poker, Blackjack and "17 und 4" played through the real window: the program started from a
// copy of its folder with a fixed seed, the game's "Standardregeln" with one option changed,
// "Neues Spiel", "Einzelspiel" and the start button; then every question is answered by
// clicks on the bet buttons and the decision panel's options the report lists, until the
// game list shows. The changed option shows in the money the report gives for the chip stacks.
// The chips show: where the report puts the pot (Blackjack: seat 1's bet) the pixels of a frame
// with chips at rest there differ from one with it empty, and so do those at a flying chip.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_id.h"
#include "engine/dialog_state_files.h"
#include "shell/casino_options_dialogs.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/options_frame.h"
#include "tests/shell/casino_window_steps.h"

namespace {
using namespace window_report;
using program_copy::readAll;
using program_copy::waitFor;

constexpr const char* kResultTitle = "Spielergebnis";
constexpr int kDoubling = 109;  // Blackjack's answer "Verdoppeln"

// What the run shows of the changed option.
enum TEffect {
  effectStartMoney,  // every seat starts with `value` chip units
  effectListEnds,    // the game list after the first game offers "Ende"
  effectPokerTerms,  // English captions, dollar texts, `value` seats
  effectFixedBet,    // the list ends, dollar texts, "Verdoppeln" never offered, a bet of
                     // `value` units offered with every bet button disabled
  effectSplitLimit,  // "--game splitlimit" over a saved No Limit dialog: no bet button shows
};

struct TCasinoCase {
  TGameId game;
  const char* name;   // as --game takes it
  const char* label;  // the test's name
  const char* what;
  void (*apply)(int32_t dialog);
  TEffect effect;
  int value = 0;
};

void oneRound(int32_t d) { setTopIndex(d, Tglapp::getRundenElem(optionsGameOf(d)), 1); }

// Cheap cases first: the Blackjack games end after one round, poker when one seat has won
// every chip of the small start money.
const TCasinoCase kCases[] = {
    {gidBlackjack, "blackjack", "Blackjack", "\"Rundenzahl\" \"1 Runde\"", oneRound, effectListEnds},
    {gidSiebzehnUndVier, "17und4", "SiebzehnUndVier", "\"Rundenzahl\" \"1 Runde\"", oneRound, effectListEnds},
    {gidPoker, "poker", "Poker", "\"Startguthaben\" 100 units, three seats",
     [](int32_t d) {
       setTopIndex(d, elPokerStartMoneyList, 1);
       setTopIndex(d, elPlayerCountList[gidPoker], 2);
     },
     effectStartMoney, 100},
    {gidBlackjack, "blackjack", "BlackjackFixedBetNoDoublingInDollars",
     "\"Rundenzahl\" \"1 Runde\", \"Verdoppeln erlaubt\" off, \"Spielwährung\" dollars, "
     "\"Mindesteinsatz\" and \"Höchsteinsatz\" both 10 units",
     [](int32_t d) {
       const TBlackjackElements& e = blackjackElements(gidBlackjack);
       oneRound(d);
       setElementChecked(d, e.doubleCheck, 0);
       setTopIndex(d, e.currencyList, 3);
       setTopIndex(d, e.minBetList, 6);
       setTopIndex(d, e.maxBetList, 1);
     },
     effectFixedBet, 10},
    {gidPoker, "poker", "PokerEnglishTermsInDollarsFourSeats",
     "official (English) terms, \"Spielwährung\" dollars, four seats, 100 units, blinds 10/5",
     [](int32_t d) {
       setElementChecked(d, elPokerTermsCheck, 1);
       setTopIndex(d, elPokerCurrencyList, 3);
       setTopIndex(d, elPokerStartMoneyList, 1);
       setTopIndex(d, elPlayerCountList[gidPoker], 3);
       setTopIndex(d, elPokerBlindsList, 3);  // blinds 10/5: the match ends soon
     },
     effectPokerTerms, 4},
    {gidPoker, "splitlimit", "SplitLimitByItsName",
     "\"--game splitlimit\" over a saved No Limit dialog, three seats, 100 units, blinds 10/5",
     [](int32_t d) {
       setTopIndex(d, elPokerStartMoneyList, 1);
       setTopIndex(d, elPlayerCountList[gidPoker], 2);
       setTopIndex(d, elPokerBlindsList, 3);
     },
     effectSplitLimit},
};

class CasinoWindowGL : public CasinoWindowSteps, public ::testing::WithParamInterface<TCasinoCase> {
 protected:
  // The stack looked at (the pot, Blackjack's bet of seat 1) at rest once empty and once holding
  // chips, and a few frames with chips in flight; compared once the game is over.
  struct TChipLooks {
    int stack = 0;
    PpmPicture empty, full;
    Point at;
    std::vector<std::pair<PpmPicture, Point>> flying;
  };
  void lookAtChips(const Report& r, TChipLooks& looks) {
    const auto point = r.chipStacks.find(looks.stack);
    const auto money = r.money.find(looks.stack);
    if (point == r.chipStacks.end() || money == r.money.end()) return;
    // Poker's pot is empty only for a moment between hands, often with the next blinds in the air.
    if (money->second == 0 && looks.empty.width == 0) {
      looks.empty = shot();
    } else if (!r.flyingChips.empty()) {
      if (looks.flying.size() < 6) {
        // Where the chips were in the frame shot: by then those the report gave may have landed.
        PpmPicture picture = shot();
        const Report drawn = lastShotNote();
        if (!drawn.flyingChips.empty()) looks.flying.emplace_back(std::move(picture), drawn.flyingChips.front());
      }
    } else if (money->second > 0 && looks.full.width == 0) {
      looks.full = shot();
      looks.at = point->second;
    }
  }
  // Blackjack's dealer while the game waits for the user: once before his cards are dealt, once
  // with his first two cards at rest.
  struct TDealerLooks {
    PpmPicture bare, dealt;
    std::vector<Report::HouseCard> cards;
  };
  void lookAtDealer(const Report& r, TDealerLooks& looks) {
    if (r.house.seat == 0 || !r.waitsForCard || r.options.empty()) return;
    if (r.house.cards.empty() && looks.bare.width == 0) looks.bare = shot();
    if (r.house.cards.size() == 2 && looks.dealt.width == 0 && looks.bare.width > 0) {
      looks.dealt = shot();
      looks.cards = r.house.cards;
    }
  }
};

bool anyShown(const std::set<std::string>& shown, const std::string& part) {
  return std::any_of(shown.begin(), shown.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
}
std::string joined(const std::set<std::string>& shown) {
  std::string out;
  for (const std::string& s : shown) out += s + "; ";
  return out;
}

}  // namespace

TEST_P(CasinoWindowGL, WholeRoundsRunThroughTheWindowToTheGameList) {
  const TCasinoCase& c = GetParam();
  ShellRun program(false);
  openOptions(program, c.game, c.name, c.apply);
  if (HasFatalFailure()) return;
  startFromOptions(c.game);
  if (HasFatalFailure()) return;

  std::string alerts;
  std::set<std::string> captions;  // of the options and bet buttons pressed
  std::set<std::string> shown;     // of every option and bet button shown
  std::set<int> offered;           // the values of every option shown
  bool betShown = false, betEnabled = false;  // a bet button ever shown, ever enabled
  std::map<int, int> firstMoney;   // the seats' money as the chips were first reported
  int clicks = 0, optionTry = 0, betTry = 0, seats = 0;
  TChipLooks looks;
  TDealerLooks dealer;
  looks.stack = c.game == gidPoker ? 8 : 9;  // the pot, seat 1's bet
  const bool finished = waitFor(
      [&] {
        const Report r = fresh();
        if (r.gameList) return true;
        // The result box shows at the bottom while the pot lies empty after the payout.
        if (r.chipGame) lookAtChips(r, looks);
        if (r.box) {
          if (r.boxButtons.empty()) return false;
          if (r.boxTitle != kResultTitle && alerts.find(r.boxText) == std::string::npos) alerts += r.boxText + "\n";
          press(r.boxButtons.front());
          waitFor([&] { return fresh().box == 0; }, 3);
          return false;
        }
        if (firstMoney.empty() && r.chipGame && r.money.count(1) && r.money.at(1) > 0) {
          firstMoney = r.money;
          seats = int(std::count_if(r.money.begin(), r.money.end(),
                                    [](const auto& m) { return m.first <= 6 && m.second > 0; }));
        }
        if (c.game == gidBlackjack) lookAtDealer(r, dealer);
        if (!r.waitsForCard || r.options.empty()) return false;
        for (const Report::Option& o : r.options) {
          shown.insert(o.caption);
          offered.insert(o.value);
        }
        for (const Report::BetButton& b : r.betButtons) {
          shown.insert(b.caption);
          betShown = true;
          betEnabled = betEnabled || b.enabled;
        }
        const int before = r.decisions;
        // Every other question the bet buttons first (both step pairs in turn), then an option.
        std::vector<Report::BetButton> usable;
        for (const Report::BetButton& b : r.betButtons)
          if (b.enabled) usable.push_back(b);
        if (!usable.empty() && betTry % 2 == 0) {
          const Report::BetButton& b = usable[size_t(betTry / 2) % usable.size()];
          press(b.at);
          captions.insert("bet " + std::to_string(b.k));
        }
        betTry++;
        const Report::Option& o = r.options[size_t(optionTry++ % int(r.options.size()))];
        press(o.at);
        captions.insert(o.caption);
        clicks++;
        waitFor([&] { const Report& n = fresh(); return n.decisions != before || !n.waitsForCard; }, 1);
        return false;
      },
      600);
  const Report last = fresh();
  ASSERT_TRUE(finished) << c.name << ": the game list never came up" << tail();
  EXPECT_GT(clicks, 0);
  EXPECT_EQ(last.stillMisses, 0) << c.name << ": frames where the table state said still where the drawing changed";
  EXPECT_EQ(alerts, "") << c.name << ": boxes other than the result showed";
  std::string pressed;
  for (const std::string& s : captions) pressed += s + "; ";
  if (c.effect != effectFixedBet && c.effect != effectSplitLimit) {
    EXPECT_TRUE(captions.count("bet 1") || captions.count("bet 2")) << c.name << ": no bet button pressed: " << pressed;
  }
  ASSERT_FALSE(firstMoney.empty()) << c.name << ": no chips were reported";
  ASSERT_GT(looks.empty.width, 0) << c.name << ": stack " << looks.stack << " was never seen empty";
  ASSERT_GT(looks.full.width, 0) << c.name << ": stack " << looks.stack << " never held chips at rest";
  EXPECT_GT(changedPixels(looks.empty, looks.full, looks.at, 5), 0)
      << c.name << ": no chips showed at stack " << looks.stack << " (" << looks.at.x << ", " << looks.at.y << ")";
  int flyingChanged = 0;
  for (const auto& [picture, at] : looks.flying) flyingChanged = std::max(flyingChanged, changedPixels(looks.empty, picture, at, 10));
  EXPECT_GT(flyingChanged, 0) << c.name << ": no flying chip showed where the report put it (" << looks.flying.size()
                              << " frames)";
  if (c.game == gidBlackjack) {
    // The dealer's two cards show where the report puts them: card 1 face up, card 2 face down
    // ("Zweite Karte" "Bei Dealer verdeckt" in the preset).
    ASSERT_GT(dealer.dealt.width, 0) << c.name << ": the dealer's two cards never lay at a question" << tail();
    ASSERT_EQ(dealer.cards.size(), 2u);
    for (const Report::HouseCard& card : dealer.cards) {
      EXPECT_EQ(card.faceUp, card.slot == 1 ? 1 : 0) << c.name << ": dealer's card " << card.slot;
      EXPECT_GT(changedPixels(dealer.bare, dealer.dealt, card.at, 3), 0)
          << c.name << ": the dealer's card " << card.slot << " does not show at " << card.at.x << ", " << card.at.y;
    }
  }
  switch (c.effect) {
    case effectStartMoney: {
      // The blinds may already lie in the pot: seats and pot hold the seats' start money.
      int total = 0;
      for (int s = 1; s <= 6; s++) total += firstMoney[s];
      total += firstMoney[8];
      EXPECT_EQ(total, seats * c.value) << c.name << ": " << c.what;
      EXPECT_LE(firstMoney[1], c.value) << c.what;
      break;
    }
    case effectListEnds:
      EXPECT_EQ(last.gameListCaption.substr(0, 4), "Ende") << c.name << ": " << c.what;
      // The preset lets Blackjack double on two cards; "17 und 4" never doubles.
      EXPECT_EQ(offered.count(kDoubling), c.game == gidBlackjack ? 1u : 0u) << c.name << ": " << joined(shown);
      break;
    case effectPokerTerms:
      EXPECT_EQ(seats, c.value) << c.what;
      EXPECT_TRUE(anyShown(shown, "Fold")) << c.what << ": " << joined(shown);
      EXPECT_FALSE(anyShown(shown, "Passen")) << c.what << ": " << joined(shown);
      EXPECT_TRUE(anyShown(shown, "$")) << c.what << ": " << joined(shown);
      break;
    case effectFixedBet:
      EXPECT_EQ(last.gameListCaption.substr(0, 4), "Ende") << c.name << ": " << c.what;
      EXPECT_FALSE(anyShown(shown, "Verdoppeln")) << c.what << ": " << joined(shown);
      EXPECT_EQ(offered.count(kDoubling), 0u) << c.what;
      EXPECT_TRUE(anyShown(shown, "Karte")) << c.what << ": no card was offered: " << joined(shown);
      // Dollars show 25 a unit.
      EXPECT_TRUE(anyShown(shown, "$")) << c.what << ": " << joined(shown);
      EXPECT_TRUE(anyShown(shown, std::to_string(25 * c.value))) << c.what << ": " << joined(shown);
      EXPECT_TRUE(betShown) << c.what;
      EXPECT_FALSE(betEnabled) << c.what;
      break;
    case effectSplitLimit:
      EXPECT_FALSE(betShown) << c.what << ": Split Limit's raise is fixed";
      EXPECT_TRUE(anyShown(shown, "Erhöhen") || anyShown(shown, "Setzen")) << c.what << ": " << joined(shown);
      break;
  }

  EXPECT_EQ(program.close(), 0);
  EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
  // The options are read from the dialogs: no stand-in of them wrote its line.
  std::istringstream proto(readAll(program.root / "app/proto3.txt"));
  for (std::string line; std::getline(proto, line);)
    if (line.find("not available") != std::string::npos && line.find("options") != std::string::npos)
      ADD_FAILURE() << c.name << ": " << line;
}

INSTANTIATE_TEST_SUITE_P(Games, CasinoWindowGL, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCasinoCase>& info) { return std::string(info.param.label); });
