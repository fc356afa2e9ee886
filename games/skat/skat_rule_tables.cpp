// Reading, caching and evaluating the Skat computer player's rule tables.
//
// [SECTION] evaluation
// [SECTION] parsing
// [SECTION] the cache
#include "games/skat/skat_rule_tables.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "games/skat/skat_card_set.h"
#include "games/skat/skat_services.h"
#include "platform/paths.h"

LArray<TSkatRuleTable, 1, skatRuleSlotCount> skatRuleTables{};

// [SECTION] evaluation

namespace {

int keptRules(const TSkatRuleTable& table) {
  return table.ruleCount < 0 ? 0 : table.ruleCount > skatRuleCapacity ? skatRuleCapacity : table.ruleCount;
}

// The rule's card: suit 0 reads as clubs (only its rank is looked at), suit 5 as the trump suit.
TCard ruleCard(const TSkatRuleTable& table, int i, int32_t trumpSuit, int& suit) {
  suit = table.ruleSuit[i];
  if (trumpSuit != 0 && suit == skatRuleTrumpSuit) suit = trumpSuit;
  return makeCard(table.ruleRank[i], suit == skatRuleAnySuit ? suitClubs : suit);
}

}  // namespace

namespace {

// A table's rules for one trump suit as a set reads them: the sum of each suit's card rules
// by that suit's eight bits, and the sum of the any-suit rules by the eight bits of the ranks
// held. The rating reads the same few tables for every deal, so the sums are kept with a copy
// of the rules they were made from; a table written since (a test, a new start) no longer
// matches its copy and is summed again.
struct RuleSums {
  const TSkatRuleTable* table = nullptr;
  TSkatRuleTable rules{};
  int32_t trumpSuit = 0;
  int32_t bySuitBits[4][256] = {};
  int32_t byRankBits[256] = {};
};

// The rules and their count lie in one run of bytes ahead of the loaded mark: one comparison.
constexpr size_t ruleBytes = offsetof(TSkatRuleTable, loaded);
static_assert(offsetof(TSkatRuleTable, ruleCount) + sizeof(int32_t) == ruleBytes);
static_assert(offsetof(TSkatRuleTable, ruleValue) + skatRuleCapacity == offsetof(TSkatRuleTable, ruleCount));

bool sameRules(const TSkatRuleTable& a, const TSkatRuleTable& b) { return std::memcmp(&a, &b, ruleBytes) == 0; }

// Each eight-bit sum from the one without its lowest bit.
void sumBits(int32_t (&sums)[256], const int32_t (&byBit)[8]) {
  sums[0] = 0;
  for (int bits = 1; bits < 256; bits++) sums[bits] = sums[bits & (bits - 1)] + byBit[std::countr_zero(unsigned(bits))];
}

void makeSums(RuleSums& sums, const TSkatRuleTable& table, int32_t trumpSuit) {
  sums = RuleSums{};
  sums.table = &table;
  sums.rules = table;
  sums.trumpSuit = trumpSuit;
  int32_t byCard[4][8] = {};
  int32_t byRank[8] = {};
  int n = keptRules(table);
  for (int i = 1; i <= n; i++) {
    int suit = 0;
    TCard card = ruleCard(table, i, trumpSuit, suit);
    if (!skatIsDeckCard(card)) continue;
    if (suit != skatRuleAnySuit) byCard[card.f - 1][card.t - 1] += table.ruleValue[i];
    else byRank[card.t - 1] += table.ruleValue[i];
  }
  for (int s = 0; s < 4; s++) sumBits(sums.bySuitBits[s], byCard[s]);
  sumBits(sums.byRankBits, byRank);
}

const RuleSums& sumsOf(const TSkatRuleTable& table, int32_t trumpSuit) {
  static RuleSums kept[8];
  static int next = 0;
  for (RuleSums& k : kept)
    if (k.table == &table && k.trumpSuit == trumpSuit && sameRules(k.rules, table)) return k;
  RuleSums& k = kept[next];
  next = (next + 1) % 8;
  makeSums(k, table, trumpSuit);
  return k;
}

int32_t valueOf(const RuleSums& sums, TSkatCardSet set) {
  const unsigned heldRanks = (set | set >> 8 | set >> 16 | set >> 24) & 0xFFu;
  return sums.bySuitBits[0][set & 0xFFu] + sums.bySuitBits[1][(set >> 8) & 0xFFu] +
         sums.bySuitBits[2][(set >> 16) & 0xFFu] + sums.bySuitBits[3][set >> 24] + sums.byRankBits[heldRanks];
}

}  // namespace

int32_t skatRuleTableSetValue(const TSkatRuleTable& table, TSkatCardSet set, int32_t trumpSuit) {
  return valueOf(sumsOf(table, trumpSuit), set);
}

void skatRuleTableSuitValues(const TSkatRuleTable& table, TSkatCardSet set, int32_t (&values)[5]) {
  // The trump rules (suit 5) read as clubs add clubs' sums to the sums without them: that
  // difference, taken on each suit's eight bits, is the trump rules' part for that suit.
  const RuleSums& plain = sumsOf(table, 0);
  const RuleSums& clubs = sumsOf(table, suitClubs);
  const int32_t base = valueOf(plain, set);
  values[0] = 0;
  for (int t = suitClubs; t <= suitDiamonds; t++) {
    const unsigned bits = (set >> ((t - 1) * 8)) & 0xFFu;
    values[t] = base + clubs.bySuitBits[0][bits] - plain.bySuitBits[0][bits];
  }
}

int32_t skatRuleTableValue(const TSkatRuleTable& table, const THand& hand, int32_t trumpSuit) {
  // The hand rating asks this for every deal: a hand of deck cards is looked up as a set.
  if (TSkatCardSet set = 0; skatCardSetOf(hand, set)) return skatRuleTableSetValue(table, set, trumpSuit);
  int32_t sum = 0;
  int n = keptRules(table);
  for (int i = 1; i <= n; i++) {
    int suit = 0;
    TCard card = ruleCard(table, i, trumpSuit, suit);
    bool match = suit != skatRuleAnySuit ? hasCard(hand, card) : hasRank(hand, table.ruleRank[i]);
    if (match) sum += table.ruleValue[i];
  }
  return sum;
}

// [SECTION] parsing

namespace {

constexpr std::string_view dataMarker = "|data|";

// A decimal integer with an optional sign and nothing else.
std::optional<int32_t> parseField(std::string_view s) {
  if (s.empty()) return std::nullopt;
  bool negative = false;
  size_t p = 0;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    p = 1;
  }
  if (p == s.size()) return std::nullopt;
  int64_t v = 0;
  for (; p < s.size(); p++) {
    if (s[p] < '0' || s[p] > '9') return std::nullopt;
    v = v * 10 + (s[p] - '0');
    if (v > 100000) return std::nullopt;  // far outside every field's range
  }
  return static_cast<int32_t>(negative ? -v : v);
}

bool inByteRange(int32_t v) { return v >= -128 && v <= 127; }

// The text from pos up to the next stop character; pos moves past the stop. nullopt when
// the text ends first.
std::optional<std::string_view> takeUntil(std::string_view text, size_t& pos, char stop) {
  size_t end = text.find(stop, pos);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view field = text.substr(pos, end - pos);
  pos = end + 1;
  return field;
}

// One rule after its opening "#": on "(" rank "," suit ")" value "#". A dropped rule (on ≠ 1)
// is skipped through its own closing "#", so the next rule is read as written.
bool parseRule(std::string_view text, size_t& pos, TSkatRuleTable& table, std::string& error) {
  auto on = takeUntil(text, pos, '(');
  auto inner = on ? takeUntil(text, pos, ')') : std::nullopt;
  auto value = inner ? takeUntil(text, pos, '#') : std::nullopt;
  if (!value) {
    error = "Regel ohne Abschluss";
    return false;
  }
  auto onValue = parseField(*on);
  if (!onValue) {
    error = "Schalter keine Zahl: " + std::string(*on);
    return false;
  }
  if (*onValue != 1) return true;
  size_t comma = inner->find(',');
  auto rank = comma == std::string_view::npos ? std::nullopt : parseField(inner->substr(0, comma));
  auto suit = comma == std::string_view::npos ? std::nullopt : parseField(inner->substr(comma + 1));
  auto points = parseField(*value);
  if (!rank || !suit || !points || !inByteRange(*rank) || !inByteRange(*suit) || !inByteRange(*points)) {
    error = "fehlerhafte Regel: (" + std::string(*inner) + ")" + std::string(*value);
    return false;
  }
  if (table.ruleCount >= skatRuleCapacity) {
    error = "mehr als 20 Regeln";
    return false;
  }
  int i = ++table.ruleCount;
  table.ruleRank[i] = static_cast<int8_t>(*rank);
  table.ruleSuit[i] = static_cast<int8_t>(*suit);
  table.ruleValue[i] = static_cast<int8_t>(*points);
  return true;
}

}  // namespace

bool skatParseRuleTable(std::string_view text, TSkatRuleTable& table, std::string& error) {
  size_t start = text.find(dataMarker);
  if (start == std::string_view::npos) {
    error = "kein |data| gefunden";
    return false;
  }
  TSkatRuleTable parsed{};
  size_t pos = start + dataMarker.size();
  while (true) {
    size_t hash = text.find('#', pos);
    if (hash == std::string_view::npos || hash + 1 >= text.size()) break;
    pos = hash + 1;
    if (!parseRule(text, pos, parsed, error)) return false;
  }
  parsed.loaded = 1;
  table = parsed;
  return true;
}

// [SECTION] the cache

namespace {

std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The slot's table from its file, or the built-in one with a line in the error log.
TSkatRuleTable loadRuleTable(const std::string& name) {
  std::string systemPath = "\\data\\oldsk\\" + name;
  std::optional<std::string> text = readWholeFile(programPath(systemPath));
  TSkatRuleTable table{};
  std::string error = "Datei fehlt oder ist nicht lesbar";
  if (text && skatParseRuleTable(*text, table, error)) return table;
  skatLogError("Fehler in " + systemPath + ": " + error + ", die eingebauten Regeln gelten.");
  table = skatBuiltInRuleTable(name);
  table.loaded = 1;
  return table;
}

}  // namespace

namespace {

const TSkatRuleTable* slotTable(const std::string& name, int32_t slot) {
  if (!skatRuleTables.inRange(slot)) return nullptr;
  TSkatRuleTable& table = skatRuleTables[slot];
  if (!table.loaded) table = loadRuleTable(name);
  return &table;
}

}  // namespace

int32_t skatReadRuleTable(const std::string& name, const THand& hand, int32_t trumpSuit, int32_t slot) {
  const TSkatRuleTable* table = slotTable(name, slot);
  return table ? skatRuleTableValue(*table, hand, trumpSuit) : 0;
}

int32_t skatReadRuleTableSet(const std::string& name, TSkatCardSet set, int32_t trumpSuit, int32_t slot) {
  const TSkatRuleTable* table = slotTable(name, slot);
  return table ? skatRuleTableSetValue(*table, set, trumpSuit) : 0;
}

void skatReadRuleTableSuitValues(const std::string& name, TSkatCardSet set, int32_t slot, int32_t (&values)[5]) {
  const TSkatRuleTable* table = slotTable(name, slot);
  if (table) skatRuleTableSuitValues(*table, set, values);
  else std::fill(values, values + 5, 0);
}

void skatResetRuleTables() { skatRuleTables = {}; }

TSkatRuleTable skatBuiltInRuleTable(std::string_view name) {
  TSkatRuleTable table{};
  std::string error;
  skatParseRuleTable(skatBuiltInRuleText(name), table, error);
  return table;
}
