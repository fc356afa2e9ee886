// Each game's list after a few results, recorded in the game state as the end of each game
// records it: the game's seats named, rows with values and descriptions of the kind the game
// writes, the totals, and what its own score sheet or ranking reads (Schnapsen's Bummerl and
// a Bummerl won between two rows, Jass's teams, the chip games' money and the seats gone out).
// The game's calls are registered; cg.showStandings() then fills the game list.
#pragma once

#include <string>
#include <vector>

#include "core/cg.h"
#include "core/chip_games.h"
#include "core/game_callbacks.h"
#include "core/game_list.h"
#include "core/program_state.h"
#include "games/casino/blackjack_state.h"
#include "games/casino/blackjack_step.h"
#include "games/casino/poker_state.h"
#include "games/family/jass_rules.h"
#include "games/family/jass_state.h"
#include "games/family/schnapsen_rules.h"
#include "games/rummy/romme_state.h"
#include "games/skat/skat_state.h"
#include "shell/game_registrations.h"
#include "table/chips.h"

namespace every_game_list {

struct TListCase {
  const char* name;
  TGameId game;
  int seats;
  bool gin = false;  // Rommé as Gin Rummy, its list over with its bonus rows
};

// Every game at the most seats it plays, Gin Rummy besides Rommé; Sechsundsechzig and "17 und
// 4" share Schnapsen's and Blackjack's lists.
inline const TListCase kCases[] = {
    {"Mau-Mau", gidMauMau, 6},     {"Skat", gidSkat, 3},          {"Schwimmen", gidSchwimmen, 6},
    {"Rommé", gidRomme, 6},        {"Gin Rummy", gidRomme, 2, true}, {"Canasta", gidCanasta, 4},
    {"Doppelkopf", gidDoppelkopf, 4}, {"Schafkopf", gidSchafkopf, 4}, {"Schnapsen", gidSchnapsen, 2},
    {"Poker", gidPoker, 6},        {"Blackjack", gidBlackjack, 6}, {"Jass", gidJass, 4},
    {"Hearts", gidHearts, 4},      {"War", gidWar, 2},            {"Go Fish", gidGoFish, 6},
    {"Old Maid", gidOldMaid, 6},
};

inline const char* const kNames[] = {"", "Maximilian", "Friedrich", "Katharina", "Viktoria", "Konrad", "Christina"};

inline void name(int seats) {
  playerCount = seats;
  cg.seatCount = seats;
  for (int i = 1; i <= 6; i++) cg.seatNames[i] = kNames[i];
}

// A row of the list: each seat's value and the description, the totals summed.
inline void addRow(const std::vector<int32_t>& values, const std::string& text) {
  const int32_t n = ++cg.gs.gamesPlayed;
  for (size_t s = 1; s <= values.size(); s++) {
    setGameListCell(std::to_string(values[s - 1]), n, int32_t(s));
    cg.gs.listTotals[int32_t(s)] += values[s - 1];
  }
  setGameListCell(text, n, 0);
}

// Each seat's standing as most games count it: its lead over every other seat.
inline void standings() {
  for (int i = 1; i <= playerCount; i++) {
    cg.gs.matchScore[i] = 0;
    for (int j = 1; j <= playerCount; j++) cg.gs.matchScore[i] += cg.gs.listTotals[i] - cg.gs.listTotals[j];
  }
}

// Three games of a game with the standard tables.
inline void standardList(int seats) {
  const char* const texts[] = {"Friedrich gewinnt das Spiel", "Maximilian gewinnt mit 120 Punkten, Katharina verliert doppelt",
                               "Unentschieden"};
  for (int g = 0; g < 3; g++) {
    std::vector<int32_t> values;
    for (int s = 1; s <= seats; s++) values.push_back(((g * 7 + s * 13) % 41 - 20) * 6);
    addRow(values, texts[g]);
  }
  standings();
}

// Schnapsen at 7 points a Bummerl: Friedrich wins the first Bummerl in the fourth game, the
// fifth starts the next. Each row holds the points each seat has left.
inline void schnapsenList() {
  TSchnapsenState& a = schnapsenArea();
  a.pointsPerBummerl = 7;
  a.bummerlLimit = 3;
  a.bummerlWon[1] = 0, a.bummerlWon[2] = 1;
  struct Game {
    int32_t left1, left2, winner, points;
  };
  const Game games[] = {{7, 4, 2, 3}, {5, 4, 1, 2}, {5, 1, 2, 3}, {5, 0, 2, 1}, {4, 7, 1, 1}};
  for (const Game& g : games) {
    std::string text = cg.seatName(g.winner) + " erhält " + std::to_string(g.points) + (g.points == 1 ? " Punkt" : " Punkte");
    text += g.left2 == 0 ? " und erhält ein Bummerl." : ".";
    const int32_t n = ++cg.gs.gamesPlayed;
    setGameListCell(std::to_string(g.left1), n, 1);
    setGameListCell(std::to_string(g.left2), n, 2);
    setGameListCell(text, n, 0);
    cg.gs.listTotals[1] = g.left1, cg.gs.listTotals[2] = g.left2;
  }
}

// Three deals of Jass: each team's points booked into both of its seats, the mode played.
inline void jassList() {
  jassArea().pointsLimit = 1000;
  jassArea().roundLimit = 99999;
  const int32_t points[3][2] = {{128, 29}, {41, 116}, {257, 0}};
  for (int g = 0; g < 3; g++) {
    const int32_t t1 = points[g][0], t2 = points[g][1];
    addRow({t1, t2, t1, t2}, jassModeName(g + 1) + " gespielt");
  }
  cg.gs.matchScore = cg.gs.listTotals;
}

// A chip game's seats: money in chips from the bank (stack 7), the last two seats gone out.
inline void chipSeats(int seats, int32_t houseSeat) {
  const int32_t money[] = {0, 1250, 860, 2400, 455, 0, 0};
  for (int s = 1; s <= 16; s++) resetChipStack(s, true);
  for (int s = 1; s <= seats; s++) {
    TChipSeat& p = pokerArea().seats[s];
    const bool out = s > seats - 2 && s != houseSeat;
    p.state = out ? 0 : 1;
    p.place = out ? seats - (s - (seats - 2)) + 1 : 0;
    p.outAfterHands = out ? 3 + s : 0;
    if (!out && s != houseSeat) chipTransferNow(7, s, money[s]);
  }
}

inline void pokerList(int seats) {
  pokerArea().blind = 40;
  pokerArea().blindEvery = 5;
  chipSeats(seats, 0);
  for (int g = 0; g < 10; g++) addRow(std::vector<int32_t>(size_t(seats), 0), "");
}

inline void blackjackList(int seats) {
  TBlackjackState& a = blackjackArea();
  a.dealerSeat = seats / 2 + 1;
  a.minBet = 10;
  a.roundLimit = 10;
  chipSeats(seats, a.dealerSeat);
  for (int s = 1; s <= 6; s++) a.seats[s] = pokerArea().seats[s];
  blackjackSyncChipGames();
  for (int g = 0; g < 3; g++) addRow(std::vector<int32_t>(size_t(seats), 0), "");
}

// The list of the case recorded, its game current; the game list not yet filled.
inline void record(const TListCase& c) {
  registerEveryGame();
  cg.gs = TGameState{};
  cg.gameId = c.game;
  name(c.seats);
  rommeArea().ginRummy = c.gin ? 1 : 0;
  skatArea->options.listLength = 3;
  switch (c.game) {
    case gidSchnapsen: schnapsenList(); break;
    case gidJass: jassList(); break;
    case gidPoker: pokerList(c.seats); break;
    case gidBlackjack: blackjackList(c.seats); break;
    default: standardList(c.seats); cg.gs.listOver = c.gin ? 1 : 0;
  }
}

// Every game's calls taken back, as before the first record.
inline void forget() {
  rommeArea().ginRummy = 0;
  for (int g = 0; g <= 18; g++) registerGameCallbacks(TGameId(g), nullptr);
}

}  // namespace every_game_list
