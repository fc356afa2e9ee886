// The own elements of the options dialogs of Doppelkopf, Schafkopf, Schnapsen and
// Sechsundsechzig, Jass and Hearts in their fixed numbering. The shell's dialog build sets
// them; the games of two folders read their options through them (0 until built); the rounds
// and points selectors are the frame's elRoundsList and elPointsList (core/game_dialogs.h).
#pragma once

#include <cstdint>

#include "platform/records.h"

// [SECTION] Doppelkopf
extern int32_t elDoppelkopfDealerList;                   // 5 "Kartengeber": "Zufall", "Spieler 1".."Spieler 4"
extern int32_t elDoppelkopfSecondDulleCheck;             // 19
extern int32_t elDoppelkopfFuchsCheck;                   // 21 "Fuchs fangen"
extern int32_t elDoppelkopfKarlchenCheck;                // 22 "Karlchen Müller"
extern int32_t elDoppelkopfDoppelkopfCheck;              // 23 "Doppelkopf"
extern LArray<int32_t, 1, 5> elDoppelkopfAnnouncementChecks;  // 25..29 "Re / Kontra" .. "Schwarz"
extern int32_t elDoppelkopfSoloLeadList;                 // 32 "Bei Solo zieht an"
extern int32_t elDoppelkopfBubenDamenCheck;              // 36

// [SECTION] Schafkopf
extern int32_t elSchafkopfDealerList;                    // 5
extern LArray<int32_t, 1, 5> elSchafkopfVariantChecks;   // 20..24 Tout, Farbgeier, Farbwenz, Bettel, Sie
extern int32_t elSchafkopfKontraCheck;                   // 26
extern int32_t elSchafkopfReCheck;                       // 27
extern int32_t elSchafkopfTariffList;                    // 29 "Ohne Geld" .. "50 Cent / Punkt"
extern int32_t elSchafkopfRamschCheck;                   // 33
extern int32_t elSchafkopfOwnAceCheck;                   // 34
extern int32_t elSchafkopfSoloValueList;                 // 37 "2 Punkte", "4 Punkte", "5 Punkte"
extern int32_t elSchafkopfLaufendeCheck;                 // 41

// [SECTION] Schnapsen and Sechsundsechzig (the same numbers in both dialogs)
extern int32_t elSchnapsenClosingCheck;                  // 14 "Sperren des Talons (Zudrehen) erlaubt "
extern int32_t elSchnapsenExchangeCheck;                 // 15 "Tauschen der Atout-Karte ..."

// [SECTION] Jass
extern int32_t elJassWeisCheck;                          // 15 "Mit Weisen "
extern int32_t elJassStoeckCheck;                        // 16 "Mit Stöcken "
extern int32_t elJassOrderList;                          // 18 "Reihenfolge bei Spielausgang"
extern int32_t elJassObenabeCheck;                       // 23
extern int32_t elJassUndenufeCheck;                      // 24
extern int32_t elJassSlalomCheck;                        // 25

// [SECTION] Hearts
extern int32_t elHeartsSonneCheck;                       // 14 "Mit Sonderregel "Die Sonne abschießen""

// Forgets every number above.
void clearTrickOptionNumbers();
