// Highscores: three tables of twenty slots per game id, of which slots 1..10 are ranked,
// kept in the game state object and stored as "\data\settings\hs.dat" (127,680 bytes, no
// header). Entry (game g, table t, slot s) starts at byte 6,720 g + 2,240 (t - 1) + 112 (s - 1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_id.h"
#include "platform/records.h"

// 112 bytes in the file: place at 0, points at 4, name at 8, empty at 109; the rest padding.
struct THighscoreEntry {
  uint8_t place;            // the slot's rank 1..20
  int32_t points;           // the value the table is ordered by
  ShortString<100> name;
  uint8_t empty;            // 1 placeholder slot ("f_highscore_leer", 0 points), 0 real or default
};

constexpr int highscoreTables = 3;
constexpr int highscoreSlots = 20;
constexpr int highscoreRanked = 10;
using THighscoreTable = LArray<THighscoreEntry, 1, highscoreSlots>;
using THighscores = LArray<LArray<THighscoreTable, 1, highscoreTables>, 0, gidNone>;

constexpr int highscoreEntrySize = 112;
constexpr int highscoreTableSize = highscoreEntrySize * highscoreSlots;    // 2,240
constexpr int highscoreGameSize = highscoreTableSize * highscoreTables;    // 6,720
constexpr int highscoreFileSize = highscoreGameSize * (gidNone + 1);       // 127,680
constexpr const char* highscoreFile = "\\data\\settings\\hs.dat";

// The file image, field by field.
std::vector<uint8_t> highscoreImage(const THighscores& hs);
// What reading an image found wrong.
struct THighscoreDamage {
  int entriesDropped = 0;   // damaged slots (a place outside 1..20, a name length above 100,
                            // an empty flag other than 0 or 1, or past the image's end)
  int tablesDefaulted = 0;  // tables without one sound ranked entry, refilled with the defaults
  size_t bytes = 0;         // the image's size; bytes past 127,680 are not read
  bool any() const;
  // The errors.txt line.
  std::string text() const;
};
// Reads an image table by table: whatever reads soundly is kept; in a table with a sound
// ranked entry a damaged ranked entry is dropped (the entries below it move up, a placeholder
// fills rank 10) and a damaged placeholder slot made a placeholder again; a table without one
// takes the defaults. One damaged slot never costs the other tables.
THighscoreDamage highscoreFromImage(const std::vector<uint8_t>& image, THighscores& hs);

// Default points of rank 1..10 of a table (used by the reset).
int32_t defaultHighscorePoints(int game, int table, int rank);
// Refills one table with the defaults: ten named entries and ten placeholders.
void resetHighscoreTable(THighscores& hs, int game, int table);
void resetAllHighscores(THighscores& hs);

// Inserts a result into slots 1..10 of a table: the first slot whose points the value
// reaches (equal ranks above); with lowerIsBetter (Hearts) the first slot that is empty or
// whose points are not below the value. Entered only when the value is above 0 (Hearts: not
// below 0). Returns the slot, 0 when nothing was entered.
int insertHighscore(THighscores& hs, int game, int table, int32_t value, std::string_view name,
                    bool lowerIsBetter);
