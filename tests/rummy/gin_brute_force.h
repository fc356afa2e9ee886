// The tests' own Gin Rummy melds and least deadwood, independent of the game's search: three or
// four of a rank, or three or more of a suit in a row with the Ace low; every split of a hand
// into melds and loose cards is tried. Cards are (rank code, suit) as the game stores them.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/cards.h"

namespace gin_brute {

using Card = std::pair<int, int>;  // rank code, suit

// Ace 1 .. King 13.
inline int naturalRank(int rank) {
  static const std::pair<int, int> ranks[] = {{rankAce, 1}, {rank2, 2},    {rank3, 3},     {rank4, 4},
                                              {rank5, 5},   {rank6, 6},    {rank7, 7},     {rank8, 8},
                                              {rank9, 9},   {rankTen, 10}, {rankJack, 11}, {rankQueen, 12},
                                              {rankKing, 13}};
  for (const auto& [code, natural] : ranks)
    if (code == rank) return natural;
  return 0;
}
inline int points(const Card& c) { return std::min(naturalRank(c.first), 10); }

inline bool isMeld(std::vector<Card> cards) {
  if (cards.size() < 3) return false;
  bool sameRank = true, sameSuit = true;
  for (const Card& c : cards) {
    sameRank = sameRank && c.first == cards[0].first;
    sameSuit = sameSuit && c.second == cards[0].second;
  }
  if (sameRank) return cards.size() <= 4;
  if (!sameSuit) return false;
  std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return naturalRank(a.first) < naturalRank(b.first); });
  for (size_t i = 1; i < cards.size(); i++)
    if (naturalRank(cards[i].first) != naturalRank(cards[i - 1].first) + 1) return false;
  return true;
}

// The least deadwood of the cards in a mask of positions, and the melds (masks) that leave it.
class BruteForce {
 public:
  explicit BruteForce(std::vector<Card> cards)
      : cards_(std::move(cards)), value_(size_t(1) << cards_.size(), -1), meld_(value_.size(), 0) {}
  int least(unsigned mask) {
    if (mask == 0) return 0;
    if (value_[mask] >= 0) return value_[mask];
    const int i = __builtin_ctz(mask);
    const unsigned others = mask & ~(1u << i);
    int best = points(cards_[size_t(i)]) + least(others);
    unsigned chosen = 0;
    unsigned kin[2] = {0, 0};  // the other cards of its rank, of its suit
    for (size_t j = 0; j < cards_.size(); j++)
      if (others & (1u << j)) {
        if (cards_[j].first == cards_[size_t(i)].first) kin[0] |= 1u << j;
        if (cards_[j].second == cards_[size_t(i)].second) kin[1] |= 1u << j;
      }
    for (unsigned group : kin)
      for (unsigned s = group; s != 0; s = (s - 1) & group) {
        std::vector<Card> meld{cards_[size_t(i)]};
        for (size_t j = 0; j < cards_.size(); j++)
          if (s & (1u << j)) meld.push_back(cards_[j]);
        if (isMeld(meld) && least(others & ~s) < best) {
          best = least(others & ~s);
          chosen = s | (1u << i);
        }
      }
    meld_[mask] = chosen;
    return value_[mask] = best;
  }
  std::vector<unsigned> melds(unsigned mask) {
    std::vector<unsigned> out;
    while (mask != 0) {
      least(mask);
      const unsigned m = meld_[mask];
      if (m != 0) out.push_back(m);
      mask &= m != 0 ? ~m : ~(1u << __builtin_ctz(mask));
    }
    return out;
  }

 private:
  std::vector<Card> cards_;
  std::vector<int> value_;
  std::vector<unsigned> meld_;
};

}  // namespace gin_brute
