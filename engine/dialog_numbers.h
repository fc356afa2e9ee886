// The numbers of the main window's dialogs, and the elements of the table overlay "#ipanel",
// the game list and the message dialog that the layers below the shell fill and read. The
// shell's dialog build sets them; each is 0 until the build made its dialog, and code leaves a
// dialog alone while its number is 0.
//
// [SECTION] table overlay "#ipanel"
// [SECTION] game list "Spielliste"
// [SECTION] dialogs in build order
#pragma once

#include <cstdint>

#include "platform/records.h"

// [SECTION] table overlay "#ipanel"
constexpr int tableSeatSlots = 11;
extern int32_t dlgIPanel;
extern LArray<int32_t, 1, 2> elRoundIcons;                  // 9, 10
extern LArray<int32_t, 1, 5> elSuitIcons;                   // 11..15
extern LArray<int32_t, 1, 3> elContractIcons;               // 16..18
extern LArray<int32_t, 1, tableSeatSlots> elSpeechBubble;   // 19, 22, ... 49
extern LArray<int32_t, 1, tableSeatSlots> elBubbleFrame;    // 20, 23, ... 50
extern LArray<int32_t, 1, tableSeatSlots> elTurnMarker;     // 21, 24, ... 51
extern LArray<int32_t, 0, 54> elActionButtons;  // 52..106: [1..48] hand cards, [49] stock, [51..54] centre
extern int32_t elTableHotspot;                  // 107
extern LArray<int32_t, 1, 6> elSeatMarkers;     // 108..113
extern int32_t elTableInfoText;                 // 114

// [SECTION] game list "Spielliste"
extern int32_t dlgGameList;
constexpr int32_t elGameListContinue = 2;  // the continue button
extern int32_t elGameList1;                // the rows
extern int32_t elGameList2;                // totals and money
extern int32_t elGameListCaption;          // the summary line

// [SECTION] dialogs in build order
// Engine number = build number + the engine's own dialogs.
extern int32_t dlgFirstOptions;    //  1 "Optionen", built first and never used afterwards
extern int32_t dlgFpsPanel;        //  2 "#fpspanel"
                                   //  3 dlgIPanel, above
extern int32_t dlgHelpPanel;       //  4 "#helppanel"
extern int32_t dlgMainMenu;        //  5 "Game Menü"
extern int32_t dlgHighscore;       //  6 "Highscore"
extern int32_t dlgHelp;            //  7 "Hilfe"
extern int32_t dlgSkatSortMenu;    //  8 "#farbsortiermenü_skat"
extern int32_t dlgKontra;          //  9 "Kontra"
extern int32_t dlgBockRamsch;      // 10 "Bock und Ramsch"
extern int32_t dlgMoney;           // 11 "Um Geld spielen"
                                   // 12, 13 options dialogs of Skat and Mau-Mau (dlgGameOptions)
extern int32_t dlgDisplay;         // 14 "Anzeige"
extern int32_t dlgOptions;         // 15 "Optionen"
extern int32_t dlgGameMenu;        // 16 "Spielmenü"
extern int32_t dlgStartScreen;     // 17 the start screen
extern int32_t dlgFarbPanel;       // 18 "#farbpanel"
extern int32_t dlgInGame;          // 19 "#ingamedialog", the decision panel
extern int32_t dlgTextPanel;       // 20 "#textpanel"
extern int32_t dlgButtonPanel;     // 21 "#buttonpanel"
extern int32_t dlgInfoPanel;       // 22 "#infopanel"
extern int32_t dlgSave;            // 23 "Speichern"
extern int32_t dlgLoad;            // 24 "Spiel laden"
                                   // 25 dlgGameList, above; 26..31 options dialogs
extern int32_t dlgNewGame;         // 32 "Neues Spiel"
extern int32_t dlgNetwork;         // 33 "Netzwerkspiel" (waiting room)
extern int32_t dlgNetworkChoice;   // 34 "Netzwerkspiel" (choice)
extern int32_t dlgNetworkJoin;     // 35 "Netzwerkspiel teilnehmen"
extern int32_t dlgChatPanel;       // 36 "#chatpanel"
                                   // 37 dlgMessage (shell_globals.h)
extern int32_t dlgNetworkGames;    // 38 "Spiele im Netzwerk"
extern int32_t dlgLobbyProgress;   // 39 the lobby progress window
extern int32_t dlgInternet;        // 40 "Internetspiel"
extern int32_t dlgNetworkCreate;   // 41 "Netzwerkspiel einleiten"
extern int32_t dlgCredits;         // 42 the credits
extern int32_t dlgPokerPanel;      // 43 "#pokerpanel"
extern int32_t dlgRommeSortMenu;   // 44 "#sortiermenü_romme"
extern int32_t dlgClusterPanel;    // 45 "#clusterpanel"
                                   // 46..55 options dialogs
extern int32_t dlgExtras;          // 56 "Extras"
extern int32_t dlgTutorialPanel;   // 57 "#TutorialPanel"
extern int32_t dlgTutorial;        // 58 the tutorial dialog
// The engine's own first panel, filled by the build as the menu bar.
extern int32_t dlgMenuBar;
constexpr int32_t elMenuButton = 1;
// The message dialog's "Weiter" (element 3).
extern int32_t elMessageContinue;
