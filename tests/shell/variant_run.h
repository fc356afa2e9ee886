// A variant loaded as the program runs it: as the game it runs as (Gin Rummy as Rommé), with
// the variant's key and code in that game's row and its flag set, so that its files are found
// and read by the game that plays it. Undone when the guard goes.
#pragma once

#include <string>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_names.h"

class TVariantRun {
 public:
  explicit TVariantRun(TGameId game) : runs(game == gidGinRummy ? TGameId(gidRomme) : game) {
    if (runs == game) return;
    key = gameKeys[runs];
    code = gameCodes[runs];
    gameKeys[runs] = gameKeys[game];
    gameCodes[runs] = gameCodes[game];
    if (gameAreas.setVariantFlag) gameAreas.setVariantFlag(game, true);
  }
  ~TVariantRun() {
    if (key.empty()) return;
    gameKeys[runs] = key;
    gameCodes[runs] = code;
    if (gameAreas.setVariantFlag) gameAreas.setVariantFlag(gidGinRummy, false);
  }
  TVariantRun(const TVariantRun&) = delete;
  TVariantRun& operator=(const TVariantRun&) = delete;

  const TGameId runs;  // the game id to play and load under

 private:
  std::string key, code;
};
