// The own elements of the options dialogs of Rommé, Canasta and Gin Rummy in their fixed
// numbering, and the entries their reset buttons show. The shell's dialog build sets the
// numbers; the games read their options through them (0 until built); the rounds, points and
// player count selectors are the frame's (core/game_dialogs.h).
#pragma once

#include <cstdint>

#include "engine/game_id.h"
#include "platform/records.h"

// [SECTION] Rommé
extern int32_t elRommeDealerList;        // 5 "Zufall", "Spieler 1".."Spieler 6"
extern int32_t elRommeNextDealerList;    // 10 "Zufall" .. "wie 1. Geber"
extern int32_t elRommeDeckList;          // 15 "1 Satz (52+3)" .. "3 Sätze (156+9)"
extern int32_t elRommeScoringList;       // 20 "Positiv", "Negativ"
extern int32_t elRommeJokerList;         // 35 "15 Punkte" .. "40 Punkte"
extern int32_t elRommeFirstMeldList;     // 40 "0 Punkte" .. "40 Punkte"
extern int32_t elRommeCornerCheck;       // 44 "Um die Ecke legen erlauben"
extern int32_t elRommeDuplicateCheck;    // 45 "Doppelte Farben in Sätzen erlauben"
extern int32_t elRommeLayOffCheck;       // 46 "Anlegen an fremde Sätze erlauben"
extern int32_t elRommeSortList;          // 48 "Kartenfarbe", "Kartenwert"

// [SECTION] Canasta
extern int32_t elCanastaTeams;           // 40 "In Zweierteams spielen (gegenübersitzende Spieler)"
extern int32_t elCanastaDealerList;      // 6
extern int32_t elCanastaNextDealerList;  // 11
extern int32_t elCanastaDeckList;        // 16 "1 Satz (52+2)" .. "3 Sätze (156+6)"
extern int32_t elCanastaDealList;        // 31 "Standard", "8 Karten" .. "16 Karten"
extern int32_t elCanastaDrawList;        // 36 "1 Karte", "2 Karten"
extern int32_t elCanastaWildCheck;       // 41 "Wilde Canastas erlauben"
extern int32_t elCanastaFrozenCheck;     // 42 "Ablagestapel immer eingefroren"
extern int32_t elCanastaNegativeCheck;   // 44 first element of the "Abrechnung" page
extern int32_t elCanastaRedThreeCheck;   // 45 "Rote 3 immer positiv werten"
// The value fields in the dialog's order: 47 "Joker", 49 going out, 51 going out concealed,
// 53 a red three, 55 four red threes, 57 mixed, 59 natural, 61 wild canasta (the last element of
// the "Abrechnung" page); each caption label stands right before its field.
enum TCanastaValue { cvJoker = 1, cvGoingOut, cvConcealed, cvRedThree, cvFourRedThrees, cvMixed, cvNatural, cvWild };
extern LArray<int32_t, 1, 8> elCanastaValueEdits;
extern const LArray<int32_t, 1, 8> canastaValueInitial;  // 50, 100, 200, 100, 800, 300, 500, 1000
extern int32_t elCanastaScoringBox;      // 83 "Abrechnung", never shown

// [SECTION] Gin Rummy
extern int32_t elGinSortList;            // 15 "Kartenfarbe", "Kartenwert"
extern int32_t elGinOklahomaCheck;       // 19 "Oklahoma Gin"
extern int32_t elGinLayOffKnockCheck;    // 20 lay off on the knocker's hand
extern int32_t elGinLayOffGinCheck;      // 21 lay off on the knocker's gin hand

// The entries and switches the reset buttons show (selectors count from 1); a reader takes
// them for an entry its dialog does not offer.
struct TRummyPreset {
  int32_t players, rounds, points;
  uint8_t roundsTicked;
  int32_t dealer, nextDealer, decks, scoring, joker, firstMeld, sort, deal, draw;
  uint8_t corner, duplicate, layOff, teams, wild, frozen, negative, redThree, oklahoma, layOffKnock, layOffGin;
};
const TRummyPreset& rummyPreset(TGameId g);

// Forgets every number above but elCanastaTeams (the main window's dialog build forgets that).
void clearRummyOptionNumbers();
