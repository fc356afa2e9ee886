// Texture numbers of the table's marks, the credits' logos and the display dialog's preview
// pictures, loaded by the dialog build. 0 means not loaded.
#pragma once

#include <cstdint>

#include "platform/records.h"

extern int32_t texSkipMarker;   // "aussetz.jpg"
extern int32_t texTurnMarker;   // "dran.jpg"
extern int32_t texDrawMarker;   // "ziehen.jpg"
extern int32_t texKnockMarker;  // "mk_klopf.jpg" (Schwimmen)
extern int32_t texPassMarker;   // "mk_pass.jpg" (Schwimmen)
extern LArray<int32_t, 1, 2> texRoundIcons;   // "r1.jpg", "r2.jpg"
// Suit marks 1..4 (the card pictures set them), contract marks 10..12 ("f110.jpg" ..).
extern LArray<int32_t, 1, 12> texSuitIcons;
// The game-specific marks: Doppelkopf, fox, Karlchen, Tout, the highlight over a mark, and
// Jass's mode pictures (Obenabe, Undenufe, Slalom Obenabe, Slalom Undenufe).
extern int32_t texDoppelkopfMark;  // "mk_doko.jpg"
extern int32_t texFoxMark;         // "mk_fuchs.jpg"
extern int32_t texKarlchenMark;    // "mk_karl.jpg"
extern int32_t texToutMark;        // "mk_tout.jpg"
extern int32_t texSuitIcon0;       // "mk_licht.jpg"
extern LArray<int32_t, 1, 4> texJassModes;  // "jm_1.jpg" .. "jm_4.jpg"
// Schafkopf's and Doppelkopf's name plates: plain, wants to play, Re, Kontra, Sie, Wenz, Geier,
// Bettel ("pl_1.jpg" ..), and Doppelkopf's solos 5..8 without a suit ("pl_s5.jpg" ..).
extern LArray<int32_t, 1, 8> texNamePlates;
extern LArray<int32_t, 5, 8> texSoloPlates;
extern LArray<int32_t, 1, 3> texCreditsLogos;  // "logo1.jpg", "logo2.jpg", "logo3.bmp"
extern int32_t texStartBackground;             // "back.bmp"
extern int32_t texTablePreview;                // "hl_tische.bmp"
extern int32_t texRoomPreview;                 // "hl_raeume.bmp"
extern int32_t texCardBackPreview;             // "hl_karten.bmp"

// Loads the pictures above through the engine's texture cache, in the build's order; the
// game-specific slots become none first. Without a GL context the numbers stay as they are.
void loadDialogTextures();
// Every number above back to 0.
void clearDialogTextures();
