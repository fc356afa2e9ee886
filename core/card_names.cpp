// Card names and small helpers shared by the games and the shell.
#include "core/card_names.h"

#include <utility>

#include "core/card_order.h"
#include "core/core_messages.h"
#include "core/game_callbacks.h"
#include "engine/env_param.h"
#include "platform/alert.h"
#include "platform/random.h"
#include "table/stack_order.h"
#include "table/stacks.h"

// Fills the rank and suit text tables and builds card names from them, mostly in the face style
// that envParam.cardStyle selects. fillCardNameTables has to run first, since the name functions
// only read the tables and find blanks until then. The remaining helpers fill and shuffle the shoe
// on stack 11, draw a random opponent from firstNameTable and reorder a poker hand for the low
// straight.
LArray<LArray<std::string, 0, 20>, 1, 5> rankNameTable;
LArray<LArray<std::string, 0, 30>, 1, 3> suitNameTable;
LArray<ShortString<10>, 0, 60> firstNameTable;
int32_t firstNameCount = 30;

namespace {

// Table reads within the tables' bounds; a style, rank or suit outside them reads as "".
std::string rankName(int style, int rank) {
  if (style < 1 || style > 5 || rank < 0 || rank > 20) return {};
  return rankNameTable[style][rank];
}

std::string suitName(int style, int suit) {
  if (style < 1 || style > 3 || suit < 0 || suit > 30) return {};
  return suitNameTable[style][suit];
}

// Yields a single byte, not a UTF-8 sequence: suit 2 is 153 with the French base and 157 with the
// German one.
std::string suitChar(int base, int suit) { return std::string(1, static_cast<char>(base + suit)); }

int fillShoe(int32_t deckCount, int ranks) {
  TSpieler& shoe = sp[11];
  int perDeck = ranks * 4;
  if (deckCount < 0) deckCount = 0;
  // Too many decks raise an alert and are cut to the whole decks that fit. With 166 slots, four
  // decks of 52 need 208, so three are laid, filling 156.
  if (deckCount * perDeck > slotCapacity) {
    showAlert("ACHTUNG! fillShoe: Fehler bei Bereichsüberprüfung");
    deckCount = slotCapacity / perDeck;
  }
  int slot = 0;
  for (int d = 1; d <= deckCount; d++)
    for (int r = 1; r <= ranks; r++)
      for (int s = 1; s <= 4; s++) {
        // Suits change fastest: slots 1 to 4 hold rank 1 in suits 1 to 4, slot 5 starts rank 2,
        // and a second deck of 52 starts at slot 53.
        slot++;
        shoe.slots[slot].card.t = static_cast<int8_t>(r);
        shoe.slots[slot].card.f = static_cast<int8_t>(s);
      }
  return slot;
}

}  // namespace

void fillCardNameTables() {
  for (auto& row : rankNameTable)
    for (std::string& n : row) n.clear();
  for (auto& row : suitNameTable)
    for (std::string& n : row) n.clear();
  // Keys of the three decks: French, German, English.
  const char* const decks[3] = {"franz", "de", "en"};
  const char* const suits[5] = {"", "kreuz", "pik", "herz", "karo"};
  for (int deck = 1; deck <= 3; deck++)
    for (int s = 1; s <= 4; s++)
      suitNameTable[deck][s] = coreLookupText(std::string("f_") + decks[deck - 1] + "_farbname_" + suits[s]);
  // Contract codes share row 1 with the French suit names. They stay clear of 1 to 4, so neither
  // overwrites the other.
  const std::pair<int, const char*> contracts[] = {{0, "Überreizt"},       {10, "Null"},
                                                   {11, "Grand"},          {12, "Ramsch"},
                                                   {14, "Kein Spiel"},     {15, "Obenabe"},
                                                   {16, "Undenufe"},       {17, "Slalom"},
                                                   {18, "Slalom Obenabe"}, {19, "Slalom Undenufe"}};
  for (const auto& [code, name] : contracts) suitNameTable[1][code] = name;

  // Ranks 1..14: the number cards by their value, the faces and the joker by their key.
  const char* const faces[15] = {"", "", "", "", "bube", "dame", "könig", "", "as", "", "", "", "", "", "joker"};
  const char* const words[15] = {"", "", "", "", "Jack", "Queen", "King", "", "Ace", "", "", "", "", "", "Joker"};
  // Rank numbers are not card values: 1 to 3 are 7 to 9, 7 is the ten, 8 the ace, and 9 to 13 are
  // 2 to 6. Ranks 1 to 8 therefore form the 32-card deck. For each rank 1 to 14 exactly one of
  // faces and numbers is filled, which the face test below relies on.
  const char* const numbers[15] = {"", "7", "8", "9", "", "", "", "10", "", "2", "3", "4", "5", "6", ""};
  for (int rank = 1; rank <= 14; rank++) {
    const bool face = *faces[rank] != 0;
    for (int deck = 1; deck <= 3; deck++)
      rankNameTable[deck][rank] =
          face ? coreLookupText(std::string("f_") + decks[deck - 1] + "_" + faces[rank]) : numbers[rank];
    // Number cards need a plural key too: rank 1 looks up "f_plural_7".
    rankNameTable[4][rank] = coreLookupText(std::string("f_plural_") + (face ? faces[rank] : numbers[rank]));
    rankNameTable[5][rank] = face ? words[rank] : numbers[rank];
  }
}

std::string deckRankName(int rank) { return rankName(envParam.cardStyle, rank); }

std::string cardName(const TCard& c) {
  int style = envParam.cardStyle;
  // Rank rows 4 and 5 have no matching suit row, so other styles give an empty name instead of
  // half of one.
  if (style < 1 || style > 3) return {};
  return suitName(style, c.f) + " " + rankName(style, c.t);
}

std::string cardSymbolText(const TCard& c) {
  int style = envParam.cardStyle;
  std::string name = rankName(style, c.t);
  // The ten keeps two characters, as one would leave only "1".
  std::string head = name.substr(0, c.t == rankTen ? 2 : 1);
  return suitChar(style == 2 ? germanSuitChar : frenchSuitChar, c.f) + " " + head;
}

// Puts the rank before the suit and always reads the French row, so the code does not change with
// the chosen face style. A ten shortens to "1".
std::string cardShortCode(const TCard& c) {
  return rankName(1, c.t).substr(0, 1) + suitChar(frenchSuitChar, c.f);
}

std::string cardShortCodeW(TShortCard c) { return cardShortCode(widenWord(c)); }

int fillShoe52(int32_t deckCount) { return fillShoe(deckCount, 13); }
int fillShoe32(int32_t deckCount) { return fillShoe(deckCount, 8); }
void shuffleShoe() { shuffleStack(sp[11]); }

void randomOpponent(TPlayerRecord& rec) {
  int a = randomBelow(firstNameCount);
  bool female = randomReal() < 0.5;
  // Moves the draw into the male half: 7 becomes 37. The 30 is fixed, so it must agree with the
  // table's layout if firstNameCount changes.
  if (!female) a += 30;
  rec.name = firstNameTable[a].view();
  rec.female = female ? 1 : 0;
  // Voices 1 to 3 are female, 4 to 6 male.
  rec.voice = static_cast<uint8_t>((female ? 1 : 4) + randomBelow(3));
}

void pokerWheelOrder(THand64& h) {
  if (!gameFactsOf(cg.gameId).aceLowInStraight) return;
  int n = handUsed(h);
  if (n == 0) return;
  // Only the ranks 2 to 5 are tested. Without an ace in front the loop below moves nothing, so A 5
  // 4 3 2 becomes 5 4 3 2 A while 6 5 4 3 2 stays as it is.
  bool wheel = hasRank64(h, rank2) && hasRank64(h, rank3) && hasRank64(h, rank4) &&
               hasRank64(h, rank5);
  if (!wheel) return;
  // Each leading ace moves behind the last card; n moves bring a list of aces back round.
  for (int moved = 0; moved < n && h.k[1].t == rankAce; moved++) {
    TCard ace = h.k[1];
    for (int i = 1; i < n; i++) h.k[i] = h.k[i + 1];
    h.k[n] = ace;
  }
}

bool isBetDecisionKind(int32_t kind) { return kind == 98 || kind == 106; }

void logNothing(const std::string&) {}
