// The own elements of the options dialogs of poker, Blackjack and "17 und 4" in their fixed
// numbering, the entries their "Standardregeln" show, and poker's variant and preset row in
// its dialog. The shell's dialog build sets the numbers; the games read their options through
// them (0 until built); the player count and the rounds selector are the frame's
// (core/game_dialogs.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_id.h"

// [SECTION] poker
extern int32_t elPokerStartMoneyList;   // 5 "1000 €", "2000 €", "5000 €"
extern int32_t elPokerBlindsList;       // 10 "20 (B), 10 (S)" ..
extern int32_t elPokerBlindRiseList;    // 15 "Nie", "Alle 7 Spiele" .. "Alle 30 Spiele"
extern int32_t elPokerCurrencyList;     // 20 "Euromünzen", "Chips (Euro)", "Chips (Dollar)"
extern int32_t elPokerTermsCheck;       // 24 official (English) terms
extern int32_t elPokerAbbreviationCheck;  // 25 "Paar K" instead of "Paar König"
extern int32_t elPokerSpeedList;        // 27 "Normal", "Doppelt", "Dreifach"
// Built after the frame, on "Regeln": the preset row ("Standard No Limit", "Pot Limit
// (Euromünzen)", "Split Limit (Dollar)", "Eigene Regeln") and the variant's radio group.
extern int32_t elPokerPresetChecks[5];   // [1..4]
extern int32_t elPokerVariantChecks[4];  // [1..3] No Limit, Pot Limit, Split Limit

// Poker's variants in the order of the radio group, and the display name, key and code of
// each (the game row renamed to the variant played).
enum TPokerVariantId : int32_t { pokerNoLimit = 1, pokerPotLimitVariant = 2, pokerSplitLimitVariant = 3 };
struct TPokerVariantNames {
  const char *name, *key, *code;
};
const TPokerVariantNames& pokerVariantNames(int32_t variant);
// The variant the open dialog's radio group shows; 0 without the group.
int32_t pokerDialogVariant();
void setPokerDialogVariant(int32_t variant);
// The variant chosen in the group and the preset row checked that matches the dialog now.
void showPokerVariantChoice(int32_t variant);
// A preset of the row (1..3) written into the dialog: its variant, six seats, its currency,
// start money, blinds and blind rise; 4 ("Eigene Regeln") leaves the values.
void writePokerPresetRow(int32_t preset);
// The preset (1..3) the dialog's values match, else 4.
int32_t matchingPokerPreset();

// [SECTION] Blackjack and "17 und 4" (the same numbers in both dialogs up to the fifth row)
struct TBlackjackElements {
  int32_t deckList = 0;        // 5
  int32_t startMoneyList = 0;  // 10
  int32_t currencyList = 0;    // 15
  int32_t minBetList = 0;      // 20
  int32_t maxBetList = 0;      // 25
  int32_t cardList = 0;        // 30 Blackjack: "Zweite Karte"; "17 und 4": "Dealer wechselt"
  int32_t soft17Check = 0;     // 34 Blackjack
  int32_t twoAcesCheck = 0;    // 34 "17 und 4"
  int32_t reshuffleCheck = 0;  // 35
  int32_t doubleCheck = 0;     // 36 Blackjack
};
// Indexed by gidBlackjack or gidSiebzehnUndVier; another id answers an empty record.
TBlackjackElements& blackjackElements(TGameId g);

// The abbreviations box's caption in German or English terms.
std::string pokerAbbreviationCaption(bool germanTerms);

// The entries and switches "Standardregeln" shows (selectors count from 1); the reset button
// loads its page, the rules page.
struct TCasinoPreset {
  int32_t startMoney, blinds, blindRise, currency;  // poker
  int32_t decks, bjStartMoney, bjCurrency, minBet, maxBet, card;
  uint8_t soft17, twoAces, reshuffle, doubling;
  int32_t players, rounds, speed;  // the frame's player count, the rounds list, poker's speed
};
const TCasinoPreset& casinoPreset(TGameId g);

// Writes the preset into the game's dialog (the preset tool).
void writeCasinoPreset(TGameId g);
// Replaces a selector's items, keeping its shown entry.
void refillSelector(int32_t dialog, int32_t element, const std::vector<std::string>& items);
// Forgets every number above.
void clearCasinoOptionNumbers();
