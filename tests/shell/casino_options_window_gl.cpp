// The options of poker, Blackjack and "17 und 4" seen through the real window: each run sets
// a few options in the dialog's saved state (or brings the preset back with the dialog's
// "Standardregeln"), starts a single game and answers as the case needs until what the option
// changes shows: the blind of the eighth hand, the seats' start money, the cards in the shoe
// game by game and the game list's end, the dealer's draw on an ace and a six.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_id.h"
#include "engine/elements.h"
#include "shell/casino_options_dialogs.h"
#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "shell/options_frame.h"
#include "tests/casino/blackjack_deal_seeds.h"
#include "tests/shell/casino_window_steps.h"

namespace {
using namespace window_report;
using namespace blackjack_deal_seeds;

constexpr int kFold = 43;  // poker's answer "Passen"

// What the run watches.
enum TWatch {
  watchBlindRise,   // two seats, the user folds: the blind of hand 8 is `value` times that of hand 1
  watchPreset,      // the preset's start money (`value` units a seat) at the start
  watchShoe,        // the shoe holds `value` cards when filled, again in game 2; the list ends after 2
  watchSoft17,      // the dealer, dealt an ace and a six, draws a third card (`value` 1) or stands (0)
};

struct TOptionCase {
  TGameId game;
  const char* name;   // as --game takes it
  const char* label;  // the test's name
  const char* what;
  void (*apply)(int32_t dialog);
  TWatch watch;
  int value;
  int seed = 7;
};

void headsUp(int32_t d, int32_t rise) {
  setTopIndex(d, elPlayerCountList[gidPoker], 1);
  setTopIndex(d, elPokerStartMoneyList, 3);
  setTopIndex(d, elPokerBlindsList, 1);
  setTopIndex(d, elPokerBlindRiseList, rise);
}
// The dealer stands on a soft 17 with the check set, else draws to it.
void soft17(int32_t d, bool stands) { setElementChecked(d, blackjackElements(gidBlackjack).soft17Check, stands ? 1 : 0); }
void twoRounds(int32_t d) { setTopIndex(d, Tglapp::getRundenElem(optionsGameOf(d)), 2); }
void shoe(int32_t d, int32_t decks) {
  const TBlackjackElements& e = blackjackElements(optionsGameOf(d));
  twoRounds(d);
  setTopIndex(d, e.deckList, decks);
  setElementChecked(d, e.reshuffleCheck, 1);
}

const TOptionCase kCases[] = {
    {gidPoker, "poker", "BlindsRiseAfterSevenHands", "\"Blinds erhöhen\" \"Alle 7 Spiele\", two seats",
     [](int32_t d) { headsUp(d, 2); }, watchBlindRise, 2},
    {gidPoker, "poker", "BlindsNeverRise", "\"Blinds erhöhen\" \"Nie\", two seats", [](int32_t d) { headsUp(d, 1); },
     watchBlindRise, 1},
    {gidPoker, "poker", "StandardRulesBringThePresetBack",
     "\"Startguthaben\" 100 units and three seats saved, \"Standardregeln\" pressed: the preset's money and six seats",
     [](int32_t d) {
       setTopIndex(d, elPokerStartMoneyList, 1);
       setTopIndex(d, elPlayerCountList[gidPoker], 2);
     },
     watchPreset, 200},
    {gidBlackjack, "blackjack", "OneDeckShuffledEveryGame", "\"Kartenblatt\" 1 deck, shuffled every game, 2 rounds",
     [](int32_t d) { shoe(d, 1); }, watchShoe, 52},
    {gidBlackjack, "blackjack", "ThreeDecksShuffledEveryGame",
     "\"Kartenblatt\" 3 decks, shuffled every game, 2 rounds", [](int32_t d) { shoe(d, 3); }, watchShoe, 156},
    {gidBlackjack, "blackjack", "DealerStandsOnSoft17", "\"Soft 17\" set: the dealer stands on an ace and a six",
     [](int32_t d) { soft17(d, true); }, watchSoft17, 0, int(kSoft17)},
    {gidBlackjack, "blackjack", "DealerDrawsOnSoft17", "\"Soft 17\" cleared: the dealer draws to an ace and a six",
     [](int32_t d) { soft17(d, false); }, watchSoft17, 1, int(kSoft17)},
    {gidSiebzehnUndVier, "17und4", "SiebzehnUndVierTwoDecks", "\"Kartenblatt\" 2 decks, shuffled every game, 2 rounds",
     [](int32_t d) { shoe(d, 2); }, watchShoe, 64},
};

class CasinoOptionsWindowGL : public CasinoWindowSteps, public ::testing::WithParamInterface<TOptionCase> {
 protected:
  // The answer the case wants: poker folds (a hand of two seats ends at once); Blackjack takes
  // its options in turn.
  void answer(const Report& r) {
    const int before = r.decisions;
    const Report::Option* o = &r.options[size_t(optionTry++ % int(r.options.size()))];
    if (GetParam().game == gidPoker)
      for (const Report::Option& fold : r.options)
        if (fold.value == kFold) o = &fold;
    press(o->at);
    program_copy::waitFor([&] { const Report& n = fresh(); return n.decisions != before || !n.waitsForCard; }, 1);
  }
  int optionTry = 0;
};

// The seats holding money.
int seatsWithMoney(const std::map<int, int>& money) {
  int seats = 0;
  for (int s = 1; s <= 6; s++) seats += money.count(s) && money.at(s) > 0 ? 1 : 0;
  return seats;
}

}  // namespace

TEST_P(CasinoOptionsWindowGL, TheOptionShowsInTheGame) {
  const TOptionCase& c = GetParam();
  SCOPED_TRACE(c.what);
  ShellRun program(false);
  openOptions(program, c.game, c.name, c.apply, c.seed);
  if (HasFatalFailure()) return;
  const int32_t options = dlgGameOptions[c.game];
  if (c.watch == watchPreset) {
    // The reset button lives on the rules page.
    clickElement(options, elTabRulesButton[c.game]);
    const int32_t reset = elDefaultRulesButton[c.game];
    ASSERT_TRUE(program_copy::waitFor(
        [&] {
          const auto& shown = fresh().shown;
          const auto it = shown.find(options);
          return it != shown.end() && std::count(it->second.begin(), it->second.end(), reset) > 0;
        },
        30))
        << "\"Standardregeln\" never showed" << tail();
    const auto& shownTexts = fresh().texts;
    ASSERT_TRUE(shownTexts.count(options) && shownTexts.at(options).count(elPokerStartMoneyList)) << tail();
    const std::string before = shownTexts.at(options).at(elPokerStartMoneyList);
    clickElement(options, reset);
    ASSERT_TRUE(program_copy::waitFor(
        [&] {
          const auto& texts = fresh().texts;
          return texts.count(options) && texts.at(options).count(elPokerStartMoneyList) &&
                 texts.at(options).at(elPokerStartMoneyList) != before;
        },
        30))
        << "\"Startguthaben\" stayed at " << before << tail();
  }
  startFromOptions(c.game);
  if (HasFatalFailure()) return;

  std::map<int, int> firstMoney;     // the seats' money as the chips were first reported
  std::vector<int> shoeMost(3, -1);  // by game (1, 2): the most cards the shoe was seen with
  int games = 1;
  std::vector<std::string> listCaptions;
  auto done = [&](const Report& r) {
    switch (c.watch) {
      case watchBlindRise: return r.poker.played >= 8;
      case watchPreset: return !firstMoney.empty() && r.waitsForCard;
      case watchShoe: return false;
      case watchSoft17: return r.gameList;
    }
    return false;
  };
  const bool finished = program_copy::waitFor(
      [&] {
        const Report r = fresh();
        if (r.box) {
          if (!r.boxButtons.empty()) press(r.boxButtons.front());
          program_copy::waitFor([&] { return fresh().box == 0; }, 3);
          return false;
        }
        if (r.shoe >= 0 && games <= 2) shoeMost[size_t(games)] = std::max(shoeMost[size_t(games)], r.shoe);
        if (r.gameList) {
          if (done(r)) return true;
          if (listCaptions.size() < size_t(games)) listCaptions.push_back(r.gameListCaption);
          if (r.gameListCaption.rfind("Ende", 0) == 0) return true;
          const auto list = r.places.find(dlgGameList);
          if (list == r.places.end() || !list->second.count(elGameListContinue)) return false;
          press(list->second.at(elGameListContinue));
          program_copy::waitFor([&] { return !fresh().gameList; }, 5);
          if (!fresh().gameList) games++;
          return false;
        }
        // The bank hands the seats their money one after the other: the money is taken as the
        // most seats have it before the user's first decision.
        if (r.chipGame && r.money.count(1) && r.money.at(1) > 0 && r.flyingChips.empty() &&
            seatsWithMoney(r.money) > seatsWithMoney(firstMoney))
          firstMoney = r.money;
        if (done(r)) return true;
        if (!r.waitsForCard || r.options.empty()) return false;
        answer(r);
        return false;
      },
      600);
  ASSERT_TRUE(finished) << c.label << ": what the option changes never showed" << tail();

  switch (c.watch) {
    case watchBlindRise: {
      // The end of a hand counts it and sets the next hand's blind at once.
      std::map<int, int> blinds = fresh().blindAfter;
      ASSERT_GT(blinds[0], 0);
      for (int played = 1; played <= 6; played++) EXPECT_EQ(blinds[played], blinds[0]) << "hand " << played + 1;
      EXPECT_EQ(blinds[7], c.value * blinds[0]) << "the blind of hand 8";
      break;
    }
    case watchPreset: {
      const int seats = seatsWithMoney(firstMoney);
      int total = firstMoney[8];
      for (int s = 1; s <= 6; s++) total += firstMoney[s];
      // The preset comes back on both pages: the saved three seats become the preset's six.
      std::string seen;
      for (const auto& [stack, value] : firstMoney) seen += " " + std::to_string(stack) + ":" + std::to_string(value);
      EXPECT_EQ(seats, 6) << "the money first seen by stack:" << seen;
      EXPECT_EQ(total, seats * c.value) << "the money first seen by stack:" << seen;
      break;
    }
    case watchSoft17: {
      const Report& r = fresh();
      ASSERT_EQ(r.houseOpening.size(), 2u) << "the dealer's two cards were never seen" << tail();
      const std::vector<int> aceSix{kRankAce, kRankSix}, sixAce{kRankSix, kRankAce};
      ASSERT_TRUE(r.houseOpening == aceSix || r.houseOpening == sixAce)
          << "seed " << c.seed << " dealt the dealer ranks " << r.houseOpening[0] << " and " << r.houseOpening[1]
          << ", not an ace and a six: the deal changed, BlackjackDealSeed finds a seed that fits";
      EXPECT_EQ(r.houseMost > 2, c.value == 1) << "the dealer ended the game with " << r.houseMost << " cards";
      break;
    }
    case watchShoe:
      ASSERT_EQ(listCaptions.size(), 2u) << "the list ended after " << listCaptions.size() << " games";
      EXPECT_NE(listCaptions[0].substr(0, 4), "Ende");
      EXPECT_EQ(listCaptions[1].substr(0, 4), "Ende");
      // Every game ends with all the cards back in the shoe.
      for (int g : {1, 2}) EXPECT_EQ(shoeMost[size_t(g)], c.value) << "game " << g;
      break;
  }
  EXPECT_EQ(program.close(), 0);
  EXPECT_EQ(program_copy::readAll(program.root / "app/errors.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(Options, CasinoOptionsWindowGL, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TOptionCase>& info) { return std::string(info.param.label); });
