// Every game's table of calls registered, in the program's order.
#include "shell/game_registrations.h"

#include "games/casino/blackjack_registration.h"
#include "games/casino/poker_registration.h"
#include "games/family/gofish_registration.h"
#include "games/family/hearts_registration.h"
#include "games/family/jass_registration.h"
#include "games/family/maumau_registration.h"
#include "games/family/oldmaid_registration.h"
#include "games/family/schnapsen_registration.h"
#include "games/family/schwimmen_registration.h"
#include "games/family/war_registration.h"
#include "games/rummy/canasta_registration.h"
#include "games/rummy/romme_registration.h"
#include "games/skat/doppelkopf_registration.h"
#include "games/skat/schafkopf_registration.h"
#include "games/skat/skat_registration.h"

// Calls the registration function of one game after another, with no condition and no result to
// check. The sequence itself matters, since it sets where each game's area falls in the saved
// image: swapping two calls moves their areas. The includes are sorted by folder and the option
// names differently again, so neither is a guide to this order.
void registerEveryGame() {
  registerSkatGame();
  registerHeartsGame();
  registerDoppelkopfGame();
  registerSchafkopfGame();
  registerMaumauGame();
  registerCanastaGame();
  registerRommeGame();
  registerWarGame();
  registerPokerGame();
  registerBlackjackGame();
  registerSchnapsenGame();
  registerOldMaidGame();
  registerGoFishGame();
  registerJassGame();
  registerSchwimmenGame();
}
