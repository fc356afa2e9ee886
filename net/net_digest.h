// A summary of the current game as every machine of a network table sees it, in network
// seat numbers: two machines that played the same game to the same point give the same
// value. Taken at the end of each game for the checks that all machines agree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct THand;
struct TWordDigest;

// The seats' stacks as card sets, the other stacks in slot order, the seat to act, the list
// values; then the game's own fields (TNetGameCalls::addToDigest): Skat adds its game record,
// the cards won and played; Canasta its melds' sides, the went-out seat and the pile's state.
uint64_t netStateDigest();
// Sixteen hex digits.
std::string netDigestText(uint64_t digest);

// [SECTION] for a game's own fields
// Cards as their count and their codes (suit * 16 + rank), sorted first when they form a set.
void netDigestCards(TWordDigest& digest, std::vector<int> codes, bool asSet);
// The codes of a hand's cards in slot order.
std::vector<int> netHandCodes(const THand& hand);
// A local seat as a network seat; 0, and a seat outside the table, as 0.
int32_t netDigestSeat(int32_t local);
