// Schafkopf's bidding. Phase 3 asks each seat in turn (decision 93) and evaluates the
// declarations; phase 7 lets a seat declare type (92), suit (91) and Tout (94); phase 8
// goes round the table twice, offering Kontra (44) to the opponents, then Re (63) to the
// declarer party. Answers arrive as the head's last action: the value in res_ii, the index
// of the chosen option in res_i; bl keeps the decision they answer.
//
// [SECTION] helpers
// [SECTION] phase 3: asking and evaluating
// [SECTION] phase 7: declaring
// [SECTION] phase 8: Kontra and Re
// [SECTION] the check of submitted actions
// [SECTION] the decision builder's questions
#include "games/skat/schafkopf_bidding.h"

#include <algorithm>

#include "core/cg.h"
#include "core/decision_panel.h"
#include "games/skat/schafkopf_contract.h"
#include "games/skat/schafkopf_game_step.h"
#include "games/skat/schafkopf_rules.h"
#include "games/skat/skat_services.h"
#include "games/skat/skat_state.h"
#include "sound/speech.h"
#include "core/program_state.h"
#include "table/stacks.h"

// [SECTION] helpers

namespace {

// Runs the bidding as a state machine on cg.gs: phase, step, subStep and akspieler say what the
// next tick does, while the Schafkopf area keeps wishes, offers and the Kontra level. A tick that
// needs input opens a decision and returns; a later tick reads the reply through answer(). Asking
// jumps into declaring once two seats want to play, and declaring returns with subStep above 0
// when a declaration is to be evaluated. When a contract stands, doubling follows if the rules
// allow it, then play. Submitted actions are checked separately against the open decision.
TSchafkopfArea& area() { return *schafkopfArea; }
int32_t seatsInPlay() { return playerCount >= 1 ? playerCount : schafkopfSeats; }
// Returns a reference on purpose: steps also write to it, to hand the next sub-step a value when
// no question is asked.
int16_t& answer() { return cg.gs.getBlender.res_ii; }

void partyEvent(int kind, int32_t seat) { schafkopfPartyEvent(kind, seat); }
void initPartyKnowledge() {
  TSchafkopfPartyFields f = schafkopfPartyFields();
  schafkopfInitPartyKnowledge(f);
}

void sayText(const std::string& text, int32_t seat, int32_t kind) { say(text, seat, kind, false); }

void open(int32_t kind) { cg.openDecisionDialog(kind); }

void sayContract(int32_t seat) { sayText(schafkopfContractName(area().seats[seat].seatContract), seat, 101); }

}  // namespace

// [SECTION] phase 3: asking and evaluating

namespace {

void takePlayAnswer(int32_t seat) {
  TSchafkopfArea& a = area();
  TGameState& gs = cg.gs;
  a.seats[seat].answered = 1;
  int16_t ans = answer();
  if (ans == skfAskPlay || ans == skfAnswerDeclare) {
    if (a.playWishCount == 0) {
      sayText("Ich spiele", seat, 24);
      a.firstPlayWish = seat;
      a.playWishCount = 1;
    } else {
      if (ans == skfAskPlay) sayText("Ich spiele auch", seat, 25);
      a.secondPlayWish = seat;
      a.playWishCount += 1;
      // The second wish stops the round so that the first seat can pass or declare. The step goes
      // down here and up again at the end, so it stays odd: after the first seat's declaration
      // this function runs again for the second seat, raises the count to 3 and sends it to
      // declare.
      if (a.playWishCount == 2) {
        gs.akspieler = a.firstPlayWish;
        gs.step -= 1;
        open(skfAskFirstSeat);
      }
      gs.phase = 7;
      gs.subStep = 0;
    }
  } else if (ans == skfAnswerWeiter) {
    sayText("Weiter", seat, 1);
  }
  gs.step += 1;
}

void startPlay() {
  TSchafkopfArea& a = area();
  TGameState& gs = cg.gs;
  gs.akspieler = schafkopfSeatBefore(gs.dealer, 1);
  a.trickPosition = 1;
  clearHand(trickBySeat);
  clearHand(trickCards);
  // The contract must be applied before a.contract is tested below for Kontra.
  schafkopfApplyContract(a.highestOffer);
  initPartyKnowledge();
  gs.phase = 4;
  gs.step = 1;
  gs.subStep = 1;
  // Phase 8 replaces the start of play set just above. A Ramsch is left out; it comes about
  // without a highest bidder being set, and the Kontra round starts from that seat.
  if (a.options.kontra && a.contract.type != skfNone && a.contract.type != skfRamsch) {
    gs.phase = 8;
    gs.akspieler = schafkopfSeatAfter(a.highestBidder, 1);
    gs.step = 0;
    gs.subStep = 0;
  }
}

void everybodyAsked() {
  TSchafkopfArea& a = area();
  TGameState& gs = cg.gs;
  if (a.playWishCount == 0) {
    if (a.options.ramsch) {
      sayText("Ramsch", 1, 0);
      a.highestOffer = TContractRecord{skfRamsch, 0, 0};
      schafkopfApplyContract(a.highestOffer);
      // Any count above 1 makes the next tick go straight to startPlay, as the phase and step stay
      // unchanged.
      a.playWishCount = 3;
    } else {
      sayText("Kein Spiel", 1, 0);
      gs.phase = 4;
      gs.step = 77;
    }
  } else if (a.playWishCount == 1) {
    // Raised to 2 so that the next visit, after the lone seat has declared, starts play instead of
    // asking for the contract again.
    a.playWishCount = 2;
    gs.akspieler = a.firstPlayWish;
    gs.phase = 7;
    gs.subStep = 0;
  } else {
    startPlay();
  }
}

// A declaration was just made in phase 7.
void evaluateDeclaration() {
  TSchafkopfArea& a = area();
  TGameState& gs = cg.gs;
  gs.subStep = 0;
  // A count of up to 2 means the first seat has declared, so its contract stands without
  // comparison. Later declarations must rank strictly higher; on a tie the earlier offer stays.
  if (a.playWishCount == 1 || a.playWishCount == 2) {
    a.highestOffer = a.seats[a.firstPlayWish].seatContract;
    a.highestBidder = a.firstPlayWish;
    sayContract(a.firstPlayWish);
    // Stands in for the second seat's reply: the step is still odd, so the next tick reads this
    // value and sends that seat to declare.
    answer() = skfAnswerDeclare;
  } else if (schafkopfContractRank(a.seats[a.secondPlayWish].seatContract) > schafkopfContractRank(a.highestOffer)) {
    a.highestOffer = a.seats[a.secondPlayWish].seatContract;
    a.highestBidder = a.secondPlayWish;
    sayContract(a.secondPlayWish);
  }
  a.declarationsMade += 1;
  if (schafkopfIsHighestBid()) {
    for (int32_t s = 1; s <= seatsInPlay(); s++) a.seats[s].answered = 1;
    // Nothing can beat this bid, so the step jumps to the end of the round and the remaining seats
    // are not asked.
    gs.step = 2 * seatsInPlay();
  }
}

}  // namespace

void schafkopfStepAsking() {
  TGameState& gs = cg.gs;
  int32_t n = seatsInPlay();
  // Tested before the step, because a declaration can come back when the step has already reached
  // 2n and must be evaluated before play starts.
  if (gs.subStep >= 1) {
    evaluateDeclaration();
    return;
  }
  if (gs.step == 0) partyEvent(1, 0);
  // Each seat takes two steps, an even one to ask and an odd one to read. With four seats, steps 0
  // to 7 do the asking and 8 ends it.
  if (gs.step >= 2 * n) {
    everybodyAsked();
  } else if (gs.step % 2 == 0) {
    schafkopfStepToNextSeat();
    open(skfAskPlay);
    gs.step += 1;
  } else {
    takePlayAnswer(gs.akspieler);
  }
}

// [SECTION] phase 7: declaring

namespace {

// The length test comes first because size() - 3 would wrap around for a shorter caption.
bool endsInOut(const std::string& caption) {
  return caption.size() >= 3 && caption.compare(caption.size() - 3, 3, "out") == 0;
}

// The first seat answered 97: pass to the second, or go on to declare.
void firstSeatAnswer(int32_t seat) {
  TSchafkopfArea& a = area();
  TGameState& gs = cg.gs;
  if (answer() != skfAnswerPass) {
    // Clearing the kind while subStep stays 0 makes the next tick open the contract question
    // instead of reading this answer again.
    gs.bl.decisionKind = 0;
    return;
  }
  // The second seat moves up and the count falls from 2 to 1, so a further wish opens decision 97
  // again, now for this seat.
  a.firstPlayWish = a.secondPlayWish;
  a.secondPlayWish = 0;
  a.highestBidder = a.firstPlayWish;
  sayText(skatLookupText("f_skat_passe"), seat, 26);
  a.playWishCount -= 1;
  gs.phase = 3;
  gs.akspieler = a.highestBidder;
  answer() = 0;
  gs.bl.decisionKind = 0;
  // The step was left odd; making it even lets the round go on with the seat after the new first
  // one.
  gs.step += 1;
}

void takeType(int32_t seat) {
  TSchafkopfArea& a = area();
  TGameState& gs = cg.gs;
  TSchafkopfSeat& me = a.seats[seat];
  if (answer() == skfAnswerPass) {
    me.seatContract.type = skfNone;
    sayText(skatLookupText("f_skat_passe"), seat, 26);
    gs.akspieler = a.secondPlayWish;
    // subStep stays 1, so phase 3 evaluates the empty contract next and the earlier offer remains.
    gs.phase = 3;
    return;
  }
  me.seatContract = TContractRecord{static_cast<uint8_t>(answer()), 0, 0};
  int32_t i = gs.getBlender.res_i;
  me.contractCaption = i >= 1 && i <= decisionOptionCapacity ? gs.bl.optionTexts[i].str().substr(0, 20) : "";
  uint8_t t = me.seatContract.type;
  bool suited = t == skfSolo || t == skfFarbwenz || t == skfFarbgeier || t == skfRufspiel;
  // The answer still holds the contract type, which sub-step 3 would otherwise store as the suit.
  if (!suited) answer() = 0;
  gs.subStep = suited ? 2 : 3;
}

}  // namespace

void schafkopfStepDeclaring() {
  TSchafkopfArea& a = area();
  TGameState& gs = cg.gs;
  int32_t seat = gs.akspieler;
  TSchafkopfSeat& me = a.seats[std::clamp(seat, 0, schafkopfSeats)];
  // Sub-steps 0 and 1 ask for and take the type, 2 and 3 the suit, 4 and 5 Tout; 6 hands back to
  // phase 3. Questions that do not apply are skipped by writing their answer directly.
  switch (gs.subStep) {
    case 0:
      if (gs.bl.decisionKind == skfAskFirstSeat) {
        firstSeatAnswer(seat);
        return;
      }
      open(skfAskContract);
      gs.subStep = 1;
      return;
    case 1: takeType(seat); return;
    case 2:
      open(skfAskSuit);
      gs.subStep = 3;
      return;
    case 3: {
      // A negative answer would turn into a large suit number in the unsigned byte, so it becomes
      // 0.
      me.seatContract.suit = static_cast<uint8_t>(std::max<int16_t>(answer(), 0));
      uint8_t t = me.seatContract.type;
      bool toutPossible = t >= skfSolo && t <= skfFarbgeier;
      if (!toutPossible) answer() = skfAnswerNormal;
      gs.subStep = toutPossible ? 4 : 5;
      return;
    }
    case 4:
      // If the chosen caption already ends in Tout, the answer is filled in and no question
      // opened.
      if (endsInOut(me.contractCaption.str()))
        answer() = skfAskTout;
      else if (a.options.tout)
        open(skfAskTout);
      else
        answer() = 0;
      gs.subStep = 5;
      return;
    case 5:
      me.seatContract.tout = answer() == skfAskTout;
      gs.subStep = 6;
      return;
    default:
      // subStep is left at 6, which tells phase 3 that a declaration is waiting.
      gs.akspieler = a.secondPlayWish;
      gs.phase = 3;
      return;
  }
}

// [SECTION] phase 8: Kontra and Re

bool schafkopfCanDouble(int32_t seat) {
  const TSchafkopfArea& a = area();
  int32_t own = schafkopfPartyOf(seat, std::clamp(seat, 0, 4));
  // The step is already odd here. With four seats, 1 to 7 is the Kontra round and 9 to 15 the Re
  // round. The level test allows one Kontra, and Re only after it.
  if (cg.gs.step <= 2 * seatsInPlay()) return own == skfPartyKontra && a.options.kontra && a.kontraLevel == 0;
  return own == skfPartyRe && a.options.re && a.kontraLevel == 1;
}

void schafkopfStepDoubling() {
  TSchafkopfArea& a = area();
  TGameState& gs = cg.gs;
  int32_t n = seatsInPlay();
  int32_t seat = gs.akspieler;
  if (gs.step % 2 == 0) {
    gs.step += 1;
    if (gs.step <= 4 * n && schafkopfCanDouble(seat)) {
      open(a.kontraLevel == 1 ? skfAskRe : skfAskKontra);
    } else if (gs.step > 4 * n) {
      gs.akspieler = schafkopfSeatBefore(gs.dealer, 1);
      gs.phase = 4;
      gs.step = 1;
    } else {
      // No question was opened, so the reading step is skipped; otherwise the next tick would take
      // a leftover answer for this seat's.
      gs.step += 1;
      schafkopfStepToNextSeat();
    }
    return;
  }
  // Only positive values double; the computer player's refusal, for instance, is -1.
  if (answer() >= 1) {
    answer() = 0;
    if (a.kontraLevel == 0) {
      a.kontraLevel = 1;
      partyEvent(4, seat);
    } else if (a.kontraLevel == 1) {
      a.kontraLevel = 2;
      partyEvent(5, seat);
    }
    TSchafkopfPartyFields f = schafkopfPartyFields();
    if (schafkopfPartiesKnown(f) && seat != 0)
      schafkopfPlayTrickComment(seat == a.soloistSeat ? skfRemarkToAll : skfRemarkToSoloist, seat, 0);
    sayText(schafkopfKontraReText(), seat, 1);
  }
  schafkopfStepToNextSeat();
  gs.step += 1;
}

// [SECTION] the check of submitted actions

namespace {

constexpr int actionCard = 0;
constexpr int actionOption = 2;
constexpr int actionTrickEnd = 4;  // the game's own notice of a finished trick
constexpr uint8_t actionUsed = 7;

bool isOffered(int32_t value) {
  const TDecisionBlock& bl = cg.gs.bl;
  if (!bl.showOptions) return false;
  // Options count from 1, and the capacity caps the loop should optionCount be larger.
  for (int32_t i = 1; i <= std::min(bl.optionCount, decisionOptionCapacity); i++)
    if (bl.optionValues[i] == value) return true;
  return false;
}

// An empty text means the action is accepted. For an option b is its value, for a card its
// position in the seat's stack, which must be range-checked before the slot is read.
std::string refusal(int kind, int32_t b) {
  const TGameState& gs = cg.gs;
  int32_t seat = gs.akspieler;
  switch (kind) {
    case actionOption:
      return isOffered(b) ? "" : "die Antwort " + std::to_string(b) + " steht nicht zur Wahl";
    case actionCard:
      if (seat < 1 || seat > seatsInPlay()) return "kein Spieler am Zug";
      if (gs.bl.decisionKind != 47 || !gs.bl.cardsSelectable) return "die Entscheidung nimmt keine Karte";
      if (b < 1 || b > stackUsed(sp[seat])) return "keine Karte an Stelle " + std::to_string(b);
      if (!schafkopfIsInLegalList(sp[seat].slots[b].card)) return "die Karte darf jetzt nicht gegeben werden";
      return {};
    case actionTrickEnd: return {};
    default: return "Aktion " + std::to_string(kind) + " gehört nicht zu Schafkopf";
  }
}

}  // namespace

void schafkopfCheckAction(int kind, int32_t a, int32_t b) {
  std::string why = refusal(kind, b);
  if (why.empty()) return;
  TGameState& gs = cg.gs;
  skatTrace("Schafkopf: abgelehnt (Spieler " + std::to_string(gs.akspieler) + ", Entscheidung " +
            std::to_string(gs.bl.decisionKind) + ", Art " + std::to_string(kind) + ", " + std::to_string(a) + ", " +
            std::to_string(b) + "): " + why);
  // Phase, step and decision stay untouched, so the same question waits for another answer.
  gs.getBlender.kind = actionUsed;
  gs.awaitingAction = 2;
  cg.showDecisionDialog(false, false);
}

// [SECTION] the decision builder's questions

void schafkopfFillAreaQueries(TGameAreaQueries& q) {
  // The functions read the area when called, so they give the state of that moment, not of this
  // setup.
  q.schafkopfRules = [] {
    const TSchafkopfOptions& o = area().options;
    // The values are matched by position, so their order must follow the struct. The first is true
    // while exactly one declaration is made, when a second seat has an offer to beat.
    return TSchafkopfRules{area().declarationsMade == 1, bool(o.farbgeier), bool(o.farbwenz), bool(o.bettel),
                           bool(o.sie), bool(o.tout), bool(o.ownAce)};
  };
  q.schafkopfSeatsWanting = [] { return area().playWishCount; };
  // With a single wish nothing may have been declared yet, so highestBidder need not be set and
  // the first wisher is given instead.
  q.schafkopfHighestSeat = [] { return area().playWishCount == 1 ? area().firstPlayWish : area().highestBidder; };
  q.schafkopfHighestContract = [] { return area().highestOffer; };
  q.schafkopfChosenContract = [](int32_t seat) {
    return seat >= 1 && seat <= schafkopfSeats ? area().seats[seat].seatContract : TContractRecord{};
  };
  q.schafkopfContractName = schafkopfContractName;
  q.schafkopfContractRank = schafkopfContractRank;
  q.schafkopfTariff = [] { return area().options.moneyTariff; };
  q.schafkopfHasSieHand = schafkopfHasSieHand;
}
