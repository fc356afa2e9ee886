// Inside the Skat computer player's card choice: the values of one choice that the lead and
// the follow rules share. Only the computer player's own files include this header.
#pragma once

#include <cstdint>

#include "core/cards.h"
#include "games/skat/skat_ai_cards.h"
#include "games/skat/skat_card_set.h"
#include "games/skat/skat_state.h"
#include "table/stacks.h"

// The hands of one choice as sets, each made when a rule first asks for it: no hand changes
// while a card is chosen, so the follow rules and the signals share them.
struct TSkatAIHandSets {
  uint8_t made = 0;         // bit 0: the pressed Skat's set is made; bit s: seat s's
  uint8_t ok = 0;           // the same bits: that list is a set of deck cards
  TSkatCardSet of[4] = {};  // [0] the pressed Skat, [1..3] the seats' hands
};

// The draws of a choice's models, kept when the models are placed only at their first read
// (skatAIModel): the draws are made at the choice's start, in the order and number placing
// the cards would make them, so the generator moves as it would.
struct TSkatAIModelDraws {
  bool pending = false;         // the models wait for skatAIPlaceModels
  bool skipKnowledge = false;   // the seat ignored the voids and the trump share this time
  uint8_t trumpsKept = 0, dealsKept = 0, tossesKept = 0;  // written by the draws
  uint8_t trumpsRead = 0, dealsRead = 0, tossesRead = 0;  // read back by the placing
  uint8_t trumpAt[32];          // the declarer's trumps' draws, 1-based; only kept ones are read
  uint8_t dealAt[32];           // the shuffle's draws, 1-based; only kept ones are read
  uint32_t tossFirst = 0;       // bit i: the i-th toss between equal models gave the first
  uint32_t both = 0;            // while pending: the card set of both models together
};

// One card choice of skatAIChooseCard, built anew for every card.
struct TSkatAIChoice {
  int32_t seat = 0;       // the seat to play
  int32_t o1 = 0;         // the seat after it
  int32_t o2 = 0;         // the seat after o1
  int32_t declarer = 0;   // the bid record's declarer (Ramsch: seat 1)
  int32_t partner = 0;    // 0 for the declarer, else the other defender
  int32_t cardsToPlay = 0;  // 2 lead, 1 second card, 0 third card
  bool strengthPlay = false;  // the second seat plays its strongest card
  mutable THand follow;   // F: the seat's follow cards, listed by skatAIFollowList at its first ask
  mutable bool followListed = false;  // follow holds the list (set by skatAIFollowList)
  mutable THand m1;       // the model of o1's hand: read through skatAIModel
  mutable THand m2;       // the model of o2's hand: read through skatAIModel
  mutable bool poolDealtOut = false;  // every unseen card was placed before the final deal
  mutable TSkatAIModelDraws modelDraws;  // the models' kept draws while they wait
  TCard led{};            // the first trick card (second and third seat)
  TCard second{};         // the second trick card (third seat) or the predicted third card
  TCard best{};           // the trick's best card so far
  TCard lowX{};           // second seat: o1's lowest card that would follow, or no card
  TCard choice{};         // the card chosen
  mutable TSkatAIHandSets handSets;
};

// The seat's real hand copy (an empty list for no seat). Inline: the rules ask for it at
// every card.
inline const THand skatAINoSeatHand{};
inline const THand& skatAISeatHand(int32_t seat) {
  return seat >= 1 && seat <= 3 ? sp[seat].hand : skatAINoSeatHand;
}

// The set of a seat's hand (who 1..3) or of the pressed Skat (who 0), as skatCardSetOf makes
// it, kept in the choice for its other rules.
inline bool skatAIHandSet(const TSkatAIChoice& ch, int32_t who, TSkatCardSet& out) {
  if (who < 0 || who > 3) return skatCardSetOf(skatAISeatHand(who), out);
  TSkatAIHandSets& c = ch.handSets;
  const uint8_t bit = static_cast<uint8_t>(1u << who);
  if (!(c.made & bit)) {
    if (skatCardSetOf(who == 0 ? pressedSkat : skatAISeatHand(who), c.of[who])) c.ok |= bit;
    c.made |= bit;
  }
  out = c.of[who];
  return (c.ok & bit) != 0;
}

// Keeps the set a rule made of a seat's hand (who 1..3) while reading it for its own ends, as
// skatAIHandSet keeps it; only for a hand found to be a set of deck cards. A set kept before
// stays (it is the same).
inline void skatAIKeepHandSet(const TSkatAIChoice& ch, int32_t who, TSkatCardSet set) {
  TSkatAIHandSets& c = ch.handSets;
  const uint8_t bit = static_cast<uint8_t>(1u << who);
  if (c.made & bit) return;
  c.of[who] = set;
  c.made |= bit;
  c.ok |= bit;
}

// The seat's follow cards as a list (skatAIFollowCardsInto of its hand), made when a rule first
// asks: most cards are chosen on the hand's set, and the list would be made for nothing.
inline const THand& skatAIFollowList(const TSkatAIChoice& ch) {
  if (!ch.followListed) {
    skatAIFollowCardsInto(skatAISeatHand(ch.seat), ch.follow);
    ch.followListed = true;
  }
  return ch.follow;
}

// The models of o1's and o2's hands for the choice (its seats, declarer and partner set):
// placed at once, or, when mayWait and the hands are sets of deck cards, drawn now and placed
// at their first read. skatAIChooseCard lets a third card's models wait.
void skatAIBuildModels(TSkatAIChoice& ch, bool mayWait);
// The models of o1's (which 1) and o2's (which 2) hands, placed now when they still wait.
void skatAIPlaceModels(const TSkatAIChoice& ch);
inline const THand& skatAIModel(const TSkatAIChoice& ch, int which) {
  if (ch.modelDraws.pending) skatAIPlaceModels(ch);
  return which == 1 ? ch.m1 : ch.m2;
}
// Whether the card is a deck card that neither model holds, answered from the set of both
// while they wait; false when that set cannot tell.
inline bool skatAIModelsLackCard(const TSkatAIChoice& ch, const TCard& c) {
  return ch.modelDraws.pending && skatIsDeckCard(c) && (ch.modelDraws.both & skatCardMask(c)) == 0;
}

// The trump-game lead and the Null and Ramsch lead (noCard when it finds nothing).
TCard skatAILeadCard(const TSkatAIChoice& ch);
TCard skatAINullLeadCard(const THand& f, const THand& a, const THand& b, int32_t declarer,
                         int32_t partner, int32_t seat);
// The trump-game lead judged on the hands' lists even where their sets could answer: the way
// of hands that are no sets, and the one the set way must agree with.
TCard skatAILeadCardOnLists(const TSkatAIChoice& ch);
// The second seat's guess of o1's answer to the led card (ch.led set): sets ch.lowX, ch.second
// and ch.best. The same on the lists even where the sets could answer, for the tests.
void skatAIPredictThirdCard(TSkatAIChoice& ch);
void skatAIPredictThirdCardOnLists(TSkatAIChoice& ch);
// The second or third card; sets ch.choice.
void skatAIFollowCard(TSkatAIChoice& ch);
// The same judged on the hands' lists even where their sets could answer: the way of hands
// that are no sets, and the one the set way must agree with.
void skatAIFollowCardOnLists(TSkatAIChoice& ch);
// The card of the list to give away / to play when the trick is taken safely or given to the
// partner.
TCard skatAIThrowCard(const TSkatAIChoice& ch, const THand& list);
TCard skatAIRaiseCard(const TSkatAIChoice& ch, const THand& list, bool partnerWins);

// The chosen card when the seat may play it (it holds it and it follows suit); otherwise a
// legal card, and the trace log says which replaced which.
TCard skatAIEnsureLegal(int32_t seat, const TCard& chosen);
// What a computer seat's following card told its void tables, once more for a card already
// played (after loading a saved game): the hands in sp must be those of that moment.
void skatAIRecordVoids(int32_t seat, int32_t cardsToPlay, const TCard& led, const TCard& second,
                       const TCard& chosen);

// The rules judge the other hands by the model this time, not by the real hands. The
// profile's wahrs is the chance to see the real hands (skatAIProfileChance), so a "Profi"
// (30) looks at them more often than an "Anfänger" (0), as the profiles mean it.
inline bool skatAIUsesModel(int32_t seat) { return !skatAIProfileChance(seat); }


