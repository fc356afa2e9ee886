// The window tests' report: lines written when their subject changes.
//   SCREEN <screenMode> <topDialog> <phase> <box 0/1> <the computer plays seat 1 0/1>, then
//   while the engine's box shows:
//   BOX <title>|<text> and BOXBUTTON <x> <y> for each of its buttons
//   DECISION <kind> <count> <the table waits for the user's card 0/1> <cards are raised by clicks
//   0/1> <the user's raised cards> <a hand card is accepted 0/1> <the raised cards' slots...>,
//   then LEGAL <slot>... while the table waits for a card (the hand's slots the rules accept
//   now), then the options shown:
//   OPTION <i> <value> <x> <y> <caption>
//   HAND <count>, then CARD <slot> <rank> <suit> <x> <y>                 (the user's cards at rest)
//   PICKS, then PICK <seat> <slot> <x> <y>    the other seats' cards the user may take (Old Maid)
//   PILES, then PILE <pile> <count> <x> <y>   the piles a click is accepted on, their top card,
//   and for the centre pile at rest PILECARD <pile> <slot> <rank> <suit> <x> <y> of each card:
//                                     the point of it least covered by the cards lying on it
//   SEAT <seat>, then what shows at it:
//   BUBBLE <seat> <x> <y> <text>      a seat's speech bubble is drawn (fading out too); the corner
//                                     its panel grows from
//   MARK <seat> <picture> <x> <y>     a seat's mark shows; the seat plate it rises from
//   SEATMSG <seat> <text>             in a network game, the seat's chat message at its place
//   NETSTATUS <seat> <text>           in a network game, the seat's status its panel shows (not
//                                     the turn clock)
//   CLOCK <seat>                      in a network game, the seat's panel shows its turn clock
//   VOICE <seat> <voice>              in a network game, the voice 1..6 the seat speaks with here
//   GAMELIST <0/1> <caption>          the game list is open; its continue button's caption; then
//                                     while it is open:
//   LISTROW <list 1/2> <row> <cell>|<cell>|...   the rows of its two tables
//   HELP <page> <results> <lines> <panel 0/1> <"?" 0/1>  "Hilfe": the search page, the results
//                                     and the chapter text's lines; "#helppanel" open, "?" shown
//   NETDIALOG <dialog>, then for every shown element of an open network dialog, the highscores,
//   the game list, "Game Menü", the options of Skat, poker, Blackjack and "17 und 4", "Optionen",
//   "Grafik/Sound" or the decision panel:
//   ELEMENT <element> <x> <y> <text>, then DISABLED <element> when it takes no input, and for
//   a list's rows ROW <element> <row> <text>; FADING <element> for every element still fading
//   in or out (a page switch cross-fades its elements), FADING 0 while the dialog itself fades
//   PROTO <line>                      a protocol line of the table transport
//   FOCUS <dialog> <element> <text>   the element with the keyboard focus and its text
//   TABLECLICK <count> <x> <y> <input gate> <hovered> <refused> <action>  the last click on the
//                                     table: its press's place, the gate, the hand card and the
//                                     refused card its pick found, and what it did (0 nothing,
//                                     1 a pile action, 2 refused, 3 a card played, 4 a card
//                                     raised or lowered)
//   POINTER <x> <y> <left button 0/1> <picked 0/1>  where the pointer rested a whole frame
//                                     last, the left button, and whether the table's hover pick
//                                     has run where the pointer is now
//   MENUCARDS <n>                     the start screen's flying cards have drawn 30 n frames
//   MELDS <own> <other>, then MELD <meld> <owner> <count> <x> <y> <rank suit;...>  in the meld
//                                     games, each meld at rest: its owner seat, its cards and
//                                     the point of its last card
//   TOPS <stock count> <rank> <suit> <pile count> <rank> <suit>   the stock's and the discard
//                                     pile's top cards (0 0 when empty)
//   HANDS <count of seat 1> <of seat 2> ...   the seats' cards
//   LABELS, then LABEL <stack> <slot> <x> <y> <text>  the numbers the table drew on cards; the
//                                    middle of the plate
//   PLATES, then PLATE <meld> <x> <y> <front x> <front y>  the plates the melds stand on in the
//                                    side view: the plate's middle and the middle of its edge
//                                    toward the viewer
//   SCENE <mirror 0/1> <shadows 0/1>  the effects the table's last frame was drawn with
//   ICONS, then ICON <element> <picture> <x> <y>  the table panel's round and suit icons shown
//   CHIPS <0/1>                       a chip game runs; then MONEY <stack> <value> for the 16 chip
//                                     stacks and BETBUTTON <k> <enabled> <x> <y> <caption> for the
//                                     bet buttons shown, CHIPSTACK <stack> <x> <y> <value> where a
//                                     stack's top chip was drawn, CHIPFLY <i> <x> <y> for flying chips
//   POKER <blind> <max raise> <raises in the round> <street> <pot> <games played>    in poker
//   SHOE <cards>                      in Blackjack and "17 und 4": the cards left in the shoe
//   PKSTATE, PKSEAT (shell/casino_report.h), then PKCARD <seat> <slot> <faces shown 0/1> <x> <y> <rank>
//                                     <suit> <cover> for the seats' and the board's (12) cards at rest
//                                     (cover as HOUSECARD's, "-" for a closed hand) and PKMARKER <kind> <stack>
//                                     <x> <y> where the dealer (0) and blind markers (1 big, 2 small) lie
//   HOUSE <seat> <count>, then HOUSECARD <slot> <face up 0/1> <x> <y> <rank> <suit> <cover>   in
//                                     Blackjack and "17 und 4": the dealer's cards at rest, a point
//                                     of each that shows, and what lies over its index corners
//                                     ("-" when one shows whole; card_cover::indexCornerCover)
//   DRAWN, then DRAWNPLATE <label/panel> <seat> <x0> <y0> <x1> <y1> <text>  the plates the last
//                                     scene drew, where they were drawn; AVOID <buttons/decision>
//                                     <x0> <y0> <x1> <y1> the window buttons' and the decision
//                                     panel's buttons' boxes
//   With SKAT_TEST_LOOK set as well: LOOK, FACE, TEXTS, TEXT, BUTTONS and BUTTON lines
//                                     (shell/look_report.h)
#include "shell/test_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/cg.h"
#include "core/chip_games.h"
#include "core/game_callbacks.h"
#include "engine/builtin_actions.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/env_param.h"
#include "engine/frame_dump.h"
#include "engine/pointer_input.h"
#include "engine/screen_mode.h"
#include "engine/window_layout.h"
#include "platform/window.h"
#include "shell/casino_report.h"
#include "shell/channel_parts.h"
#include "shell/decision_panel_input.h"
#include "shell/look_report.h"
#include "net/net_transport.h"
#include "shell/game_dialogs.h"
#include "shell/tutorial_runner.h"
#include "shell/tutorial_script.h"
#include "sound/voice_catalogue.h"
#include "table/card_cover.h"
#include "table/card_effects.h"
#include "table/card_window_points.h"
#include "table/chip_drawing.h"
#include "table/chips.h"
#include "table/draw_stacks.h"
#include "table/menu_cards.h"
#include "table/move_queue.h"
#include "table/player_panels.h"
#include "core/program_state.h"
#include "table/scene.h"
#include "table/seat_plates.h"
#include "table/stacks.h"
#include "table/table_game_hooks.h"
#include "table/table_globals.h"
#include "table/table_questions.h"

namespace {

constexpr int32_t kUserSeat = 1;
constexpr int32_t kMaxSeats = 6;
constexpr int32_t kBoard = 12;  // poker's board

std::map<std::string, std::string> lastBlock;  // by subject: the text written last

std::string reportPath() {
  const char* path = std::getenv("SKAT_TEST_REPORT");
  return path ? path : "";
}

// Appends the block when it differs from the subject's last one.
void reportBlock(const std::string& path, const std::string& subject, const std::string& block) {
  std::string& last = lastBlock[subject];
  if (last == block) return;
  last = block;
  if (std::FILE* f = std::fopen(path.c_str(), "ab")) {
    std::fputs(block.c_str(), f);
    std::fclose(f);
  }
}

std::string point(card_window::TPoint p) {
  return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
}

bool elementShown(int32_t dialog, int32_t element) {
  return dialog != 0 && element != 0 && dialogOf(dialog).open && elementOf(dialog, element).visible;
}

// The centre of an element in window pixels, where the overlay draws it and the pointer's hit
// test counts it.
std::string elementCentre(int32_t dialog, int32_t element) {
  const TVTLDialog& d = dialogOf(dialog);
  const TVTLElement& el = d.elements[element];
  const int x = int(pointerPixelX(d.x + el.x + el.width / 2.0));
  const int y = int((d.y + el.y + el.height / 2.0) * windowLayout.viewHeight / 607.0);
  return std::to_string(x) + " " + std::to_string(y);
}

// The box (the game's result or an alert) with its title, text and shown buttons.
std::string boxLines() {
  if (vtl.boxDialog == 0 || !dialogOf(vtl.boxDialog).open) return {};
  const TVTLDialog& d = dialogOf(vtl.boxDialog);
  std::string lines =
      "BOX " + getElementText(vtl.boxDialog, 1) + "|" + getElementText(vtl.boxDialog, vtl.boxTextElement) + "\n";
  for (int32_t e = 1; e <= d.count; e++)
    if ((e == vtl.boxOkButton || e == vtl.boxYesButton || e == vtl.boxNoButton) && d.elements[e].visible)
      lines += "BOXBUTTON " + elementCentre(vtl.boxDialog, e) + "\n";
  return lines;
}

std::string screenBlock() {
  const bool box = vtl.boxDialog != 0 && dialogOf(vtl.boxDialog).open;
  return "SCREEN " + std::to_string(screenMode) + " " + std::to_string(vtl.topDialog) + " " +
         std::to_string(cg.gs.phase) + " " + std::to_string(box ? 1 : 0) + " " + (vtl.autoPlay ? "1" : "0") + "\n" +
         boxLines();
}

// The option buttons the panel shows, with their centres as the pointer's hit test counts.
// The slots of the user's hand cards raised by clicks (or lifting), for the games that choose
// several.
std::vector<int32_t> raisedCards() {
  std::vector<int32_t> slots;
  for (int32_t i = 1; i <= stackUsed(sp[kUserSeat]); i++) {
    const TCardSlot& slot = sp[kUserSeat].slots[i];
    if (slot.liftState == 2 || (slot.moving && slot.animType == 1 && slot.liftState == 0)) slots.push_back(i);
  }
  return slots;
}

// The hand's slots the rules accept now, while the table waits for the user's card.
std::string legalLine() {
  if (inputState != 1 || cg.gs.bl.cardsSelectable == 0) return {};
  std::string line = "LEGAL";
  for (int32_t i = 1; i <= stackUsed(sp[kUserSeat]); i++)
    if (isLegalCard(sp[kUserSeat].slots[i].card)) line += " " + std::to_string(i);
  return line + "\n";
}

std::string decisionBlock() {
  const std::vector<int32_t> raised = raisedCards();
  std::string waits = std::string(inputState == 1 ? " 1 " : " 0 ") + (cg.gs.bl.meldingMode != 0 ? "1 " : "0 ") +
                      std::to_string(raised.size()) + (cg.gs.bl.cardsSelectable != 0 ? " 1" : " 0");
  for (int32_t slot : raised) waits += " " + std::to_string(slot);
  waits += "\n" + legalLine();
  if (dlgInGame == 0 || !dialogOf(dlgInGame).open || !cg.gs.bl.showOptions)
    return "DECISION " + std::to_string(cg.gs.bl.decisionKind) + " 0" + waits;
  const TVTLDialog& d = dialogOf(dlgInGame);
  std::string options;
  for (int32_t e = 1; e <= d.count; e++) {
    const int32_t i = decisionOptionOf(e);
    if (i < 1 || i > cg.gs.bl.optionCount || !d.elements[e].visible) continue;
    options += "OPTION " + std::to_string(i) + " " + std::to_string(cg.gs.bl.optionValues[i]) + " " +
               elementCentre(dlgInGame, e) + " " + getElementText(dlgInGame, e) + "\n";
  }
  return "DECISION " + std::to_string(cg.gs.bl.decisionKind) + " " + std::to_string(cg.gs.bl.optionCount) + waits +
         options;
}

// A chip game's money: every chip stack's value in chip units (1..6 the seats, 7 the bank, 8
// the pot, 9.. the bets), and the bet buttons while they show.
std::string chipsBlock() {
  if (!gameIsChipGame()) return "CHIPS 0\n";
  std::string block = "CHIPS 1\n";
  for (int32_t stack = 1; stack <= 16; stack++)
    block += "MONEY " + std::to_string(stack) + " " + std::to_string(chipStackValue(stack)) + "\n";
  for (int32_t k = 1; k <= 4; k++) {
    const int32_t e = elBetButtons[k];
    if (dlgInGame == 0 || e == 0 || !dialogOf(dlgInGame).open || !elementOf(dlgInGame, e).visible) continue;
    block += "BETBUTTON " + std::to_string(k) + " " + std::to_string(getElementEnabled(dlgInGame, e)) + " " +
             elementCentre(dlgInGame, e) + " " + getElementText(dlgInGame, e) + "\n";
  }
  // Where the last main scene drew each stack's top chip, with the stack's value, and the first
  // chips in flight: "CHIPSTACK stack x y value", "CHIPFLY i x y".
  const TChipWindowPoints& w = chipWindowPoints();
  // The bank, the pot, the seats in the game and on Blackjack's table their bets.
  auto inGame = [](int32_t s) {
    if (s == chipBank || s == chipPot) return true;
    return s <= 6 ? s <= playerCount : s > 8 && gameChipArcTable() && s - 8 <= playerCount;
  };
  for (int32_t s = 1; s <= 16; s++) {
    const TChipWindowPoint& p = w.stacks[size_t(s - 1)];
    if (p.valid && inGame(s))
      block += "CHIPSTACK " + std::to_string(s) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
               std::to_string(chipStackValue(s)) + "\n";
  }
  for (int32_t i = 0; i < std::min(w.flyingCount, 4); i++) {
    const TChipWindowPoint& p = w.flying[size_t(i)];
    if (p.valid) block += "CHIPFLY " + std::to_string(i) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  }
  return block;
}

// A card's point to click: the spot of its face deepest inside the window and the card, and
// least covered by the cards lying on it, and its rank and suit.
card_window::TPoint uncoveredPoint(int32_t index, int32_t count, int32_t stack = kUserSeat) {
  int32_t width = 0, height = 0;
  winClientSize(width, height);
  const card_window::TQuad own = card_window::cardQuad(stack, index);
  card_window::TPoint best{-1, -1};
  double bestMargin = -1e9;
  // A stack drawn last card first is covered by the cards below it.
  const bool reversed = stack != kUserSeat && drawsStackReversed(stack, 2);
  for (double v = 0.1; v < 0.95; v += 0.1)
    for (double u = 0.1; u < 0.95; u += 0.1) {
      const card_window::TPoint p = card_window::cardPoint(stack, index, u, v);
      double margin = std::min({p.x, p.y, width - 1 - p.x, height - 1 - p.y, card_window::depthInside(own, p)});
      for (int32_t k = reversed ? 1 : index + 1; k <= (reversed ? index - 1 : count); k++)
        margin = std::min(margin, -card_window::depthInside(card_window::cardQuad(stack, k), p));
      if (margin > bestMargin) bestMargin = margin, best = p;
    }
  return best;
}

// Only cards at rest, and only when the hand, the view or the window changed: a card raised
// under the pointer keeps its place in the fan, but the fan moves with the view and the size.
std::string handBlock() {
  const TSpieler& s = sp[kUserSeat];
  const std::string& last = lastBlock["hand"];
  if (s.gliding || pendingMoveCount > 0) return last;
  const int32_t count = stackUsed(s);
  int32_t width = 0, height = 0;
  winClientSize(width, height);
  std::string cards = "HAND " + std::to_string(count) + " " + std::to_string(envParam.perspective) + " " +
                      std::to_string(width) + "x" + std::to_string(height) + "\n";
  for (int32_t i = 1; i <= count; i++) {
    const TCardSlot& slot = s.slots[i];
    if (slot.moving && slot.animType != 1) return last;
    cards += std::to_string(slot.card.t) + " " + std::to_string(slot.card.f) + ";";
  }
  static std::string lastCards;
  if (cards == lastCards) return last;
  lastCards = cards;
  std::string block = "HAND " + std::to_string(count) + "\n";
  for (int32_t i = 1; i <= count; i++) {
    const TCard& c = s.slots[i].card;
    block += "CARD " + std::to_string(i) + " " + std::to_string(c.t) + " " + std::to_string(c.f) + " " +
             point(uncoveredPoint(i, count)) + "\n";
  }
  return block;
}

// A text as one report line: a title's leading font escape (a zero byte) would end the
// block's written text there, a line break would start a line of its own.
std::string lineText(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

// What lies over the card's index corners, as one word list: "-" when a corner shows whole.
std::string coverWord(int32_t stack, int32_t index) {
  const std::string cover = card_cover::indexCornerCover(stack, index, true);
  return cover.empty() ? "-" : lineText(cover);
}

// The house's cards (Blackjack's dealer) at rest: each one's face-up flag, the point of it
// least covered by the cards lying on it, and its rank and suit.
std::string houseBlock() {
  const std::string& last = lastBlock["house"];
  const int32_t seat = chipGames.houseSeat;
  if (!(cg.gameId == gidBlackjack || cg.gameId == gidSiebzehnUndVier) || seat < 2 || seat > kMaxSeats) return {};
  const TSpieler& s = sp[seat];
  if (s.gliding || pendingMoveCount > 0) return last;
  const int32_t count = stackUsed(s);
  for (int32_t i = 1; i <= count; i++)
    if (s.slots[i].moving) return last;
  std::string block = "HOUSE " + std::to_string(seat) + " " + std::to_string(count) + "\n";
  for (int32_t i = 1; i <= count; i++)
    block += "HOUSECARD " + std::to_string(i) + " " + (gameCardFaceUp(seat, i) ? "1 " : "0 ") +
             point(uncoveredPoint(i, count, seat)) + " " + std::to_string(s.slots[i].card.t) + " " +
             std::to_string(s.slots[i].card.f) + " " + coverWord(seat, i) + "\n";
  return block;
}

// Poker's table: the seats' facts and panel texts, every seat's cards at rest (whether their
// faces show and a point of each), and where the three markers lie at rest.
std::string pokerTableBlock() {
  if (cg.gameId != gidPoker) return {};
  std::string block = pokerSeatLines();
  std::vector<int32_t> stacks;
  for (int32_t seat = 1; seat <= playerCount && seat <= kMaxSeats; seat++) stacks.push_back(seat);
  stacks.push_back(kBoard);
  for (int32_t seat : stacks) {
    const TSpieler& s = sp[seat];
    const int32_t count = stackUsed(s);
    bool still = !s.gliding && pendingMoveCount <= 0;
    for (int32_t i = 1; i <= count; i++) still = still && !s.slots[i].moving;
    if (!still) continue;
    const bool open = seat == kUserSeat || seat == kBoard || gameIsSeatHandOpen(seat);
    for (int32_t i = 1; i <= count; i++)
      block += "PKCARD " + std::to_string(seat) + " " + std::to_string(i) + " " + (open ? "1 " : "0 ") +
               point(uncoveredPoint(i, count, seat)) + " " + std::to_string(s.slots[i].card.t) + " " +
               std::to_string(s.slots[i].card.f) + " " + (open ? coverWord(seat, i) : "-") + "\n";
  }
  const TChipWindowPoints& w = chipWindowPoints();
  for (size_t kind = 0; kind < w.markers.size(); kind++)
    if (w.markers[kind].valid && w.markerStacks[kind] != 0)
      block += "PKMARKER " + std::to_string(kind) + " " + std::to_string(w.markerStacks[kind]) + " " +
               std::to_string(w.markers[kind].x) + " " + std::to_string(w.markers[kind].y) + "\n";
  return block;
}

// The cards of other seats the user may take while the table waits for a card.
std::string picksBlock() {
  std::string block = "PICKS\n";
  if (inputState != 1 || cg.gs.bl.cardsSelectable == 0 || pendingMoveCount > 0) return block;
  for (int32_t seat = 2; seat <= std::min<int32_t>(playerCount, kMaxSeats); seat++) {
    if (!cg.isPickSeat(seat) || sp[seat].gliding) continue;
    const int32_t count = stackUsed(sp[seat]);
    for (int32_t i = 1; i <= count; i++)
      if (!sp[seat].slots[i].moving)
        block += "PICK " + std::to_string(seat) + " " + std::to_string(i) + " " +
                 point(uncoveredPoint(i, count, seat)) + "\n";
  }
  return block;
}

// The piles the decision accepts a click on, with the centre of their top card.
std::string pilesBlock() {
  std::string block = "PILES\n";
  const TDecisionBlock& bl = cg.gs.bl;
  if (inputState != 1 || bl.pilesSelectable == 0 || pendingMoveCount > 0) return block;
  for (int32_t pile : {bl.pileA, bl.pileB}) {
    if (pile < 11 || pile > stackCount) continue;
    const int32_t count = stackUsed(sp[pile]);
    if (count < 1) continue;
    block += "PILE " + std::to_string(pile) + " " + std::to_string(count) + " " +
             point(card_window::cardPoint(pile, count, 0.5, 0.5)) + "\n";
    // Every card of the centre pile (Schwimmen's middle) while none of it moves.
    bool resting = !sp[pile].gliding;
    for (int32_t i = 1; i <= count; i++) resting = resting && !sp[pile].slots[i].moving;
    if (pile != 12 || !resting) continue;
    for (int32_t i = 1; i <= count; i++)
      block += "PILECARD " + std::to_string(pile) + " " + std::to_string(i) + " " +
               std::to_string(sp[pile].slots[i].card.t) + " " + std::to_string(sp[pile].slots[i].card.f) + " " +
               point(uncoveredPoint(i, count, pile)) + "\n";
  }
  return block;
}

// The plate matrix is read outside the scene's passes: the mirror pass's side effect stays out.
TMatrix16 plateMatrix(int32_t seat) {
  const int32_t pass = drawPass;
  drawPass = 0;
  const TMatrix16 m = seatPlateMatrix(seat);
  drawPass = pass;
  return m;
}

// The corner a seat's panel grows from: the seat plate moved by the game's panel place.
TMatrix16 panelMatrix(int32_t seat) {
  static const TGameCallbacks plain{};
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  const TGameCallbacks& g = t != nullptr ? *t : plain;
  const TPanelPlace& p = seat == kUserSeat ? g.panelFirst : g.panelOthers;
  TMatrix16 m = plateMatrix(seat);
  matTranslate(m, 0.08, p.y, p.z);
  matRotate(m, p.turnX, 1, 0, 0);
  matRotate(m, p.turnY, 0, 1, 0);
  matRotate(m, p.turnZ, 0, 0, 1);
  matTranslate(m, p.shiftX / 639.0, p.shiftY / 639.0, 0);
  return m;
}

std::string seatBlock(int32_t seat) {
  if (dlgIPanel == 0) return {};
  std::string block = "SEAT " + std::to_string(seat) + "\n";
  const int32_t bubble = elSpeechBubble[seat];
  const std::string text = bubble != 0 ? getElementText(dlgIPanel, bubble) : "";
  // Drawn until its fade-out is over, so that a reader waiting for it to go sees it gone.
  const bool drawn = bubble != 0 && dialogOf(dlgIPanel).open && isElementVisible(dlgIPanel, bubble);
  if (drawn && text.size() > 1) {
    block += "BUBBLE " + std::to_string(seat) + " " + point(card_window::windowPoint(panelMatrix(seat), 0, 0, 0)) +
             " " + text + "\n";
  }
  const int32_t mark = elTurnMarker[seat];
  if (elementShown(dlgIPanel, mark) && elementOf(dlgIPanel, mark).picture != 0)
    block += "MARK " + std::to_string(seat) + " " + std::to_string(elementOf(dlgIPanel, mark).picture) + " " +
             point(card_window::windowPoint(plateMatrix(seat), 0, 0, 0)) + "\n";
  if (netTransport.isHost || netTransport.isClient) {
    std::string message = seatMessageText(seat);
    std::replace(message.begin(), message.end(), '\n', ' ');
    std::replace(message.begin(), message.end(), '\r', ' ');
    if (!message.empty()) block += "SEATMSG " + std::to_string(seat) + " " + message + "\n";
    // The turn clock is left out: it would rewrite the block nearly every frame.
    const std::string status = networkSeatStatus(seat, text);
    if (!status.empty() && status[0] != '\x18') block += "NETSTATUS " + std::to_string(seat) + " " + status + "\n";
    // The clock's seat only, without its time, which would rewrite the block every frame.
    if (!status.empty() && status[0] == '\x18') block += "CLOCK " + std::to_string(seat) + "\n";
    block += "VOICE " + std::to_string(seat) + " " + std::to_string(seatVoiceOf(seat)) + "\n";
  }
  return block;
}

std::string focusBlock() {
  const int32_t d = vtl.focusDialog, e = vtl.focusElement;
  if (!vtl.diags.valid(d) || e < 1 || e > dialogOf(d).count) return "FOCUS 0 0 \n";
  return "FOCUS " + std::to_string(d) + " " + std::to_string(e) + " " + getElementText(d, e) + "\n";
}

// What a click needs to have been seen: the place where the pointer rested a whole frame (a
// frame's pick then already used it), the left button, and whether the hover pick ran there.
std::string pointerBlock() {
  static int32_t lastX = -1, lastY = -1, restX = -1, restY = -1;
  if (vtl.pointerX == lastX && vtl.pointerY == lastY) restX = lastX, restY = lastY;
  lastX = vtl.pointerX;
  lastY = vtl.pointerY;
  int32_t x = 0, y = 0;
  winCursorPos(x, y);
  const bool picked = screenMode != 0 && cg.lastPointerCode == x / 2 + 64 * (y / 2);
  return "POINTER " + std::to_string(restX) + " " + std::to_string(restY) + (winLeftButtonDown() ? " 1" : " 0") +
         (picked ? " 1\n" : " 0\n");
}

std::string helpBlock() {
  if (dlgHelp == 0 || elHelpText == 0) return "";
  const bool panel = dlgHelpPanel != 0 && dialogOf(dlgHelpPanel).open != 0;
  const bool button = dlgMenuBar != 0 && elHelpButton != 0 && elementOf(dlgMenuBar, elHelpButton).visible != 0;
  return "HELP " + std::to_string(elementOf(dlgHelp, elHelpSearchPages).page) + " " +
         std::to_string(elementOf(dlgHelp, elHelpResults).Stringscount) + " " +
         std::to_string(elementOf(dlgHelp, elHelpText).Stringscount) + " " + (panel ? "1" : "0") + " " +
         (button ? "1" : "0") + "\n";
}


// An open network dialog (or the highscores, the game list): its shown elements with their
// centres and texts, the rows of its lists and tables.
std::string netDialogBlock(int32_t dialog) {
  if (dialog == 0 || !dialogOf(dialog).open) return "NETDIALOG " + std::to_string(dialog) + " 0\n";
  const TVTLDialog& d = dialogOf(dialog);
  std::string block = "NETDIALOG " + std::to_string(dialog) + " 1\n";
  if (d.showAnim.state != 0) block += "FADING 0\n";
  for (int32_t e = 1; e <= d.count; e++) {
    const TVTLElement& el = d.elements[e];
    if (el.showAnim.state != 0) block += "FADING " + std::to_string(e) + "\n";
    if (!el.visible) continue;
    block += "ELEMENT " + std::to_string(e) + " " + elementCentre(dialog, e) + " " + lineText(getElementText(dialog, e)) + "\n";
    if (!el.enabled) block += "DISABLED " + std::to_string(e) + "\n";
    if (el.kind != ekListBox && el.kind != ekTable) continue;
    for (int32_t row = 1; row <= el.Stringscount; row++)
      block += "ROW " + std::to_string(e) + " " + std::to_string(row) + " " + lineText(getItem(dialog, e, row)) + "\n";
  }
  return block;
}

// The game list: its open flag and, while open, the rows of its tables cell by cell.
std::string gameListBlock() {
  const bool open = dlgGameList != 0 && dialogOf(dlgGameList).open;
  std::string block =
      std::string("GAMELIST ") + (open ? "1 " + getElementText(dlgGameList, elGameListContinue) : "0") + "\n";
  if (!open) return block;
  for (int32_t list : {1, 2}) {
    const int32_t e = list == 1 ? elGameList1 : elGameList2;
    if (e == 0) continue;
    const TVTLElement& el = elementOf(dlgGameList, e);
    const int32_t columns = std::max<int32_t>(el.columns, 1);
    for (int32_t first = 1, row = 1; first <= el.Stringscount; first += columns, row++) {
      block += "LISTROW " + std::to_string(list) + " " + std::to_string(row) + " ";
      for (int32_t c = 0; c < columns && first + c <= el.Stringscount; c++)
        block += (c ? "|" : "") + getItem(dlgGameList, e, first + c);
      block += "\n";
    }
  }
  return block;
}

// The tutorial: its step and the step's kind, whether the panel is open and "Weiter" offered,
// the shown panel buttons' centres and the panel's text on one line.
std::string tutorialBlock() {
  if (cg.gs.tutorialMode == 0) return "TUTORIAL 0\n";
  const int32_t step = cg.gs.tutorialStep;
  const int kind = step >= 0 && step < tutStepCount ? tutSteps[step].kind : -1;
  const bool panel = dlgTutorialPanel != 0 && dialogOf(dlgTutorialPanel).open != 0;
  std::string block = "TUTORIAL 1 " + std::to_string(step) + " " + std::to_string(kind) + " " + (panel ? "1" : "0") +
                      " " + (tutPanelButtonsShown ? "1" : "0") + "\n";
  for (int32_t e : {elTutorialContinue, elTutorialBack})
    if (panel && elementShown(dlgTutorialPanel, e))
      block += std::string(e == elTutorialContinue ? "TUTCONTINUE " : "TUTBACK ") + elementCentre(dlgTutorialPanel, e) + "\n";
  if (panel && elTutorialText != 0) {
    std::string text = getElementText(dlgTutorialPanel, elTutorialText);
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    block += "TUTTEXT " + text + "\n";
  }
  return block;
}

// The meld table at rest: each meld with its owner, its cards and the point of its last card
// (the one a click on the meld lands on), the piles' tops and the seats' card counts.
std::string meldsBlock() {
  const std::string& last = lastBlock["melds"];
  if (pendingMoveCount > 0 || meldTablePlacing() || meldTableLayOff().running) return last;
  int32_t own = 0, other = 0;
  meldTableMeldCounts(own, other);
  std::string block = "MELDS " + std::to_string(own) + " " + std::to_string(other) + "\n";
  const int32_t onTable = stackUsed(sp[12]);
  // Seen from the side, Canasta's melds stand with their lower half below the table top: the
  // point goes up into the part of the card that shows.
  const double v = isCanastaSideView() ? 0.8 : 0.5;
  auto add = [&](int32_t n) {
    THand meld{};
    meldTableGetMeld(n, meld);
    const int32_t count = handUsed(meld);
    if (count == 0) return;
    const int32_t slot = meld.k[count].hi;
    if (slot < 1 || slot > onTable) return;
    block += "MELD " + std::to_string(n) + " " + std::to_string(meldTableOwner(n)) + " " + std::to_string(count) +
             " " + point(card_window::cardPoint(12, slot, 0.5, v)) + " ";
    for (int32_t i = 1; i <= count; i++) block += std::to_string(meld.k[i].t) + " " + std::to_string(meld.k[i].f) + ";";
    block += "\n";
  };
  for (int32_t n = 1; n <= own; n++) add(n);
  for (int32_t n = 21; n <= 20 + other; n++) add(n);
  auto top = [](int32_t stack) {
    const int32_t count = stackUsed(sp[stack]);
    const TCard c = count > 0 ? sp[stack].slots[count].card : TCard{};
    return std::to_string(count) + " " + std::to_string(c.t) + " " + std::to_string(c.f);
  };
  block += "TOPS " + top(11) + " " + top(13) + "\nHANDS";
  for (int32_t seat = 1; seat <= std::min<int32_t>(playerCount, kMaxSeats); seat++)
    block += " " + std::to_string(stackUsed(sp[seat]));
  return block + "\n";
}

// The round and suit icons of the table panel that show (Schwimmen's knock and pass marks, the
// called suit), each with its picture and middle.
std::string iconsBlock() {
  std::string block = "ICONS\n";
  if (dlgIPanel == 0) return block;
  auto add = [&](int32_t e) {
    if (e != 0 && elementShown(dlgIPanel, e) && elementOf(dlgIPanel, e).picture != 0)
      block += "ICON " + std::to_string(e) + " " + std::to_string(elementOf(dlgIPanel, e).picture) + " " +
               elementCentre(dlgIPanel, e) + "\n";
  };
  for (int32_t e : elRoundIcons) add(e);
  for (int32_t e : elSuitIcons) add(e);
  return block;
}

// The header, then the lines sorted, each once.
std::string sortedBlock(const std::string& header, std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  std::string block = header + "\n";
  for (const std::string& l : lines) block += l;
  return block;
}

// The labels drawn since the last frame's report, each once.
std::string labelsBlock() {
  std::vector<TDrawnLabel>& drawn = drawnCardLabels();
  std::vector<std::string> lines;
  for (const TDrawnLabel& l : drawn)
    lines.push_back("LABEL " + std::to_string(l.stack) + " " + std::to_string(l.index) + " " +
                    point(card_window::windowPoint(l.frame, l.middleX, l.middleY, 0)) + " " + l.text + "\n");
  drawn.clear();
  return sortedBlock("LABELS", std::move(lines));
}

// The side view's meld plates drawn since the last frame's report, each once.
std::string platesBlock() {
  std::vector<TDrawnPlate>& drawn = drawnMeldPlates();
  std::vector<std::string> lines;
  for (const TDrawnPlate& p : drawn)
    lines.push_back("PLATE " + std::to_string(p.meld) + " " + point(card_window::windowPoint(p.frame, 0, 0, 0)) + " " +
                    point(card_window::windowPoint(p.frame, 0, -0.4 * p.height, 0)) + "\n");
  drawn.clear();
  return sortedBlock("PLATES", std::move(lines));
}

// The plates the last scene drew, each once, and the boxes a seat's panel keeps out of: the
// window buttons and the decision panel's shown buttons.
std::string drawnBlock() {
  auto box = [](double x0, double y0, double x1, double y1) {
    return std::to_string(std::lround(x0)) + " " + std::to_string(std::lround(y0)) + " " + std::to_string(std::lround(x1)) +
           " " + std::to_string(std::lround(y1));
  };
  std::vector<std::string> lines;
  for (const card_cover::TDrawnPlate& p : card_cover::drawnPlates())
    lines.push_back("DRAWNPLATE " + p.kind + " " + std::to_string(p.seat) + " " + box(p.x0, p.y0, p.x1, p.y1) + " " +
                    lineText(p.text) + "\n");
  double b[4];
  if (windowButtonsBox(b)) lines.push_back("AVOID buttons " + box(b[0], b[1], b[2], b[3]) + "\n");
  if (shownButtonsBox(dlgInGame, b)) lines.push_back("AVOID decision " + box(b[0], b[1], b[2], b[3]) + "\n");
  return sortedBlock("DRAWN", std::move(lines));
}

// The transport keeps no protocol of its own: its lines go into the report as they come.
void reportProtocolLines(const std::string& path) {
  static bool installed = false;
  if (installed) return;
  installed = true;
  auto previous = netTransport.hooks.protocol;
  netTransport.hooks.protocol = [path, previous](const std::string& line) {
    if (previous) previous(line);
    if (std::FILE* f = std::fopen(path.c_str(), "ab")) {
      std::fputs(("PROTO " + line + "\n").c_str(), f);
      std::fclose(f);
    }
  };
}

}  // namespace

void testReportFrame() {
  static const std::string path = reportPath();
  if (path.empty()) return;
  const bool look = lookWanted();
  // A test's program checks every still frame's state against the feedback: the report
  // names each frame where the state missed a change.
  stillFrameCheckEvery = 0;
  // A frame taken for a test tells where its chips were drawn: by the time the report's next
  // lines are read, flying chips have moved on.
  setFrameDumpNote(chipsBlock);
  reportProtocolLines(path);
  for (const int32_t* dialog : {&dlgNetworkChoice, &dlgNetworkCreate, &dlgNetworkJoin, &dlgNetworkGames,
                                &dlgInternet, &dlgLobbyProgress, &dlgNetwork, &dlgChatPanel, &dlgHighscore,
                                &dlgGameList, &dlgMainMenu, &dlgGameOptions[gidSkat], &dlgGameOptions[gidPoker],
                                &dlgGameOptions[gidBlackjack], &dlgGameOptions[gidSiebzehnUndVier], &dlgInGame,
                                &dlgOptions, &appopt.di_vtlgrafik})
    reportBlock(path, "net" + std::to_string(*dialog), netDialogBlock(*dialog));
  reportBlock(path, "screen", screenBlock());
  reportBlock(path, "decision", decisionBlock());
  reportBlock(path, "gamelist", gameListBlock());
  reportBlock(path, "help", helpBlock());
  reportBlock(path, "tutorial", tutorialBlock());
  reportBlock(path, "pointer", pointerBlock());
  reportBlock(path, "focus", focusBlock());
  const TTableClickNote& c = tableClickNote;
  reportBlock(path, "tableclick",
              "TABLECLICK " + std::to_string(c.count) + " " + std::to_string(c.x) + " " + std::to_string(c.y) + " " +
                  std::to_string(c.inputState) + " " + std::to_string(c.hovered) + " " + std::to_string(c.refused) +
                  " " + std::to_string(c.action) + "\n");
  reportBlock(path, "menucards", "MENUCARDS " + std::to_string(menuCardFrames / 30) + "\n");
  if (screenMode == 0) return;
  reportBlock(path, "hand", handBlock());
  reportBlock(path, "chips", chipsBlock());
  reportBlock(path, "casino", casinoReportLines());
  reportBlock(path, "house", houseBlock());
  reportBlock(path, "poker", pokerTableBlock());
  reportBlock(path, "picks", picksBlock());
  reportBlock(path, "piles", pilesBlock());
  const TGameCallbacks* game = registeredGameCallbacks(cg.gameId);
  if (game != nullptr && game->meldTable != nullptr) reportBlock(path, "melds", meldsBlock());
  reportBlock(path, "labels", labelsBlock());
  reportBlock(path, "plates", platesBlock());
  reportBlock(path, "drawn", drawnBlock());
  reportBlock(path, "scene", "SCENE " + std::to_string(drawnSceneEffects.mirror ? 1 : 0) + " " +
                                 std::to_string(drawnSceneEffects.shadows ? 1 : 0) + " " +
                                 std::to_string(stillStateMisses) + "\n");
  reportBlock(path, "icons", iconsBlock());
  const int32_t seats = std::min<int32_t>(cg.gameId == gidSkat ? 3 : playerCount, kMaxSeats);
  for (int32_t seat = 1; seat <= seats; seat++) reportBlock(path, "seat" + std::to_string(seat), seatBlock(seat));
  if (!look) return;
  reportBlock(path, "look", lookFaceBlock());
  reportBlock(path, "texts", lookTextBlock());
  reportBlock(path, "buttons", lookButtonBlock());
}
