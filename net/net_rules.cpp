// The table's rules string, its option texts, the lobby's option letters, and the rules
// applied to the game at the start of play.
// [SECTION] option texts
// [SECTION] rules string
// [SECTION] lobby letters and option rows
// [SECTION] rules to game options
#include "net/net_rules.h"

#include <algorithm>
#include <vector>

#include "core/cg.h"
#include "core/game_names.h"
#include "engine/engine_services.h"
#include "engine/texts.h"
#include "net/net_game_calls.h"
#include "net/net_screen_calls.h"
#include "net/net_transport.h"

// Turns the waiting room's choices and the seat table into one digit string and back.
// buildRulesString writes eight option digits, three digits for each seat and the table name, then
// parses its own result so that netTransport.rules agrees with it. A received string goes through
// applyRulesString, which checks it before touching seats, choices or rules and changes less once
// play has started. What an option digit means, and how high it may go, depends on cg.gameId, so
// the game must be set first. At the start of play applyTableRulesToGame hands the stored rules
// on.
TWaitingRoomChoices waitingRoom = [] {
  TWaitingRoomChoices w;
  for (int i = 1; i <= 8; i++) {
    w.seatKind[i] = 1;
    w.seatStrength[i] = 2;
  }
  return w;
}();

std::string lobbyOptionLetters;

// [SECTION] option texts

namespace {
// A value's place in the list plus one is its digit in the rules string, so reordering a list
// changes what machines tell each other.
struct TOptionTexts {
  const char* caption;
  std::vector<const char*> values;
};

const std::vector<const char*> kTimeLimits = {"Kein Zeitlimit",  "5 Sek. pro Zug",  "10 Sek. pro Zug", "15 Sek. pro Zug",
                                              "20 Sek. pro Zug", "30 Sek. pro Zug", "60 Sek. pro Zug"};
// Shared by Bock and Ramsch; withFirst puts the "Keine ..." text in front, so "Nach 60:60" is
// value 2 in both.
const std::vector<const char*> kRoundTriggers = {"Nach 60:60", "Nach verlor. Kontra", "Nach Grand Hand",
                                                 "Nach Spiel über 100"};

std::vector<const char*> withFirst(const char* first, const std::vector<const char*>& rest) {
  std::vector<const char*> v{first};
  v.insert(v.end(), rest.begin(), rest.end());
  return v;
}

// Option 1 has a single value here, so its digit must be 1 and its row is never visible.
const TOptionTexts kSkat[8] = {
    {"Spielerzahl", {"3 Spieler"}},
    {"Zeitbegrenzung", kTimeLimits},
    {"Anzahl Spiele", {"1 Spiel", "3 Spiele", "6 Spiele", "12 Spiele", "18 Spiele", "24 Spiele", "30 Spiele", "48 Spiele", "60 Spiele"}},
    {"Kontra erlauben", {"Ohne Kontra", "Mit Kontra", "Mit Kontra und Re", "Kont.,Re,Sup,Hirsch"}},
    {"Niemand reizt", {"Einpassen", "Ramsch"}},
    {"Bockrunde", withFirst("Keine Bockrunden", kRoundTriggers)},
    {"Ramschrunde", withFirst("Keine Ramschrunden", kRoundTriggers)},
    {"Sonderregeln", {"Keine Sonderregel", "Mit Rum", "Mit Spitze", "Grand zählt nur 20"}},
};

// The empty eighth entry keeps the array at eight; its value count of 0 makes the rules check
// accept digit 0 or 1 there.
const TOptionTexts kCanasta[8] = {
    {"Spielerzahl", {"2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler", "6 Spieler"}},
    {"Zeitbegrenzung", kTimeLimits},
    {"Spielen bis", {"2500 Punkte", "4000 Punkte", "5000 Punkte", "6000 Punkte", "7500 Punkte", "10000 Punkte", "15000 Punkte"}},
    {"Teammodus", {"Ohne Teams", "2er Teams"}},
    {"Sonderregeln", {"Ohne Sonderregel", "Wilde Canastas erlaubt", "Rote 3 immer positiv", "Neg. Wertung ohne Can.", "Ablagest. immer eingefr."}},
    {"Kartensätze", {"2 Sätze (104+4)", "3 Sätze (156+6)"}},
    {"Nächster Geber", {"Letzter Spieler", "Gewinner", "Verlierer", "Uhrzeigersinn", "Gegen Uhrzeigersinn", "wie 1. Geber"}},
    {"", {}},
};

// Games other than these two get no table, which gives them a count of 0 for every option and a
// player count of 0.
const TOptionTexts* optionTexts(int32_t option) {
  if (option < 1 || option > 8) return nullptr;
  if (cg.gameId == gidSkat) return &kSkat[option - 1];
  if (cg.gameId == gidCanasta) return &kCanasta[option - 1];
  return nullptr;
}

std::string optionValueText(int32_t option, int32_t index) {
  std::string t;
  getNetOptionText(option, index, t);
  return t;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void getNetOptionText(int32_t option, int32_t index, std::string& text) {
  text.clear();
  const TOptionTexts* o = optionTexts(option);
  const int32_t count = o ? int32_t(o->values.size()) : 0;
  // Without a table index -1 still yields "0", so getNetOptionCount has a number to parse.
  if (index == 0) text = o ? o->caption : "";
  else if (index == -1) text = std::to_string(count);
  else if (index >= 1 && index <= count) text = o->values[size_t(index - 1)];
}

int32_t getNetOptionCount(int32_t option) { return parseLeadingNumber(optionValueText(option, -1)); }

// Tries the word before the first blank, then everything behind it, and takes either only if it is
// digits throughout. "5 Sek. pro Zug" gives 5; "Nach 60:60" and "Kein Zeitlimit" give 0.
int32_t parseLeadingNumber(const std::string& text) {
  auto number = [](const std::string& s, int32_t& out) {
    // At most nine digits, so std::stoi can neither throw nor overflow.
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), isDigit)) return false;
    out = std::stoi(s);
    return true;
  };
  const size_t blank = text.find(' ');
  int32_t n = 0;
  if (number(text.substr(0, blank), n)) return n;
  if (blank != std::string::npos && number(text.substr(blank + 1), n)) return n;
  return 0;
}

bool isForcedOptionValue(int32_t n) {
  // An option not chosen yet counts as the first value. With Canasta and option 1 at 3 the text is
  // "4 Spieler", so only n = 4 matches.
  const int32_t v = waitingRoom.option[1] > 0 ? waitingRoom.option[1] : 1;
  return parseLeadingNumber(optionValueText(1, v)) == n;
}

// [SECTION] rules string

namespace {
// Eight option digits plus 8 * 3 seat digits; the table name starts at this index.
constexpr size_t kSeatsEnd = 32;
// Inverse of kStateOfKind, and both must change together, as must the same pair in
// net_seat_digits.cpp. The order is crossed at the end: state 4 travels as '6', state 5 as '5'.
constexpr char kKindOfState[] = {'1', '2', '3', '4', '6', '5'};
constexpr uint8_t kStateOfKind[] = {0, 0, 1, 2, 3, 5, 4};

// Checks neither length nor character, so the string must have passed those tests of
// rulesStringFault first.
int32_t digitAt(const std::string& text, size_t pos) { return text[pos] - '0'; }
}  // namespace

std::string rulesStringFault(const std::string& text) {
  // Length and digits are tested first because the later checks index the string through digitAt.
  if (text.size() < kSeatsEnd) return "zu kurz";
  for (size_t i = 0; i < kSeatsEnd; i++)
    if (!isDigit(text[i])) return "keine Ziffer an Stelle " + std::to_string(i + 1);
  for (int s = 1; s <= 8; s++) {
    // Seat 1 has its kind at index 8, seat 8 at 29; strength and substitute follow it and are only
    // required to be digits.
    const int32_t kind = digitAt(text, size_t(3 * s + 5));
    if (kind < 1 || kind > 6) return "Platzart " + std::to_string(kind);
  }
  for (int o = 1; o <= 8; o++) {
    const int32_t v = digitAt(text, size_t(o - 1)), count = getNetOptionCount(o);
    // An option without values may carry 0 or 1; one with values needs 1..count, so 0 is refused
    // there.
    if (count == 0 ? v > 1 : (v < 1 || v > count)) return "Option " + std::to_string(o) + " Wert " + std::to_string(v);
  }
  // Index 3 is option 4, where 2 means "2er Teams"; five players with teams are refused.
  if (cg.gameId == gidCanasta && digitAt(text, 3) == 2) {
    const int32_t players = parseLeadingNumber(optionValueText(1, digitAt(text, 0)));
    if (players % 2 != 0) return "Teams bei " + std::to_string(players) + " Spielern";
  }
  return "";
}

bool parseRulesString(const std::string& text, tUniRegelStruktur& r) {
  if (!rulesStringFault(text).empty()) return false;
  // Work goes on in a copy, which also carries over the fields the string does not set.
  tUniRegelStruktur p = r;
  for (int o = 1; o <= 8; o++) p.options[o] = digitAt(text, size_t(o - 1));
  p.timeLimit = p.options[2];
  p.players = parseLeadingNumber(optionValueText(1, p.options[1]));
  p.target = parseLeadingNumber(optionValueText(3, p.options[3]));
  p.computerSeats = p.humanSeats = p.openSeats = 0;
  for (int s = 1; s <= 8; s++) {
    const int32_t kind = digitAt(text, size_t(3 * s + 5));
    // Kinds 5 and 6 enter none of the three counts.
    if (kind == 1) p.computerSeats++;
    if (kind == 2 || kind == 3) p.humanSeats++;
    if (kind == 4) p.openSeats++;
  }
  p.tableName = text.substr(kSeatsEnd, 32);
  r = p;
  // A successful parse replaces the shared rules too, whichever record the caller passed.
  netTransport.rules = p;
  return true;
}

void buildRulesString(std::string& text) {
  // Option 1 must name a player count; a 0 would make the check refuse the string for Skat and
  // Canasta.
  if (waitingRoom.option[1] == 0) waitingRoom.option[1] = 1;
  text.clear();
  for (int o = 1; o <= 8; o++) text += char('0' + std::clamp(waitingRoom.option[o], 0, 9));
  for (int s = 1; s <= 8; s++) {
    // State 1 with strength 2 and no substitute becomes "220". The strength comes from the waiting
    // room's selector, not from the seat, and an unknown state is sent as '5'.
    const TNetSeat& seat = netTransport.seats[s];
    text += seat.state <= 5 ? kKindOfState[seat.state] : '5';
    text += char('0' + std::clamp(waitingRoom.seatStrength[s], 0, 3));
    text += seat.substitute ? '1' : '0';
  }
  text += std::string(netTransport.tableName.view()).substr(0, 32);
  tUniRegelStruktur r;
  // Called for its side effect on netTransport.rules; r itself is dropped. If the string is
  // refused the old rules stay, yet the caller still gets the text.
  parseRulesString(text, r);
}

// Returns 1 for a refused string as well, so the result does not tell whether anything was
// applied.
int32_t applyRulesString(const std::string& text, int32_t senderSeat) {
  TNetz& t = netTransport;
  const std::string fault = rulesStringFault(text);
  if (!fault.empty()) {
    t.log("Regeln verworfen (" + fault + ")");
    return 1;
  }
  // False only for a game master that is not the host: it keeps its own options and strengths and
  // takes just seat changes into or out of state 1.
  const bool takesAll = !isGameMaster(t) || t.isHost;
  // Once play has started only seats may change, and only between a human and a lost seat.
  const bool playing = t.phase == 2;
  if (takesAll && !playing)
    for (int o = 1; o <= 8; o++) waitingRoom.option[o] = digitAt(text, size_t(o - 1));
  for (int s = 1; s <= 8; s++) {
    const size_t p = size_t(3 * s + 5);
    TNetSeat& seat = t.seats[s];
    const uint8_t state = kStateOfKind[digitAt(text, p)];
    auto humanOrLost = [](uint8_t st) { return st == 1 || st == 2 || st == 4; };
    // A refused change skips the rest of this seat, its substitute digit included; the other seats
    // are still handled.
    if (playing && state != seat.state && !(humanOrLost(seat.state) && humanOrLost(state))) {
      t.log("Platzwechsel im Spiel verworfen: Platz " + std::to_string(s));
      continue;
    }
    if (seat.state == 1 || state == 1 || takesAll) seat.state = state;
    if (takesAll && !playing) {
      waitingRoom.seatStrength[s] = digitAt(text, p + 1);
      seat.strength = digitAt(text, p + 1);
    }
    // Taken from every sender and during play too, unlike the strength.
    seat.substitute = digitAt(text, p + 2) == 1 ? 1 : 0;
  }
  t.seatCount = 8;
  t.hooks.drawWaitingRoom();
  // A machine that does not take all still adopts the name if it has none and the string came from
  // another seat.
  if (takesAll || (t.ownSeat != senderSeat && t.tableName.view().empty())) {
    t.tableName = text.substr(kSeatsEnd, 32);
    netShowWaitingRoomTitle(std::string(t.tableName.view()));
  }
  // The game starts and deals from these rules: one that comes after the start (a relay's
  // request for infos, say, read before the start is handled) must not change them.
  if (!playing) parseRulesString(text, t.rules);
  return 1;
}

void formatRulesDescription(const std::string& text, std::string& line) {
  line.clear();
  tUniRegelStruktur r;
  if (!parseRulesString(text, r)) return;
  // Names over 20 characters are cut to 18 plus "..", so the name part stays within 20.
  line = r.tableName.size() > 20 ? r.tableName.substr(0, 18) + ".. (" : r.tableName + " (";
  // Occupied seats before the slash, computers included, then the seats to fill: two humans and a
  // computer at a table for four give "3/4".
  line += std::to_string(r.humanSeats + r.computerSeats) + "/" + std::to_string(r.players) + lookupText("f_spielers") + ", " +
          optionValueText(2, r.options[2]) + ", " + optionValueText(3, r.options[3]) + ")";
}

bool canastaTeamsPossible() {
  // Option 1 at 2 means "3 Spieler", so false; at 3 it means four players, so true.
  const int32_t players = parseLeadingNumber(optionValueText(1, std::max(waitingRoom.option[1], 1)));
  return players > 2 && players % 2 == 0;
}

// Two players cannot form teams either: the locked row then says so instead of keeping a
// "2er Teams" that the game would not play.
void refreshWaitingRoomSeat() {
  // Only the game master corrects the choice.
  if (cg.gameId != gidCanasta || !isGameMaster(netTransport)) return;
  if (!canastaTeamsPossible()) waitingRoom.option[4] = 1;
}

void getGameIdText(std::string& text) {
  const int32_t g = cg.gs.optionsGameId;
  // The key is cut or padded with 'a' to exactly five characters; an id out of range gives
  // "aaaaa".
  text = g >= 0 && g <= gidNone - 1 ? gameKeys[g].substr(0, 5) : "";
  while (text.size() < 5) text += 'a';
}

uint16_t getUdpPort(bool sending) {
  const bool hosting = netTransport.isHost;
  // The two sides mirror each other: the port a host sends with, 1235, is the one a client
  // receives with.
  return sending ? (hosting ? 1235 : 1234) : (hosting ? 1234 : 1235);
}

// [SECTION] lobby letters and option rows

namespace {
// The digit one character after the key, -1 when the key is missing or no digit follows.
int32_t letterValue(const std::string& key) {
  const size_t at = lobbyOptionLetters.find(key);
  if (at == std::string::npos) return -1;
  // Skips one character of any kind: in "i3=2" the key "i3" starts at 0 and the digit is read at
  // index 3.
  const size_t v = at + key.size() + 1;
  if (v >= lobbyOptionLetters.size() || !isDigit(lobbyOptionLetters[v])) return -1;
  return lobbyOptionLetters[v] - '0';
}
}  // namespace

int32_t getLobbyFlagS() {
  const size_t at = lobbyOptionLetters.find('s');
  // A missing letter gives 0 here, where letterValue gives -1.
  if (at == std::string::npos || at + 2 >= lobbyOptionLetters.size() || !isDigit(lobbyOptionLetters[at + 2])) return 0;
  return lobbyOptionLetters[at + 2] - '0';
}
bool lobbyHasFlagB(int32_t n) { return lobbyOptionLetters.find("b" + std::to_string(n)) != std::string::npos; }
bool lobbyHasFlagD(int32_t n) { return lobbyOptionLetters.find("d" + std::to_string(n)) != std::string::npos; }
int32_t getLobbyFlagI(int32_t n) { return letterValue("i" + std::to_string(n)); }
int32_t getLobbyFlagF(int32_t n) { return letterValue("f" + std::to_string(n)); }
int32_t getLobbyForcedOption(int32_t n) { return letterValue("x" + std::to_string(n)); }

int32_t countLobbyFlagB(int32_t n) {
  // Counts the rows hidden above row n. Skat starts at 1 because its single-valued first option
  // shows no row.
  int32_t c = cg.gameId == gidSkat ? 1 : 0;
  for (int i = 1; i < n; i++)
    if (lobbyHasFlagB(i)) c++;
  return c;
}

TOptionRow optionRowLayout(int32_t option, bool settingUp) {
  TOptionRow row{};
  const int32_t count = getNetOptionCount(option);
  row.visible = count >= 2 && !lobbyHasFlagB(option);
  row.locked = !(count >= 2 && !lobbyHasFlagD(option));
  if (cg.gameId == gidCanasta && option == 4 && !canastaTeamsPossible()) row.locked = true;
  // Hidden rows leave no gap: Canasta's option 3 with "b2" set lands on row 2, so labelY is 136
  // and controlY 140.
  const int32_t r = option - countLobbyFlagB(option);
  row.labelY = 70 + 33 * r;
  row.controlY = 74 + 33 * r;
  row.value = waitingRoom.option[option];
  // An "i" digit counts only while setting up; an "f" digit applies on every draw and so overrides
  // the present choice. With neither, setting up starts at 1, or at "12 Spiele" for Skat's option
  // 3.
  if (settingUp && getLobbyFlagI(option) >= 0) row.value = getLobbyFlagI(option);
  else if (getLobbyFlagF(option) >= 0) row.value = getLobbyFlagF(option);
  else if (settingUp) row.value = cg.gameId == gidSkat && option == 3 ? 4 : 1;
  return row;
}

void drawOptionRows(bool settingUp) {
  for (int o = 1; o <= 8; o++) waitingRoom.option[o] = optionRowLayout(o, settingUp).value;
  // Must follow the loop, which may have put "2er Teams" back into option 4.
  refreshWaitingRoomSeat();
}

// [SECTION] rules to game options

void applyTableRulesToGame() {
  const tUniRegelStruktur& r = netTransport.rules;
  // This is the value index, not seconds: 2 stands for "5 Sek. pro Zug".
  cg.netTimeLimit = waitingRoom.option[2];
  if (const TNetGameCalls* calls = netGameCalls(cg.gameId); calls && calls->applyTableRules) calls->applyTableRules(r);
}

bool netSpecialRoundAgreed(int32_t kind, int32_t code) {
  if (kind != 6 && kind != 7) return false;
  const int32_t v = netTransport.rules.options[kind];
  // Value 1 is "Keine ..." and agrees with no code, not even 1; option 6 at 3 agrees only with
  // code 3, "Nach verlor. Kontra".
  return v >= 2 && v == code;
}
