// The neutral answers of the game-area questions, and the few pure rules that are known in
// full before their games exist.
#include "core/game_areas.h"

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "core/program_state.h"

// Answers the core's questions about single games through a table of std::function entries that
// can be replaced at run time. resetGameAreaQueries first fills the entries with neutral or fixed
// answers, then lets the registered game tables overwrite their own, so a game's answer wins over
// the neutral one. It runs once during static initialisation through the constant at the end, and
// again whenever it is called. Answers that return references point into the file-level storage
// below, so what a caller writes through them is seen by the next caller.
TGameAreaQueries gameAreas;

namespace {

// Storage behind the neutral answers that hand out references.
int32_t maumauPenalty = 0;
int32_t maumauLast = 0;
// These hands need static storage because the selection and pass-list answers return THand&, and
// the reference must outlive the call.
THand rommeSelected{};
THand canastaSelected{};
THand heartsPass{};
// The index runs from 0 to 18, matching the id <= 18 tests in setVariantFlag and variantFlag; a
// larger range has to change in all three places.
LArray<uint8_t, 0, 18> variants{};

// Only level 1 depends on the side: (true, 1) gives "Kontra" and (false, 1) gives "Re". Levels 2
// to 5 read the same for both, and any other level, such as 0 for none, gives an empty string.
std::string doppelkopfNameOf(bool kontraSide, int32_t level) {
  switch (level) {
    case 1: return kontraSide ? "Kontra" : "Re";
    case 2: return "Keine 90";
    case 3: return "Keine 60";
    case 4: return "Keine 30";
    case 5: return "Schwarz";
    default: return {};
  }
}

// Bidding ranks by contract type; the second column with the Tout flag.
int32_t schafkopfRankOf(const TContractRecord& c) {
  // Both tables are indexed by contract type, with entry 0 as padding. Tout lifts types 2 to 6
  // above every plain contract but type 1: type 6 goes from 3 to 8, while the best plain one of
  // them, type 2, has 7. Types 1, 7 and 8 rank the same either way.
  static constexpr int32_t plain[9] = {0, 13, 7, 6, 5, 4, 3, 2, 1};
  static constexpr int32_t tout[9] = {0, 13, 12, 11, 10, 9, 8, 2, 1};
  // Keeps the index inside the tables; an unset or unknown type ranks 0, below every real
  // contract.
  if (c.type < 1 || c.type > 8) return 0;
  return c.tout ? tout[c.type] : plain[c.type];
}

bool sieHand(const THand& h) { return countRank(h, rankQueen) == 4 && countRank(h, rankJack) == 4; }

// Turns a signed distance from the acting seat into a seat number from 1 to playerCount. The
// second modulo is there because % keeps the sign in C++: with 4 players, seat 1 acting and d =
// -1, the inner result is -1, adding 4 gives 3, and the seat is 4.
int32_t seatAtDistance(int32_t d) {
  // Without players the modulo would divide by zero, so the answer is 0, which is no seat.
  if (playerCount <= 0) return 0;
  return ((cg.gs.akspieler - 1 + d) % playerCount + playerCount) % playerCount + 1;
}

// The value is captured by copy, so the answer stays valid after the reset returns and gives the
// same value on every call.
template <class T>
std::function<T()> answer(T v) {
  return [v] { return v; };
}

}  // namespace

void resetGameAreaQueries() {
  TGameAreaQueries& q = gameAreas;
  auto no = answer(false);
  auto zero = answer<int32_t>(0);
  auto noSeat = [](int32_t) { return false; };
  auto zeroSeat = [](int32_t) { return int32_t(0); };
  q.skatNextBidValue = zero;
  q.skatCurrentBid = zero;
  q.skatPlaysForMoney = no;
  q.skatMoneyRate = zero;
  // Neutral is true here, unlike most flags: applause is withheld only once a game's own answer
  // says so.
  q.skatApplauds = answer(true);
  q.doppelkopfNextAnnouncementNow = zeroSeat;
  q.doppelkopfNextAnnouncementFor = zeroSeat;
  q.doppelkopfIsKontraSide = noSeat;
  q.doppelkopfAnnouncementName = doppelkopfNameOf;
  q.doppelkopfHochzeitOption = no;
  q.doppelkopfExtraSoloOption = no;
  q.doppelkopfSoloPrefix = [](int32_t, bool) { return std::string(); };
  q.schafkopfRules = answer(TSchafkopfRules{});
  q.schafkopfSeatsWanting = zero;
  q.schafkopfHighestSeat = zero;
  q.schafkopfHighestContract = answer(TContractRecord{});
  q.schafkopfChosenContract = [](int32_t) { return TContractRecord{}; };
  q.schafkopfContractName = [](const TContractRecord&) { return std::string(); };
  q.schafkopfContractRank = schafkopfRankOf;
  q.schafkopfTariff = zero;
  q.schafkopfHasSieHand = sieHand;

  q.ginUpCardPhase = no;
  q.ginSecondFlag = no;
  q.canastaCanTakePile = no;
  q.canastaMeldView = answer(TCanastaMeldView{});
  q.canastaMovesThisTurn = zero;
  q.canastaFirstMeldPlanned = no;
  q.canastaAIPlanFirstMeld = [] {};
  q.canastaAIMove = [] {};
  q.rommeSelection = []() -> THand& { return rommeSelected; };
  q.canastaSelection = []() -> THand& { return canastaSelected; };
  q.canastaClearPileFlag = [] {};
  q.ginBonusPoints = [](int32_t, int32_t) { return int32_t(0); };
  q.ginBonusText = [](int32_t) { return std::string(); };

  q.pokerActionText = [](int32_t) { return std::string(); };
  q.pokerGermanTerms = answer(true);
  q.pokerAmountToCall = zeroSeat;
  q.pokerCurrentBet = zero;
  q.pokerPotWinnersText = answer(std::string());
  q.pokerOptionEnabled = [](int32_t, int32_t) { return true; };
  q.pokerSeatOut = noSeat;
  q.pokerPotLimit = no;
  q.pokerSplitLimit = no;
  q.pokerSeatPlace = zeroSeat;
  q.pokerSeatOutAfter = zeroSeat;
  q.pokerBigBlind = zero;
  q.pokerBlindEvery = zero;
  q.blackjackBet = zero;
  q.blackjackCanDouble = no;
  q.blackjackDealerCardUp = no;
  q.schnapsenTalonClosed = no;
  q.schnapsenMayClose = no;
  q.schnapsenMayExchange = no;
  q.schnapsenTrumpExchangeCard = zeroSeat;
  q.jassObenabe = no;
  q.jassUndenufe = no;
  q.jassSlalom = no;
  q.jassWeis = answer(TJassWeis{});

  q.maumauPenaltyCounter = []() -> int32_t& { return maumauPenalty; };
  q.maumauLastDecision = []() -> int32_t& { return maumauLast; };
  q.maumauStackDraw = no;
  q.maumauStackSkip = no;
  q.maumauSaidMau = noSeat;
  // The caller's hand is emptied as well, so that it agrees with the returned count of 0 and holds
  // no cards from an earlier use.
  q.maumauPlayableCards = [](THand& out) { clearHand(out); return int32_t(0); };
  q.heartsPassDirection = answer<int32_t>(1);
  q.heartsPassPile = answer<int32_t>(11);
  q.heartsShowPassPrompt = [] {};
  q.heartsPassList = []() -> THand& { return heartsPass; };
  // The function reads the acting seat and the player count when it is asked, so it follows the
  // running game without being installed again.
  q.goFishSeatFromCurrent = seatAtDistance;
  q.goFishFlag = no;
  q.goFishAskedRank = zero;
  q.oldMaidFirstCount = zero;
  q.oldMaidRank = zero;
  q.oldMaidNextSeatWithCards = zero;
  q.oldMaidDrawFromAny = no;

  // Ids above 18 are ignored on writing and read as off below, so neither lambda indexes past the
  // array.
  q.setVariantFlag = [](uint8_t id, bool on) {
    if (id <= 18) variants[id] = on ? 1 : 0;
  };
  q.variantFlag = [](uint8_t id) { return id <= 18 && variants[id] != 0; };
  q.schnapsenStartValue = zero;
  maumauPenalty = maumauLast = 0;
  variants = {};
  // This has to stay last: any neutral assignment after it would wipe out the answer of a game
  // that is already registered.
  applyRegisteredAreaAnswers(q);
}

namespace {
// The neutral answers are in force from the start.
const bool installed = (resetGameAreaQueries(), true);
}  // namespace
