// The "--game NAME" option of the command line.
#include "shell/game_option.h"

#include <iterator>

// Takes the game choice out of the command line, using one table that maps each accepted spelling
// to a game id and a poker variant. takeGameOption scans the parameters, looks the name up and
// sets the caller's game and this global only once the whole scan has succeeded. Error texts list
// their names from the same table, so a new row is accepted and listed at once.
int32_t featuredPokerVariant = 0;

namespace {

constexpr const char* kOption = "--game";

struct TGameOptionName {
  const char* name;
  TGameId game;
  int32_t pokerVariant = 0;  // poker's variant: 0 the options dialog's, 1 No Limit, 2 Pot Limit, 3 Split Limit
};
constexpr TGameOptionName kGameOptionNames[] = {
    {"skat", gidSkat},         {"doppelkopf", gidDoppelkopf},
    {"schafkopf", gidSchafkopf}, {"canasta", gidCanasta},
    {"romme", gidRomme},       {"gin", gidGinRummy},
    {"poker", gidPoker},       {"nolimit", gidPoker, 1},
    {"potlimit", gidPoker, 2}, {"splitlimit", gidPoker, 3},
    {"blackjack", gidBlackjack},
    {"17und4", gidSiebzehnUndVier}, {"hearts", gidHearts},
    {"jass", gidJass},         {"schnapsen", gidSchnapsen},
    {"66", gidSechsundsechzig}, {"maumau", gidMauMau},
    {"schwimmen", gidSchwimmen}, {"war", gidWar},
    {"gofish", gidGoFish},     {"oldmaid", gidOldMaid},
    {"all", gidNone},
};

std::string withNames(const std::string& reason) { return reason + "; accepted names: " + acceptedGameNames(); }

}  // namespace

std::string acceptedGameNames() {
  std::string names;
  for (const TGameOptionName& n : kGameOptionNames) names += (names.empty() ? "" : ", ") + std::string(n.name);
  return names;
}

bool gameOfOptionName(const std::string& name, TGameId& game) {
  int32_t variant = 0;
  return gameOfOptionName(name, game, variant);
}

// The match is exact and case-sensitive, so "Skat" is not found; on a miss both outputs keep their
// values.
bool gameOfOptionName(const std::string& name, TGameId& game, int32_t& pokerVariant) {
  for (const TGameOptionName& n : kGameOptionNames)
    if (name == n.name) {
      game = n.game;
      pokerVariant = n.pokerVariant;
      return true;
    }
  return false;
}

bool takeGameOption(std::vector<std::string>& params, TGameId& game, std::string& error) {
  TGameId chosen = gidSkat;
  int32_t variant = 0;
  bool seen = false;
  // No increment here: after an erase, i already stands on the parameter that followed the pair.
  for (size_t i = 0; i < params.size();) {
    if (params[i] != kOption) {
      i++;
      continue;
    }
    if (i + 1 >= params.size()) {
      error = withNames(std::string(kOption) + " needs a game name");
      return false;
    }
    const std::string name = params[i + 1];
    // Tested before the lookup, so a repeat fails even with the same name.
    if (seen) {
      error = withNames(std::string(kOption) + " given twice (second value \"" + name + "\")");
      return false;
    }
    if (!gameOfOptionName(name, chosen, variant)) {
      error = withNames(std::string(kOption) + ": unknown game \"" + name + "\"");
      return false;
    }
    seen = true;
    params.erase(params.begin() + std::ptrdiff_t(i), params.begin() + std::ptrdiff_t(i + 2));
  }
  // Reached only without an error: {"--game", "potlimit", "-x"} leaves {"-x"}, gidPoker and
  // variant 2. A failure at a second option leaves params already shortened by the first pair.
  game = chosen;
  featuredPokerVariant = variant;
  return true;
}
