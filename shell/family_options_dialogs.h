// The own elements of the options dialogs of Schwimmen, War, Go Fish and Old Maid in their
// fixed numbering (the frame around them is options_frame.cpp), and the entries their
// "Standardregeln" show. The games read their options through the numbers below (0 until
// built); the rounds, points and player count selectors are the frame's.
#pragma once

#include <cstdint>

#include "core/game_id.h"
#include "platform/records.h"

// [SECTION] Schwimmen
extern int32_t elSchwimmenDealerList;    // 5 "Zufall", "Spieler 1".."Spieler 6"
extern int32_t elSchwimmenScoringList;   // 10 "Positiv", "Negativ"
extern int32_t elSchwimmenTripleCheck;   // 24 "Mit 3er Pasch"
extern int32_t elSchwimmenSwapAllCheck;  // 25 "Alle Karten tauschen erlaubt"

// [SECTION] War
extern int32_t elWarJokerCheck;                 // 14 "Automatischer War bei einer Jokerkarte"
extern LArray<int32_t, 1, 4> elWarWinChoices;   // 31..34 "3 Wars", "6 Wars", "9 Wars", to the last card

// [SECTION] Go Fish
extern int32_t elGoFishDealList;          // 15 "5 Karten".."9 Karten"
extern int32_t elGoFishPairsCheck;        // 19
extern int32_t elGoFishSpreadCheck;       // 20
extern int32_t elGoFishEmptyHandList;     // 22 "Nicht nachziehen" .. "Spiel ist beendet"

// [SECTION] Old Maid
extern int32_t elOldMaidColourCheck;      // 14 the colours of a pair must match
extern int32_t elOldMaidCardList;         // 16 "Pik Dame", "Joker"
extern int32_t elOldMaidDrawList;         // 21 "Rechtem Spieler", "Beliebigem Spieler"

// The entries and switches "Standardregeln" shows in these dialogs (selectors count from 1);
// a reader takes them for an entry its dialog does not offer.
struct TFamilyPreset {
  int32_t players, rounds, points;
  uint8_t roundsTicked;
  int32_t dealer, scoring, deal, emptyHand, maidCard, drawFrom, warWin;
  uint8_t triple, swapAll, joker, pairs, spread, colour;
};
const TFamilyPreset& familyPreset(TGameId g);

// The game's own elements of its options dialog (under construction); false for another game.
bool buildFamilyOptionElements(TGameId g);
// War's winning condition, built after the frame onto page 2.
void buildFamilyOptionBoxes(TGameId g, int32_t dialog, int32_t pageGroup);
// Writes the preset into the game's dialog (the preset tool).
void writeFamilyPreset(TGameId g);
// Forgets every number above.
void clearFamilyOptionNumbers();
