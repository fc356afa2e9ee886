// The rating and the void tables in the hand copy's extras, written byte by byte.
#include "games/skat/skat_ai_state.h"

namespace {

// A cursor over the extras' data bytes; little-endian, as every stored record of the program.
struct ExtrasCursor {
  // Points at the extras' own data bytes and owns nothing. Neither cursor checks a bound: the
  // caller keeps pos within the block.
  uint8_t* bytes;
  int pos = 0;

  // The value turns unsigned first, so a negative one splits cleanly: -2 becomes 0xFFFE and is
  // stored as FE, FF.
  void put16(int16_t v) {
    uint16_t u = static_cast<uint16_t>(v);
    bytes[pos++] = static_cast<uint8_t>(u & 0xFF);
    bytes[pos++] = static_cast<uint8_t>(u >> 8);
  }
  void put8(uint8_t v) { bytes[pos++] = v; }
  void putCard(const TCard& c) {
    put8(static_cast<uint8_t>(c.t));
    put8(static_cast<uint8_t>(c.f));
    put16(c.hi);
  }
};

// The reading twin of ExtrasCursor: get16, get8 and getCard take the same number of bytes as their
// put counterparts, so equal call orders meet the same fields.
struct ExtrasReader {
  const uint8_t* bytes;
  int pos = 0;

  // Puts the low byte first and the high byte on top, then casts back to signed: FE, FF gives -2
  // again.
  int16_t get16() {
    uint16_t u = static_cast<uint16_t>(bytes[pos] | (bytes[pos + 1] << 8));
    pos += 2;
    return static_cast<int16_t>(u);
  }
  uint8_t get8() { return bytes[pos++]; }
  TCard getCard() {
    TCard c{};
    c.t = static_cast<int8_t>(get8());
    c.f = static_cast<int8_t>(get8());
    c.hi = get16();
    return c;
  }
};

// The image is 8 bytes for the first four values, 32 for the sixteen game values, 12 for six more
// values, 4 flags, two cards of 4 bytes and a 2-byte count: 66. A new field has to raise the
// constant too, or this check no longer covers it.
static_assert(skatSeatRatingImageSize <= static_cast<int>(sizeof(THandExtras::data)));

constexpr int shownOffset = skatShownVoidOffset;
constexpr int signalledOffset = skatSignalledVoidOffset;

bool voidSuitInRange(int suit) { return suit >= 1 && suit <= 6; }

}  // namespace

// Fields carry no tags in the bytes, so this sequence has to match skatWriteRating line by line. A
// field moved in only one of them shifts all that follow.
TSkatSeatRating skatReadRating(const THand& hand) {
  ExtrasReader in{hand.extras.data};
  TSkatSeatRating r{};
  r.bestGame = in.get16();
  r.handValue = in.get16();
  r.jackValue = in.get16();
  r.cardValue = in.get16();
  for (int16_t& v : r.gameValues) v = in.get16();
  r.strength = in.get16();
  r.cardPoints = in.get16();
  r.spitzenFactor = in.get16();
  r.maxGameValue = in.get16();
  r.bidLimit = in.get16();
  r.nullKind = in.get16();
  r.playHand = in.get8();
  r.announceSchneider = in.get8();
  r.announceSchwarz = in.get8();
  r.playOuvert = in.get8();
  r.nullRiskCard1 = in.getCard();
  r.nullRiskCard2 = in.getCard();
  r.nullRiskCount = in.get16();
  return r;
}

// Overwrites the whole rating image from byte 0. The void tables lie in the separate markers block
// and keep their marks.
void skatWriteRating(THand& hand, const TSkatSeatRating& r) {
  ExtrasCursor out{hand.extras.data};
  out.put16(r.bestGame);
  out.put16(r.handValue);
  out.put16(r.jackValue);
  out.put16(r.cardValue);
  for (int16_t v : r.gameValues) out.put16(v);
  out.put16(r.strength);
  out.put16(r.cardPoints);
  out.put16(r.spitzenFactor);
  out.put16(r.maxGameValue);
  out.put16(r.bidLimit);
  out.put16(r.nullKind);
  out.put8(r.playHand);
  out.put8(r.announceSchneider);
  out.put8(r.announceSchwarz);
  out.put8(r.playOuvert);
  out.putCard(r.nullRiskCard1);
  out.putCard(r.nullRiskCard2);
  out.put16(r.nullRiskCount);
}

// bestGame is the first field of the image, so the first two bytes are enough and the rest of the
// rating stays unread.
int32_t skatBestGame(const TSpieler& stack) { return ExtrasReader{stack.hand.extras.data}.get16(); }

// Replaces only those two bytes, narrowed to 16 bits. The other rating fields still describe the
// hand as it was rated. Moving bestGame within the image would break this pair of functions.
void skatSetBestGame(TSpieler& stack, int32_t type) {
  ExtrasCursor{stack.hand.extras.data}.put16(static_cast<int16_t>(type));
}

// The range test runs first and keeps the index inside the table; a suit outside 1..6 counts as
// not void.
bool skatSuitShownVoid(const THand& hand, int suit) {
  return voidSuitInRange(suit) && hand.extras.markers[shownOffset + suit - 1] != 0;
}

void skatSetSuitShownVoid(THand& hand, int suit, bool on) {
  if (voidSuitInRange(suit)) hand.extras.markers[shownOffset + suit - 1] = on ? 1 : 0;
}

bool skatSuitSignalledVoid(const THand& hand, int suit, int observer) {
  if (!voidSuitInRange(suit) || observer < 1 || observer > 3) return false;
  // One row of three observers per suit: suit 6 for observer 3 gives 6 + 15 + 2 = 23, the last
  // byte of the table.
  return hand.extras.markers[signalledOffset + (suit - 1) * 3 + observer - 1] != 0;
}

void skatSetSuitSignalledVoid(THand& hand, int suit, int observer, bool on) {
  if (!voidSuitInRange(suit) || observer < 1 || observer > 3) return;
  hand.extras.markers[signalledOffset + (suit - 1) * 3 + observer - 1] = on ? 1 : 0;
}

void skatClearSuitSignalledVoid(THand& hand, int suit) {
  if (!voidSuitInRange(suit)) return;
  // Suit 2 starts at 6 + 3 = 9, so bytes 9 to 11 are zeroed and the neighbouring suits keep
  // theirs.
  uint8_t* byObserver = hand.extras.markers + signalledOffset + (suit - 1) * 3;
  byObserver[0] = byObserver[1] = byObserver[2] = 0;
}

// Read for both other seats at every card the player chooses: the six markers of either kind
// are tested without a loop or a branch.
