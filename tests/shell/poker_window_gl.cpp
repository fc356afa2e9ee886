// Poker's three betting variants through the real window, six seats at the fastest speed:
//  - chosen in the options dialog's variant group: the first question's raise (No Limit three
//    steps up and one down, Pot Limit as high as the buttons go, which is the pot, Split Limit
//    without bet buttons) placed as chosen; the three markers at the seats the report names
//    after the first deal and after the button moved; a seat that folds fainter than before;
//    a showdown held by the test hook, saved, loaded after a restart with the same open cards,
//    the same hand names and the same pixels; its result box's pot as the game list books it;
//  - chosen by "--game" name: "Bestenliste" shows the variant's table, "Extras" → "Lernmodus"
//    runs the tutorial's first step, and a hand's first question shows the variant's limits;
//  - thirty hands folded by the user with every result box closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/cg.h"
#include "engine/game_id.h"
#include "engine/dialog_state_files.h"
#include "platform/paths.h"
#include "shell/casino_options_dialogs.h"
#include "shell/game_dialogs.h"
#include "shell/menus.h"
#include "shell/tutorial_runner.h"
#include "tests/shell/casino_window_steps.h"

namespace {
using namespace window_report;
using program_copy::readAll;
using program_copy::waitFor;

constexpr const char* kResultTitle = "Spielergebnis";
constexpr int kSixSeats = 5;  // the seat list's entry
// The decision panel's answers in poker.
constexpr int kCheck = 42, kFold = 43, kCall = 99, kRaise = 100;
constexpr int kBoard = 12;  // the board's card stack

struct TVariant {
  int32_t id;
  const char* name;   // as --game takes it
  const char* label;  // the test's name
  const char* title;  // the game's name while it is played
  const char* best;   // the first name of its highscore table, written before the start
};
const TVariant kVariants[] = {
    {pokerNoLimit, "nolimit", "NoLimit", "No Limit Poker", "Ute"},
    {pokerPotLimitVariant, "potlimit", "PotLimit", "Pot Limit Poker", "Pia"},
    {pokerSplitLimitVariant, "splitlimit", "SplitLimit", "Split Limit Poker", "Eva"},
};

// The saved dialog the run starts from: six seats and a variant other than the one the test
// chooses, so that only the click chooses it.
int32_t savedVariant = pokerNoLimit;
void sixSeatsSavedVariant(int32_t d) {
  setTopIndex(d, elPlayerCountList[gidPoker], kSixSeats);
  showPokerVariantChoice(savedVariant);
}
void sixSeats(int32_t d) { setTopIndex(d, elPlayerCountList[gidPoker], kSixSeats); }
// Six seats, and the hand played on three times as fast once the user has folded.
void sixSeatsFastAfterFolding(int32_t d) {
  sixSeats(d);
  setTopIndex(d, elPokerSpeedList, 3);
}

// The program's texts are in its own code page (Windows-1252): "€" is 0x80, "ö" 0xF6.
constexpr const char* kEuro = "\x80";
constexpr const char* kRaisedBy = "Erh\xF6ht um ";
// Money as the table shows it in euros: 25 € a chip unit.
std::string euros(int units) { return std::to_string(25 * units) + " " + kEuro; }

const Report::Option* optionOf(const Report& r, int value) {
  for (const Report::Option& o : r.options)
    if (o.value == value) return &o;
  return nullptr;
}
const Report::BetButton* betButton(const Report& r, int k) {
  for (const Report::BetButton& b : r.betButtons)
    if (b.k == k) return &b;
  return nullptr;
}

// How strongly the picture varies in the box of half size 3 around p: the standard deviation
// of the channel sums. A card drawn darker or more translucent varies less, whatever shows
// through it.
int contrast(const PpmPicture& p, Point at) {
  std::vector<int> sums;
  for (int y = std::max(0, at.y - 3); y < std::min(p.height, at.y + 3); y++)
    for (int x = std::max(0, at.x - 3); x < std::min(p.width, at.x + 3); x++) {
      const auto c = p.at(x, y);
      sums.push_back(c.r + c.g + c.b);
    }
  if (sums.empty()) return 0;
  double mean = 0, spread = 0;
  for (int s : sums) mean += s;
  mean /= double(sums.size());
  for (int s : sums) spread += (s - mean) * (s - mean);
  return int(std::lround(std::sqrt(spread / double(sums.size()))));
}

// The pixels around a resting marker in its own colour: the dealer's white, the big blind's
// blue, the small blind's yellow (no chip's face is any of them alone).
int markerColourPixels(const PpmPicture& p, Point at, int kind) {
  int n = 0;
  for (int y = std::max(0, at.y - 2); y <= std::min(p.height - 1, at.y + 2); y++)
    for (int x = std::max(0, at.x - 4); x <= std::min(p.width - 1, at.x + 4); x++) {
      const auto c = p.at(x, y);
      const int lo = std::min({c.r, c.g, c.b}), hi = std::max({c.r, c.g, c.b});
      const bool own = kind == 0   ? lo > 190 && hi - lo < 30
                       : kind == 1 ? c.b > 150 && c.b > c.r + 80 && c.b > c.g + 50
                                   : c.r > 180 && c.g > 150 && c.b < 100;
      n += own ? 1 : 0;
    }
  return n;
}

// The cards a seat shows at rest, by slot.
std::map<int, Report::PokerCard> cardsOf(const Report& r, int seat) {
  std::map<int, Report::PokerCard> cards;
  for (const Report::PokerCard& c : r.pokerCards)
    if (c.seat == seat) cards[c.slot] = c;
  return cards;
}
int seatsIn(const Report& r) {
  return int(std::count_if(r.pokerSeats.begin(), r.pokerSeats.end(), [](const auto& s) { return s.second.state == 1; }));
}
// The showdown the hold keeps: the hands turned up and named, nothing paid yet.
bool atShowdown(const Report& r) {
  return r.pokerTable.phase == 4 && r.pokerTable.round == 8 && r.pokerTable.step >= 10 && r.pokerTable.step <= 13 &&
         seatsIn(r) >= 2;
}

// What a showdown shows: the cards of the seats in the hand and every seat's panel text.
struct TShowdown {
  std::vector<Report::PokerCard> cards;
  std::map<int, std::string> panels;
  std::set<int> bubbles;  // the seats whose speech bubble shows (it may cover their cards)
  PpmPicture picture;
};

class PokerWindowGL : public CasinoWindowSteps {
 protected:
  void TearDown() override {
    if (!hold.empty()) std::filesystem::remove(hold);
  }
  // A restart of the copy: a fresh report and frames, the same environment.
  void relaunch(ShellRun& program, const char* name, const std::vector<std::pair<const char*, std::string>>& env) {
    std::filesystem::remove(report);
    for (int n = 0; n <= shots; n++)
      std::filesystem::remove(n == 0 ? dump : std::filesystem::path(dump.string() + "." + std::to_string(n)));
    shots = 0;
    launch(program, name, env);
    reader = std::make_unique<ReportReader>(report);
  }
  static Point listRow(int32_t d, int32_t e, int r) {
    const TVTLDialog& dlg = dialogOf(d);
    const TVTLElement& el = elementOf(d, e);
    return {int((dlg.x + el.x + 60) * kWindowWidth / 807.0),
            int((dlg.y + el.y + (r - 1) * el.rowHeight + el.rowHeight / 2.0 + 3) * kWindowHeight / 607.0)};
  }
  // Copies of what the report shows now.
  Report::PokerSeat seatNow(int seat) {
    const Report& r = fresh();
    const auto it = r.pokerSeats.find(seat);
    return it == r.pokerSeats.end() ? Report::PokerSeat{} : it->second;
  }
  std::vector<std::string> rowsNow(int32_t d, int32_t e) {
    Report r = fresh();
    return r.rows[d][e];
  }
  std::string textNow(int32_t d, int32_t e) {
    Report r = fresh();
    return r.texts[d][e];
  }
  // Presses the bet button k and waits until the raise's caption changed; false when the
  // button was not offered enabled.
  bool stepRaise(int k) {
    const Report r = fresh();
    const Report::BetButton* b = betButton(r, k);
    const Report::Option* raise = optionOf(r, kRaise);
    if (b == nullptr || !b->enabled || raise == nullptr) return false;
    const std::string before = raise->caption;
    press(b->at);
    return waitFor(
        [&] {
          const Report::Option* o = optionOf(fresh(), kRaise);
          return o != nullptr && o->caption != before;
        },
        10);
  }
  // Answers the question open now with the option of value, waiting until it was taken.
  bool answer(int value) {
    const Report r = fresh();
    const Report::Option* o = optionOf(r, value);
    if (o == nullptr) return false;
    const int before = r.decisions;
    press(o->at);
    return waitFor([&] { return fresh().decisions != before || !fresh().waitsForCard; }, 5);
  }
  // Saves the game under "Partie" through "Spielmenü" → "Speichern".
  void saveThroughTheMenu() {
    clickElement(dlgMenuBar, elMenuButton);
    ASSERT_TRUE(waitForTop(dlgGameMenu)) << tail();
    clickElement(dlgGameMenu, elGameMenuSave);
    ASSERT_TRUE(waitForTop(dlgSave)) << tail();
    clickElement(dlgSave, elSaveName);
    xdotool("key --window " + window + " --repeat 30 BackSpace");
    xdotool("type --window " + window + " Partie");
    ASSERT_TRUE(waitFor([&] { return fresh().focusText == "Partie"; }, 30)) << tail();
    clickElement(dlgSave, elSaveOk);
    ASSERT_TRUE(waitFor([&] { return fresh().box == 1 && !fresh().boxButtons.empty(); }, 30)) << tail();
    press(fresh().boxButtons.front());
    ASSERT_TRUE(waitFor([&] { return fresh().box == 0 && fresh().topDialog == dlgSave; }, 30)) << tail();
    clickElement(dlgSave, 2);
    ASSERT_TRUE(waitForTop(dlgGameMenu)) << tail();
    clickElement(dlgGameMenu, elGameMenuBack);
    ASSERT_TRUE(waitFor([&] { return fresh().topDialog != dlgGameMenu; }, 30)) << tail();
  }
  // The showdown as the report and a frame show it once the hold keeps it and the turned-up
  // hands lie still.
  TShowdown showdown() {
    TShowdown s;
    EXPECT_TRUE(waitFor(
        [&] {
          const Report r = fresh();
          if (!atShowdown(r)) return false;
          for (const auto& [seat, p] : r.pokerSeats)
            if (p.state == 1 && cardsOf(r, seat).size() != 2) return false;
          return true;
        },
        60))
        << tail();
    // The pointer off every seat: a seat under it lights its best cards on the board, and a
    // restart leaves the pointer elsewhere. Then frames until the cards hold still and no
    // dialog fades over them.
    EXPECT_TRUE(moveAndWait(window, [&] { return fresh(); }, {630, 300})) << tail();
    const Report still = fresh();
    PpmPicture last = shot();
    waitFor(
        [&] {
          s.picture = shot();
          bool same = s.picture.width == last.width;
          for (const Report::PokerCard& c : still.pokerCards) same = same && changedPixels(last, s.picture, c.at, 3) == 0;
          last = s.picture;
          return same && fresh().topDialog != dlgLoad && fresh().topDialog != dlgSave;
        },
        30);
    const Report r = fresh();
    for (const auto& [seat, p] : r.pokerSeats) {
      s.panels[seat] = p.panel;
      if (p.state != 1) continue;
      for (const auto& [slot, c] : cardsOf(r, seat)) s.cards.push_back(c);
    }
    for (const auto& [slot, c] : cardsOf(r, kBoard)) s.cards.push_back(c);
    for (const auto& [seat, at] : r.bubbles) s.bubbles.insert(seat);
    return s;
  }

  std::filesystem::path hold;
};

std::string panelsText(const std::map<int, std::string>& panels) {
  std::string out;
  for (const auto& [seat, text] : panels) out += std::to_string(seat) + ": " + text + "; ";
  return out;
}

// The amount of "Pot geht an: Name (1.250 €)" for the first winner named, in chip units; -1
// when the text names none.
int potInBox(const std::string& text) {
  const size_t open = text.find(" ("), close = text.find(std::string(" ") + kEuro + ")");
  if (text.rfind("Pot geht an: ", 0) != 0 || open == std::string::npos || close == std::string::npos) return -1;
  std::string digits;
  for (size_t i = open + 2; i < close; i++)
    if (text[i] >= '0' && text[i] <= '9') digits += text[i];
  return digits.empty() ? -1 : std::atoi(digits.c_str()) / 25;
}

class PokerVariantGL : public PokerWindowGL, public ::testing::WithParamInterface<TVariant> {};

}  // namespace

TEST_P(PokerVariantGL, ChosenInTheDialogPlaysToAShowdownThatSurvivesARestart) {
  const TVariant& v = GetParam();
  savedVariant = v.id == pokerNoLimit ? pokerSplitLimitVariant : pokerNoLimit;
  ShellRun program(false);
  // The hold keeps the first showdown after the markers were seen in two hands.
  hold = program.root / "hold";
  const std::vector<std::pair<const char*, std::string>> env = {{"SKAT_SEED", "7"}, {"SKAT_TEST_HOLD", hold.string()}};
  openOptions(program, gidPoker, "poker", sixSeatsSavedVariant, 7, {{"SKAT_TEST_HOLD", hold.string()}});
  if (HasFatalFailure()) return;
  // The variant chosen on "Regeln".
  const int32_t options = dlgGameOptions[gidPoker];
  clickElement(options, elTabRulesButton[gidPoker]);
  clickElement(options, elPokerPresetChecks[4]);  // "Eigene Regeln" opens the variant group
  clickElement(options, elPokerVariantChecks[v.id]);
  startFromOptions(gidPoker);
  if (HasFatalFailure()) return;

  std::string alerts, raiseSeen;
  PpmPicture bare, firstDeal;                 // markers in the bank; after the first deal
  std::map<int, Report::Marker> firstMarkers;  // after the first deal
  int markersChecked = 0, firstHand = -1;
  std::array<bool, 3> markerColourSeen{};  // each marker in its own colour at one of its seats
  bool raised = false;
  PpmPicture dealt;  // every seat still in the hand, cards at rest
  std::map<int, std::vector<Point>> dealtCards;
  int shadedSeat = 0, fainter = 0, before = 0, dealtShot = 0, foldShot = 0;
  int shadedPixels = 0, playingPixels = 0, playingSeat = 0;
  const bool reached = waitFor(
      [&] {
        const Report r = fresh();
        if (r.box) {
          if (r.boxButtons.empty()) return false;
          if (r.boxTitle != kResultTitle) alerts += r.boxText + "\n";
          press(r.boxButtons.front());
          waitFor([&] { return fresh().box == 0; }, 3);
          return false;
        }
        if (r.gameList) {
          clickElement(dlgGameList, elGameListContinue);
          waitFor([&] { return !fresh().gameList; }, 5);
          return false;
        }
        const Report::PokerTable& t = r.pokerTable;
        // The markers: in the bank before the first blinds, then at their seats.
        if (bare.width == 0 && r.markers.size() == 3 && r.markers.at(0).stack == 7 && r.markers.at(1).stack == 7)
          bare = shot();
        if (t.phase == 4 && r.markers.size() == 3 && r.poker.played >= 0 && markersChecked < 2 &&
            (markersChecked == 0 || r.poker.played > firstHand) && r.flyingChips.empty()) {
          const Report after = fresh();
          const PpmPicture picture = shot();
          const int seats[3] = {t.dealer, t.bigBlind, t.smallBlind};
          for (int kind = 0; kind < 3; kind++) {
            const Report::Marker& m = after.markers.at(kind);
            EXPECT_EQ(m.stack, seats[kind]) << "marker " << kind << " in hand " << r.poker.played;
            // The bank's piles may stand in front of a marker at one of its seats.
            if (markerColourPixels(picture, m.at, kind) >= 6) markerColourSeen[size_t(kind)] = true;
            const PpmPicture& earlier = markersChecked == 0 ? bare : firstDeal;
            if (earlier.width > 0 && (markersChecked == 0 || firstMarkers[kind].stack != m.stack)) {
              EXPECT_GT(changedPixels(earlier, picture, m.at, 3), 0)
                  << "marker " << kind << " does not show at seat " << m.stack << " (" << m.at.x << ", " << m.at.y
                  << ") in hand " << r.poker.played;
            }
          }
          if (markersChecked == 0) {
            firstDeal = picture;
            firstMarkers = after.markers;
            firstHand = r.poker.played;
          }
          markersChecked++;
          if (markersChecked == 2) std::ofstream(hold.string()) << "held\n";
        }
        // At the user's first question, while the game waits: the looks of the seats still in.
        if (dealt.width == 0 && !raised && r.waitsForCard && !r.options.empty() && r.pokerCards.size() == 12) {
          dealt = shot();
          dealtShot = shots;
          for (const Report::PokerCard& c : r.pokerCards)
            if (r.pokerSeats.count(c.seat) && r.pokerSeats.at(c.seat).state == 1) dealtCards[c.seat].push_back(c.at);
        }
        // A computer seat that folded since, its cards at rest where they lay, against one
        // still in the hand.
        if (dealt.width > 0 && shadedSeat == 0 && r.waitsForCard) {
          const auto unmoved = [&](int seat) {
            const auto cards = cardsOf(r, seat);
            return seat != 1 && cards.size() == 2 && dealtCards[seat].size() == 2 &&
                   cards.at(1).at.x == dealtCards[seat][0].x && cards.at(1).at.y == dealtCards[seat][0].y;
          };
          int folded = 0, playing = 0;
          for (const auto& [seat, p] : r.pokerSeats) {
            if (p.state == 2 && folded == 0 && unmoved(seat)) folded = seat;
            if (p.state == 1 && playing == 0 && unmoved(seat)) playing = seat;
          }
          if (folded != 0) {
            // Once the shade has faded in: frames until the seat's cards hold still.
            PpmPicture picture = shot(), last;
            waitFor(
                [&] {
                  last = std::move(picture);
                  picture = shot();
                  int moved = 0;
                  for (const Point& at : dealtCards[folded]) moved = std::max(moved, ProgramWindow::largestChange(last, picture, at, 3));
                  return picture.width > 0 && last.width == picture.width && moved <= 3;
                },
                10);
            foldShot = shots;
            shadedSeat = folded;
            for (const Point& at : dealtCards[folded]) {
              shadedPixels += changedPixels(dealt, picture, at, 3);
              before += contrast(dealt, at);
              fainter += contrast(picture, at);
            }
            for (const Point& at : dealtCards[playing]) playingPixels += playing ? changedPixels(dealt, picture, at, 3) : 0;
            playingSeat = playing;
          }
        }
        if (atShowdown(r) && markersChecked == 2) return true;
        if (!r.waitsForCard || r.options.empty()) return false;
        // The user's first question: the raise the variant allows, then checks and calls.
        if (!raised) {
          raised = true;
          const int blind = r.poker.blind, pot = t.pot;
          int chosen = t.raiseOffered;
          if (v.id == pokerSplitLimitVariant) {
            EXPECT_TRUE(r.betButtons.empty()) << "Split Limit's raise is fixed";
            chosen = t.minRaise;
          } else if (v.id == pokerPotLimitVariant) {
            EXPECT_EQ(r.poker.maxRaise, pot) << "Pot Limit's largest raise is the pot";
            while (stepRaise(3)) {
            }
            chosen = r.poker.maxRaise;
          } else {
            EXPECT_EQ(r.poker.maxRaise, 1000000);
            for (int k : {1, 1, 1, 2}) EXPECT_TRUE(stepRaise(k)) << "bet button " << k << tail();
            chosen = t.raiseOffered + 2 * (blind / 2);
          }
          const Report::Option* raise = optionOf(fresh(), kRaise);
          EXPECT_NE(raise, nullptr) << tail();
          if (raise == nullptr) return false;
          EXPECT_NE(raise->caption.find(euros(chosen)), std::string::npos)
              << raise->caption << ": the raise chosen is " << euros(chosen);
          answer(kRaise);
          waitFor([&] { return seatNow(1).action == 4 || seatNow(1).action == 5; }, 10);
          raiseSeen = seatNow(1).panel;
          EXPECT_EQ(raiseSeen, kRaisedBy + euros(chosen)) << tail();
          return false;
        }
        if (!answer(kCheck)) answer(kCall);
        return false;
      },
      240);
  ASSERT_TRUE(reached) << "no showdown" << tail();
  EXPECT_EQ(alerts, "");
  EXPECT_EQ(fresh().pokerTable.potLimit, v.id == pokerPotLimitVariant ? 1 : 0);
  EXPECT_EQ(fresh().pokerTable.splitLimit, v.id == pokerSplitLimitVariant ? 1 : 0);
  EXPECT_TRUE(raised);
  EXPECT_EQ(markersChecked, 2) << "the markers after the first deal and after the button moved";
  for (int kind = 0; kind < 3; kind++) EXPECT_TRUE(markerColourSeen[size_t(kind)]) << "marker " << kind << " never showed its own colour";
  ASSERT_NE(shadedSeat, 0) << "no computer seat folded with its cards at rest";
  // Shaded is darkened and translucent ("shadeMode" 1): the card's own picture fades. Its
  // brightness tells nothing here, since the far seats stand before the room's light wall,
  // which shows through. A seat still in the hand keeps its look.
  EXPECT_LT(fainter, before * 4 / 5) << "seat " << shadedSeat << " after folding (frame " << foldShot
                                     << ") against before (frame " << dealtShot << "), " << shadedPixels
                                     << " pixels changed";
  if (playingSeat != 0) {
    EXPECT_LE(playingPixels, 4) << "seat " << playingSeat << " still in the hand";
  }

  // The showdown held: the hands turned up and named.
  const TShowdown held = showdown();
  ASSERT_EQ(cardsOf(fresh(), kBoard).size(), 5u) << "the board";
  ASSERT_GE(held.cards.size(), 9u);
  for (const Report::PokerCard& c : held.cards) EXPECT_EQ(c.faceUp, 1) << "seat " << c.seat << " card " << c.slot;
  int named = 0;
  for (const auto& [seat, p] : fresh().pokerSeats) {
    if (p.state != 1) continue;
    EXPECT_EQ(p.panel.find("()"), std::string::npos) << "seat " << seat << ": " << p.panel;
    EXPECT_NE(p.panel.find(" ("), std::string::npos) << "seat " << seat << " names no hand: " << p.panel;
    named += p.winner;
  }
  EXPECT_GE(named, 1) << panelsText(held.panels);
  saveThroughTheMenu();
  if (HasFatalFailure()) return;
  ASSERT_EQ(program.close(), 0);

  // After a restart, loaded: the same table.
  relaunch(program, "poker", env);
  if (HasFatalFailure()) return;
  clickElement(dlgMainMenu, elMainMenuLoad);
  ASSERT_TRUE(waitForTop(dlgLoad)) << tail();
  click(listRow(dlgLoad, elLoadList, 1));
  clickElement(dlgLoad, elLoadOk);
  ASSERT_TRUE(waitFor([&] { return fresh().screenMode == 1; }, 30)) << "the saved showdown did not load" << tail();
  const TShowdown loaded = showdown();
  EXPECT_TRUE(fresh().options.empty()) << "the loaded showdown offers the question answered before it" << tail();
  EXPECT_EQ(panelsText(loaded.panels), panelsText(held.panels));
  ASSERT_EQ(loaded.cards.size(), held.cards.size());
  for (size_t i = 0; i < held.cards.size(); i++) {
    const Report::PokerCard &a = held.cards[i], &b = loaded.cards[i];
    EXPECT_EQ(b.seat * 100 + b.slot, a.seat * 100 + a.slot);
    EXPECT_EQ(b.faceUp, 1) << "seat " << b.seat << " card " << b.slot;
    EXPECT_EQ(b.rank * 10 + b.suit, a.rank * 10 + a.suit) << "seat " << b.seat << " card " << b.slot;
    // The point least covered may step by a tenth of a card between two nearly equal poses.
    EXPECT_LE(std::abs(b.at.x - a.at.x) + std::abs(b.at.y - a.at.y), 12) << "seat " << b.seat << " card " << b.slot;
    if (held.bubbles.count(b.seat) || loaded.bubbles.count(b.seat)) continue;  // the seat speaks over its cards
    EXPECT_LE(changedPixels(held.picture, loaded.picture, a.at, 3), 12)
        << "seat " << b.seat << " card " << b.slot << " looks otherwise at " << a.at.x << ", " << a.at.y;
  }
  EXPECT_EQ(fresh().pokerTable.potLimit, v.id == pokerPotLimitVariant ? 1 : 0);
  EXPECT_EQ(fresh().pokerTable.splitLimit, v.id == pokerSplitLimitVariant ? 1 : 0);

  // Let go: the result box's pot is what the game list books for the winner, with its stake.
  int winnerSeat = 0;
  for (const auto& [seat, p] : fresh().pokerSeats)
    if (p.winner && p.state == 1 && winnerSeat == 0) winnerSeat = seat;
  std::filesystem::remove(hold);
  ASSERT_TRUE(waitFor([&] { return fresh().box == 1 && !fresh().boxButtons.empty(); }, 60)) << tail();
  const std::string box = fresh().boxText;
  EXPECT_EQ(fresh().boxTitle, kResultTitle) << box;
  const Report::PokerSeat paid = seatNow(winnerSeat);
  const int pot = potInBox(box);
  EXPECT_EQ(pot, paid.won) << box;
  press(fresh().boxButtons.front());
  ASSERT_TRUE(waitFor([&] { return fresh().box == 0; }, 30)) << tail();
  // "Spielmenü" → "Spielliste": the hand's row books the winner's gain.
  if (!fresh().gameList) {
    clickElement(dlgMenuBar, elMenuButton);
    ASSERT_TRUE(waitForTop(dlgGameMenu)) << tail();
    clickElement(dlgGameMenu, elGameMenuGameList);
  }
  ASSERT_TRUE(waitFor([&] { return fresh().gameList && !rowsNow(dlgGameList, elGameList1).empty(); }, 30)) << tail();
  const std::vector<std::string> rows = rowsNow(dlgGameList, elGameList1);
  std::string listed;
  for (const std::string& row : rows) listed += row + "|";
  const int gain = paid.won + paid.refund - paid.stake;
  EXPECT_GT(gain, 0) << listed;
  EXPECT_NE(std::find(rows.begin(), rows.end(), "!+ " + euros(gain)), rows.end())
      << "the winner's gain " << gain << " (pot " << pot << ", stake " << paid.stake << ") is not booked: " << listed;
  EXPECT_EQ(program.close(), 0);
  EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(Variants, PokerVariantGL, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<TVariant>& info) { return std::string(info.param.label); });

namespace {

// The last line of the report that begins with lead, without the lead; "" when none.
std::string lastLine(const std::string& text, const std::string& lead) {
  std::string found;
  for (size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1))
    if (at == 0 || text[at - 1] == '\n') found = text.substr(at + lead.size(), text.find('\n', at) - at - lead.size());
  return found;
}

// Every variant's table of "Bestenliste" begins with a name of its own.
void writeHighscores(ShellRun& program) {
  const std::string saved = programFolder();
  setProgramFolder((program.root / "app").string());
  cg.loadHighscores();
  for (const TVariant& v : kVariants) {
    THighscoreEntry& e = cg.highscores[gidPoker][v.id][1];
    e.name = v.best;
    e.points = 60000 + 3000 + 500 - 40;
    e.empty = 0;
  }
  cg.saveHighscores();
  setProgramFolder(saved);
}

class PokerByNameGL : public PokerWindowGL, public ::testing::WithParamInterface<TVariant> {};

}  // namespace

TEST_P(PokerByNameGL, TheNameChoosesTheLimitsTheHighscoresAndTheTutorial) {
  const TVariant& v = GetParam();
  ShellRun program(false);
  writeHighscores(program);
  openOptions(program, gidPoker, v.name, sixSeats);
  if (HasFatalFailure()) return;
  const int32_t options = dlgGameOptions[gidPoker];
  EXPECT_TRUE(waitFor([&] { return textNow(options, 1) == v.title; }, 10)) << textNow(options, 1);
  startFromOptions(gidPoker);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitFor([&] { return fresh().waitsForCard && optionOf(fresh(), kFold) != nullptr; }, 60)) << tail();
  const Report r = fresh();
  EXPECT_EQ(r.pokerTable.potLimit, v.id == pokerPotLimitVariant ? 1 : 0);
  EXPECT_EQ(r.pokerTable.splitLimit, v.id == pokerSplitLimitVariant ? 1 : 0);
  if (v.id == pokerSplitLimitVariant) {
    EXPECT_TRUE(r.betButtons.empty());
  } else {
    EXPECT_FALSE(r.betButtons.empty());
  }
  if (v.id == pokerPotLimitVariant) {
    EXPECT_EQ(r.poker.maxRaise, r.pokerTable.pot);
  }
  if (v.id == pokerNoLimit) {
    EXPECT_EQ(r.poker.maxRaise, 1000000);
  }
  ASSERT_EQ(program.close(), 0);

  // "Extras" → "Bestenliste": the variant's table.
  relaunch(program, v.name, {{"SKAT_SEED", "7"}});
  if (HasFatalFailure()) return;
  clickElement(dlgMainMenu, elMainMenuExtras);
  ASSERT_TRUE(waitForTop(dlgExtras)) << tail();
  clickElement(dlgExtras, elExtrasHighscore);
  ASSERT_TRUE(waitFor([&] { return rowsNow(dlgHighscore, elHighscoreList).size() >= 10; }, 30)) << tail();
  const std::vector<std::string> cells = rowsNow(dlgHighscore, elHighscoreList);
  EXPECT_EQ(cells[7], v.best) << "the first entry of " << v.title << "'s table";
  EXPECT_NE(textNow(dlgHighscore, 1).find(v.title), std::string::npos) << textNow(dlgHighscore, 1);
  clickElement(dlgHighscore, 2);
  ASSERT_TRUE(waitForTop(dlgExtras)) << tail();

  // "Lernmodus": the first chapter's first step shows its text.
  clickElement(dlgExtras, elExtrasTutorial);
  ASSERT_TRUE(waitForTop(dlgTutorial)) << tail();
  clickElement(dlgTutorial, elTutorialChapterButtons[1]);
  const bool runs = waitFor(
      [&] {
        const std::string text = readAll(report);
        std::istringstream state(lastLine(text, "TUTORIAL "));
        int running = 0, step = -1, kind = 0, panel = 0;
        state >> running >> step >> kind >> panel;
        return fresh().box != 0 || (running == 1 && panel == 1 && !lastLine(text, "TUTTEXT ").empty());
      },
      60);
  ASSERT_TRUE(runs) << tail();
  EXPECT_EQ(fresh().box, 0) << fresh().boxText;
  EXPECT_EQ(fresh().screenMode, 1) << "the tutorial's table";
  EXPECT_EQ(program.close(), 0);
  EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(Variants, PokerByNameGL, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<TVariant>& info) { return std::string(info.param.label); });

// Thirty hands with six seats, the user folding whenever asked: every result box closes.
TEST_F(PokerWindowGL, ThirtyFoldedHandsCloseEveryResultBox) {
  ShellRun program(false);
  openOptions(program, gidPoker, "poker", sixSeatsFastAfterFolding);
  if (HasFatalFailure()) return;
  startFromOptions(gidPoker);
  if (HasFatalFailure()) return;
  std::string alerts;
  int boxes = 0;
  const bool played = waitFor(
      [&] {
        const Report r = fresh();
        if (r.box) {
          if (r.boxButtons.empty()) return false;
          if (r.boxTitle != kResultTitle) alerts += r.boxTitle + ": " + r.boxText + "\n";
          press(r.boxButtons.front());
          // The box must give way.
          EXPECT_TRUE(waitFor([&] { return fresh().box == 0; }, 30)) << r.boxTitle << ": " << r.boxText;
          boxes++;
          return fresh().box != 0;
        }
        if (r.gameList) {
          clickElement(dlgGameList, elGameListContinue);
          waitFor([&] { return !fresh().gameList; }, 5);
          return false;
        }
        if (r.poker.played >= 30) return true;
        if (r.waitsForCard && !r.options.empty() && !answer(kFold)) answer(kCheck);
        return false;
      },
      900);
  ASSERT_TRUE(played) << boxes << " boxes closed" << tail();
  EXPECT_EQ(fresh().box, 0);
  EXPECT_GE(boxes, 30);
  EXPECT_EQ(alerts, "");
  EXPECT_EQ(program.close(), 0);
  EXPECT_EQ(readAll(program.root / "app/errors.txt"), "");
}
