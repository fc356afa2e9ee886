// Making a Schafkopf contract current: the trump order, each seat's Laufende, the user's
// hand re-sorted; and the small contract helpers the table and the bidding share.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_callbacks.h"
#include "games/skat/schafkopf_state.h"

// The contract becomes the applied one with highestBidder as declarer and soloist.
void schafkopfApplyContract(const TContractRecord& contract);
// The contract (decision 92) or suit (decision 91) the pointer rests on in the user's decision
// panel: the current contract takes it and the user's hand is sorted by its trumps.
void schafkopfPreviewContract(int32_t option, int32_t value);
// The declarer's marks beside its mark: the contract's suit (not in a Rufspiel) and Tout.
void schafkopfSeatMarkRow(int32_t seat, TSeatMarkRow& row);
// The seat holding the called Ace of the applied Rufspiel (the last one found), 0 none.
int32_t schafkopfCalledAceHolder();
// "Kontra" at level 1, "Re" at level 2, else empty.
std::string schafkopfKontraReText();
void schafkopfClearContract(TContractRecord& c);
void schafkopfGetContract(TContractRecord& out);
