// The own elements of the options dialogs of Mau-Mau, Schwimmen, War, Go Fish and Old Maid in
// their fixed numbering, and the entries their "Standardregeln" show. The shell's dialog build
// sets the numbers; the games read their options through them (0 until built); the rounds,
// points and player count selectors are the frame's (core/game_dialogs.h).
#pragma once

#include <cstdint>

#include "engine/game_id.h"
#include "platform/records.h"

// [SECTION] Mau-Mau
extern int32_t elMaumauDealerList;      // 5 "Zufall", "Spieler 1".."Spieler 6"
extern int32_t elMaumauDeckList;        // 10 "1x 32 Karten", "2x 32 Karten"
extern int32_t elMaumauDealList;        // 15 "3 Karten".."7 Karten"
extern int32_t elMaumauScoringList;     // 20 "Positiv", "Negativ"
// The special-card lists in the dialog's order: 35 draw two, 40 miss a turn, 45 reverse,
// 50 lay once more, 55 choose a suit; filled with the rank names by the display settings.
extern LArray<int32_t, 1, 5> elMaumauCardLists;
extern int32_t elMaumauStackDrawList;   // 60 "Nur 2 Karten ziehen", "4,6 usw. Karten ziehen"
extern int32_t elMaumauStackSkipList;   // 65 "Nur einer setzt aus", "Mehrere setzen aus"
extern int32_t elMaumauJackOnJackCheck; // 69 "Bube darf auf Bube gelegt werden"
extern int32_t elMaumauSortList;        // 71 "Kartenfarbe", "Kartenwert"
extern int32_t elMaumauReshuffleCheck;  // 75
extern int32_t elMaumauAnnounceCheck;   // 76
extern int32_t elMaumauSortBox;         // 97 "Sortieren nach"

// Entries "Standardregeln" shows in Mau-Mau's dialog; cards counts the special-card lists in
// the order of elMaumauCardLists (entry 13 "*Keine", 14 beyond the last entry).
struct TMaumauPreset {
  int32_t players, rounds, points;
  uint8_t roundsTicked;
  int32_t dealer, decks, deal, scoring;
  int32_t cards[5];
  int32_t stackDraw, stackSkip, sort;
  uint8_t jackOnJack, reshuffle, announce;
};
extern const TMaumauPreset maumauPreset;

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

// Forgets every number above.
void clearFamilyOptionNumbers();
