// Blackjack's table of calls: the game's machine, the core's questions about the match,
// the card table's questions and its area in the saved image.
//
// [SECTION] calls by role
// [SECTION] the area in the image
// [SECTION] the table
#include "games/casino/blackjack_registration.h"

#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "core/options_refresh.h"
#include "core/record_io.h"
#include "engine/env_param.h"
#include "engine/texts.h"
#include "games/casino/bet_controls.h"
#include "games/casino/blackjack_ai.h"
#include "games/casino/blackjack_area_check.h"
#include "games/casino/blackjack_rules.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/blackjack_options.h"
#include "games/casino/blackjack_step.h"
#include "games/casino/blackjack_table.h"
#include "games/casino/chip_money.h"
#include "games/casino/poker_state.h"
#include "games/casino/poker_registration.h"
#include "core/program_state.h"
#include "table/stacks.h"

namespace {

// Bytes of Blackjack's place in the saved image past its fields; with them every saved game
// has the image's full size.
constexpr int32_t blackjackAreaReserve = 13404;

// [SECTION] calls by role

// The panels stand before the seats on their arc; the user's rises in "17 und 4" as the hand
// grows (cards still flying to it count by their progress), and a talking seat's bounces.
void panelMotion(int32_t seat, TPanelMotion& m) {
  m.x = -0.03f, m.y = -0.25f, m.z = -0.15f;
  if (seat == 1) {
    if (blackjackArea().variant17und4) {
      float h = float(std::max(-1, sp[1].count - 3));
      for (int32_t i = std::max(1, sp[bjShoeStack].count - 4); i <= sp[bjShoeStack].count; i++) {
        const TCardSlot& c = sp[bjShoeStack].slots[i];
        if (c.moving && c.dstStack == -1) h += c.t;
      }
      m.y += 0.08f * h;
    } else {
      // Seen from the side the hand stands before the panel's place: the panel moves right of it.
      m.x += isViewFromSide() ? 1.15f : 0.35f, m.y -= 0.2f;
    }
    m.size = 1.28f;
  }
  if (seat >= 1 && seat <= 6 && !pokerArea().seats[seat].speech.empty())
    m.y += 0.5f * std::sin(3.14159265f * pokerArea().seats[seat].speechTimer) / 8;
  if (seat >= 2 && seat <= playerCount) m.turnY = 40;
}

void newGame(bool newList) { blackjackNewGame(newList); }
bool listOver(const TGameResult&) { return blackjackIsListOver(); }
std::string listText(const TGameResult&) { return {}; }
bool cardFaceUp(int32_t stack, int32_t slot) { return blackjackIsCardFaceUp(stack, slot); }
int32_t shoeDecks() { return blackjackArea().deckCount; }
bool variant17und4() { return blackjackIs17und4Variant(); }

void areaAnswers(TGameAreaQueries& q) {
  q.blackjackBet = [] { return blackjackArea().betOffer; };
  q.blackjackCanDouble = blackjackCanDouble;
  q.blackjackDealerCardUp = [] {
    const TBlackjackState& a = blackjackArea();
    return a.dealerCardOpen || (a.dealerSeat >= 1 && a.dealerSeat <= 6 && a.faceUp[a.dealerSeat][2] != 0);
  };
}

// [SECTION] the area in the image

void areaImageIo(TRecordIo& io, TGameState& gs) {
  TBlackjackState& a = gameArea<TBlackjackState>(gs.blackjack);
  io.align(4);
  for (int32_t* v : {&a.roundLimit, &a.startMoney, &a.minBet, &a.maxBet}) io.i32(*v);
  io.u8(a.dealerCardOpen);
  io.u8(a.playerCardOpen);
  io.u8(a.dealerHitsSoft17);
  io.align(4);
  io.i32(a.dealerChange);
  io.u8(a.twoAcesDouble);
  io.u8(a.doubleAllowed);
  io.u8(a.reshuffleEveryGame);
  io.align(4);
  io.i32(a.deckCount);
  arrayIo(io, a.seats, chipSeatImageIo);
  io.align(4);
  for (int32_t* v : {&a.currency, &a.betOffer, &a.dealerSeat}) io.i32(*v);
  for (int s = 1; s <= 6; s++) arrayIo(io, a.faceUp[s], u8Io);
  io.align(4);
  io.i32(a.dealerTotal);
  io.u8(a.shoeLifted);
  io.align(4);
  io.i32(a.lastBet);
  io.i32(a.pendingResultSeat);
  io.str(a.pendingResultText);
  io.u8(a.variant17und4);
  io.u8(a.keepShoe);
  io.u8(a.exchangingChips);
  io.align(4);
  io.i32(a.cardsCollected);
  // The rest of the game's fixed place in the saved image: zeros, skipped when read.
  for (int32_t k = 0; k < blackjackAreaReserve; k++) {
    uint8_t zero = 0;
    io.u8(zero);
  }
}

int32_t chipSet() { return blackjackArea().currency; }
// A natural shows its name ("17 und 4" has none); the leading "!" centres the plate.
std::string handBadge(int32_t stack) {
  if (blackjackIsNatural(stack)) return "!" + lookupText("f_blackjack_blackjack");
  return "!" + std::to_string(blackjackHandValue(stack, -1));
}
// Both records: the step copies Blackjack's seat records over the poker ones when it ends.
void seatSpeech(int32_t seat, const std::string& text) {
  if (seat < 1 || seat > 6) return;
  setSeatSpeech(seat, text);
  TChipSeat& own = blackjackArea().seats[seat];
  own.speech = text.substr(0, 150);
  own.speechTimer = 0;
}

// The cards' reflections in the table: faint, the dealer's (1) hardly any, and the discard
// pile's (13, also a card on its way there from the shoe) weaker still.
float limitReflection(float a, float v, int32_t stack, bool moving, int32_t dstStack, bool firstTrickCard) {
  (void)v, (void)firstTrickCard;
  a = std::min(a, 0.4f);
  if (stack == 1) a = std::min(a, 0.08f);
  if (stack == 13 || (stack == 11 && moving && dstStack == 13)) a *= 0.7f;
  return a;
}

// The shoe's cards land silently; of the stock's, only the first and third are heard.
bool landingHeard(int32_t srcStack, int32_t dstStack, int32_t dstIndex) {
  if (srcStack == 13 || dstStack == 13) return false;
  return dstStack != 11 || dstIndex == 1 || dstIndex == 3;
}

}  // namespace

// [SECTION] the table

// The remarks "Nur Kommentare" lets through: codes 27 to 33 and 39.
constexpr uint64_t kRemarkCodes = (((uint64_t(1) << 34) - 1) & ~((uint64_t(1) << 27) - 1)) | uint64_t(1) << 39;

const TGameCallbacks blackjackGameCallbacks = {
    .newGame = newGame,
    .gameStep = blackjackGameStep,
    .resume = blackjackResume,
    .enterHighscore = blackjackEnterHighscore,
    .isListOver = listOver,
    .listText = listText,
    .aiMove = blackjackAIMove,
    .areaAnswers = areaAnswers,
    .areaImageIo = areaImageIo,
    .checkArea = blackjackCheckArea,
    .cardFaceUp = cardFaceUp,
    .seatCardsShowFaceUp = true,
    .closedStacks = (1u << 7) | (1u << 11) | (1u << 13),
    .discardPile = 13,
    .placeSeat = blackjackPlaceSeat,
    .tableLayout = blackjackTableLayout,
    .formatMoney = formatMoney,
    .matchEndText = blackjackMatchEndText,
    .seatOffset = blackjackSeatOffset,
    .seatAngle = blackjackSeatAngle,
    .dealerSeat = blackjackDealerSeatNo,
    .handBadge = handBadge,
    .shoeDecks = shoeDecks,
    .variant17und4 = variant17und4,
    .allPlayersDone = blackjackAllPlayersDone,
    .observeCard = blackjackAIObserveCard,
    .relayout = blackjackRelayoutTable,
    .stacksWalkedAsSeats = 6,
    .seatHandsInOrder = true,
    .applauded = false,
    .dealerAtHouseSeat = true,
    .variantId = gidSiebzehnUndVier,
    .chipGame = true,
    .chipSeat = chipGameSeat,
    .bankSupply = blackjackBankSupply,
    .chipSet = chipSet,
    .chipSeatInGame = blackjackIsSeatInGame,
    .playerReachedLimit = blackjackPlayerReachedLimit,
    .placeBrokeSeats = blackjackPlaceBrokeSeats,
    .seatsAbleToPay = blackjackActivePlayerCount,
    .chipArcTable = true,
    .betControls = layoutBetControls,
    .betButtonClick = blackjackBetButtonClick,
    .seatSpeech = seatSpeech,
    .decisionRowOffset = -23,
    .noMoneyRow = true,
    .rankingStandings = true,
    .standingsKeepSummary = true,
    .seatNameWidth = 85,
    .noResultBox = true,
    .limitReflection = limitReflection,
    .panelFirst = {0.65f, 0.15f},
    .panelOthers = {0.55f, 0.12f},
    .panelMotion = panelMotion,
    .targetsAtMoveStart = true,
    .landingHeard = landingHeard,
    .cardsSlideLow = true,
    .cardLightRule = cardLightFacingDealer,
    .faceDownCardsPeeked = true,
    .bankChipsGlideNow = [] { return blackjackArea().exchangingChips != 0; },
    .seatLabelsHidden = true,
    .noSeatAnnouncements = true,
    .seatPlatesOnArc = true,
    .turnedPictureStack = 13,
    .remarkCodes = kRemarkCodes,
    .ruleSoundsKeepMarks = true,
    .tableShift = {-0.08f, 0.12f, 0.06f, -0.25f, 0.2f, 0.07f},
    .fineStripStacks = 0x3FF,
    .seatArc = {.shift = -0.12},
    .seatCardsWithoutFan = true,
    .stockShift = {.x = 70, .z = 190, .rotZ = -30},
    .stockIsShoe = true,
    .wonPiles = wonPilesFrom7,
    .firstWonPileShift = {.x = 160, .z = -60},
    .layoutKeepsPiles = true,
    .tableZoom = 1.12,
    .tableZoomWide = 1.2544,
    .faceLayout = faceLayoutSeats,
    .handsGrowInPlace = true,
    .openingDealPaced = true,
    .trickKeepsHeight = true,
};

void registerBlackjackGame() {
  registerGameCallbacks(gidBlackjack, &blackjackGameCallbacks);
  // One refresh serves both dialogs: it asks which one is open.
  for (TGameId g : {gidBlackjack, gidSiebzehnUndVier})
    setOptionsRefresh(g, [](int32_t element, int32_t) { blackjackOptionsChanged(element); });
}
