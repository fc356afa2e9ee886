// The core's and the card table's calls into the games. Each game registers one table of
// calls for its id at start-up (registerGameCallbacks); every call goes through the table of
// the current game. A game without a table, or a table without an entry, gets the neutral
// answer given with each call.
//
// [SECTION] callback tables
// [SECTION] the games' calls
// [SECTION] the game's area around saving and loading
// [SECTION] area questions of the end of a game
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/cards.h"
#include "engine/game_id.h"
#include "core/game_result.h"

struct TGameState;
struct TGameAreaQueries;
struct TChipSeat;
struct TMeldTableCalls;
struct TSpieler;
class TRecordIo;

// [SECTION] callback tables

// A seat's row of marks beside its mark (Schafkopf: the contract's suit and Tout; Doppelkopf:
// Doppelkopf, fox and Karlchen): each a picture (0 keeps its place empty) and whether the
// highlight lies over it; the row's shift to the left and the marks' spacing in 1/639 units.
struct TSeatMarkRow {
  int32_t count = 0;
  int32_t pictures[3] = {0, 0, 0};
  bool highlighted[3] = {false, false, false};
  float shift = 0, spacing = 0;
};

// How a finished game turns the list totals into the standings (matchScore): each seat's leads
// over the others summed, its best lead (at least 0), the totals themselves, or the totals
// taken only after the game's answer to the end (the chip games rank by their places).
enum TStandingsRule : uint8_t { standingsSumOfLeads, standingsBestLead, standingsTotals, standingsTotalsAfterAnswer };

// A player panel's place over its seat plate in the card table's units: its lift and depth,
// then a turn about x, y and z (degrees) and a shift in 1/639 units after it (War's panels
// lie on the table beside the piles).
struct TPanelPlace {
  float y = 0.7f, z = -0.1f;
  float turnX = 0, turnY = 0, turnZ = 0, shiftX = 0, shiftY = 0;
};

// A chip game's player panel in motion: a shift and a turn about y before the panel takes its
// place (the bounce while the seat talks, Blackjack's seats on their arc), a size factor, and
// at the showdown a lift of two-line panels and a rock about z in degrees.
struct TPanelMotion {
  float x = 0, y = 0, z = 0, turnY = 0, size = 1;
  float lineLift = 0, rock = 0;
};

// How the table's light falls on the cards: the even gradient of the seats; a softer one (the
// meld games' wide hands); Blackjack's, whose seat cards face the dealer (the gradient turned
// as they move to or from the shoe, deeper on the seats, the user's face-down card lit by its
// corner); poker's, whose gradient curves with the table's gray level.
enum TCardLightRule : uint8_t { cardLightEven, cardLightSoft, cardLightFacingDealer, cardLightCurved };

// How a raised hand card rocks: fully; less in a meld game's long hands (from 30 cards on);
// less the more cards the hand holds (Old Maid's hands).
enum THandRock : uint8_t { handRockFull, handRockLongHands, handRockBySize };

// Where the table lies shifted for a game (Blackjack's, toward the dealer's side): the table
// top's picture, and each table style by its own amount (the round, the wavy and the oval one).
struct TTableShift {
  float topX = 0, topY = 0, roundX = 0, wavyX = 0, wavyY = 0, ovalX = 0;
};

// A shift of a stack's resting place on the table, and a turn about z in degrees.
struct TPlaceShift {
  float x = 0, y = 0, z = 0, rotZ = 0;
};

// A game's shift of one stack's resting place (the stack by its number).
struct TStackShift {
  int32_t stack = 0;
  float x = 0, y = 0, z = 0;
};

// The views a seat's correction holds in, as bits.
enum : uint8_t { seatViewNormal = 1, seatViewAbove = 2, seatViewSide = 4, seatViewsAll = 7 };

// A correction of one seat's place in some of the views (seatView bits), added to its turns and
// place once the arc placed it.
struct TSeatCorrection {
  uint8_t views = 0;
  int32_t seat = 0;
  float rotX = 0, rotY = 0, rotZ = 0, x = 0, y = 0, z = 0;
};

// A game's own span of the other seats' arc. The arc's parameter t (-1 at seat 2, +1 at the
// last seat) becomes scale * t + shift; on the wide arc an open hand moves it further by
// openShift and a wide screen scales it by wideScreenScale; on the plain arc a table of three
// seats scales it by threeSeatScale first.
struct TSeatArc {
  double scale = 1, shift = 0, openShift = 0, wideScreenScale = 1, threeSeatScale = 1;
};

// The hand fan: how far a fan of more than one card spreads, the user's and the other seats'
// (1 as wide as the cards' places give), and the user's fan narrowed after all other spreading.
struct THandSpread {
  double user = 1, others = 1, userNarrowing = 1;
};

// The cards of a hand fan by their place b in the fan (-1 .. +1): their shift and turns about z
// and y per unit of b, and the bend of each card.
struct THandFanShape {
  double x = 120, rotZ = -25, rotY = -29;
  float bend = 6;
};

// How the other seats' fans lie in the view from above and from the side: as in the normal
// view; tilted up toward the user and turned by their number of cards (the three-seat table);
// or lying flat, turned along their fan (the meld tables, Hearts).
enum TFarFan : uint8_t { farFanAsNormal, farFanTilted, farFanFlat };

// The cards in the middle (pile 12): scattered, or in a row of three open places (in every
// view, or only in the side view), on poker's board of five, or as Schwimmen's four open cards.
enum TMiddleLayout : uint8_t { middleScattered, middleRow, middleRowFromSide, middleBoard, middleFourOpen };

// Where the won piles lie: off the table, or on the table before the seat that won them, as
// piles 7 to 10 or as the per-seat piles from 15 on.
enum TWonPiles : uint8_t { wonPilesOffTable, wonPilesFrom7, wonPilesFrom15 };

// Where the layout copy lays a card by its face (cardFaceUp): nowhere of its own; on every
// stack, the face-down cards dropped below and the face-up ones past the first raised behind
// (War's piles); or on the seats, the face-down cards turned over and the face-up ones lifted
// toward the dealer (Blackjack's hands).
enum TFaceLayout : uint8_t { faceLayoutNone, faceLayoutPiles, faceLayoutSeats };

// Where a trick card lies: scattered in the middle, or before the seat that played it, on a
// table of four seats or of three (each with places of its own).
enum TTrickPlace : uint8_t { trickScattered, trickBeforeFourSeats, trickBeforeThreeSeats };

// One game's calls by role. An empty entry means the game has no such call.
struct TGameCallbacks {
  void (*newGame)(bool newList) = nullptr;               // NewGame: first TCG::prepareNewGame
  void (*gameStep)(TGameState& gs) = nullptr;            // GameStep: one step of its machine
  void (*resume)(int phase) = nullptr;                   // Resume: 0 before the seats, 1 after
  std::string (*enterHighscore)() = nullptr;             // EnterHighscore: the congratulation
  bool (*isListOver)(const TGameResult& r) = nullptr;    // IsListOver
  std::string (*listText)(const TGameResult& r) = nullptr;    // ListText: the summary line
  std::string (*resultText)(const TGameResult& r) = nullptr;  // ResultText: the result box
  void (*aiMove)() = nullptr;                            // AIMove: the seat to act moves
  // Without aiMove the seat to act moves by the core's automatic decision (autoDecide).
  bool aiMoveByAutoDecide = false;
  // The check of an accepted action before anyone sees it: false refuses it (the game then
  // keeps its decision open).
  bool (*checkAction)(int kind, int32_t a, int32_t b) = nullptr;
  void (*aiObserve)(int kind, int32_t a, int32_t b) = nullptr;  // AIObserve of a taken action
  // A new game clears the game's own record of seat 1..6 beside the core's observation lists
  // (Schwimmen: what the computer takes the seat to collect, judged from the last deal).
  void (*freshSeat)(int32_t seat) = nullptr;
  bool (*isTrump)(const TCard& c) = nullptr;             // the shared trump test
  // The computer players' suit counts and filters: a suit's count leaves the trumps out (the
  // trumps are a suit of their own); a suit is only its printed cards, with no trumps in it;
  // the suit filters keep every card (Schnapsen's players weigh all their cards).
  bool suitsWithoutTrumps = false;
  bool printedSuitsOnly = false;
  bool suitFiltersKeepAll = false;
  // An ace also counts low in a straight (poker): a wheel's ace sorts below the two.
  bool aceLowInStraight = false;
  // A cleared hand keeps its markers (Canasta keeps its own data there while it rebuilds lists).
  bool clearKeepsMarkers = false;
  // The card table's questions.
  bool (*isSeatHandOpen)(int32_t seat) = nullptr;
  bool (*isLegalCard)(const TCard& card) = nullptr;
  bool (*isLegalFollow)(const TCard& card, const TCard& ledCard) = nullptr;
  bool (*allCardsSelectable)() = nullptr;
  TCard (*ledTrickCard)() = nullptr;                     // the first card of the current trick
  void (*refreshSeatMarks)() = nullptr;                  // the seats' marks on the table panel
  // Puts the game's answers to the decision builder's questions into `q` (its own entries).
  void (*areaAnswers)(TGameAreaQueries& q) = nullptr;
  // The game's module-level lists into its area before saving, and back after loading.
  void (*listsToArea)() = nullptr;
  void (*listsFromArea)() = nullptr;
  // The fields of the game's area (and of its saved lists) in the saved image, at the
  // area's place in the block.
  void (*areaImageIo)(TRecordIo& io, TGameState& gs) = nullptr;
  // Why the game's area (and its saved lists) in a loaded block cannot be used, "" when it
  // can: every field the game reads as an index, count or state lies within what it writes.
  std::string (*checkArea)(const TGameState& gs) = nullptr;
  // Mau-Mau: the role a rank carries (31..35, 33 the wish card; 0 none), the suit wished
  // on a wish card (0 none), and whether the winner collects the points (positive scoring).
  int32_t (*cardRole)(int32_t rank) = nullptr;
  int32_t (*wishedSuit)() = nullptr;
  bool (*winnerCollects)() = nullptr;
  // War's card table hooks: the face-up test of a card, its own seat pile after the table's
  // layout, its steps at the end of the table layout, and the text of a seat's player panel.
  bool (*cardFaceUp)(int32_t stack, int32_t slot) = nullptr;
  // The other seats' resting cards show the side cardFaceUp names (the face when it is up, else
  // the back) instead of being held face toward their owner (Blackjack's open table). On such
  // a table the user's cards and the cards in flight draw both sides (their pose turns the
  // right one up), the user's face-down cards show their faces in the table's mirror, and a
  // card dealt face down shows the plain picture on its way.
  bool seatCardsShowFaceUp = false;
  // On an open table: the stacks whose cards lie face down (bit n for stack n; the shoe, the
  // played-out pile), and the played-out pile, whose cards stay closed even on their way to it.
  uint32_t closedStacks = 0;
  int32_t discardPile = 0;
  void (*placeSeat)(TSpieler& stack) = nullptr;
  void (*tableLayout)() = nullptr;
  std::string (*panelText)(int32_t seat) = nullptr;
  // Old Maid's step at the end of a trick card's placement.
  void (*trickLayout)() = nullptr;
  // The seat whose hand the user selects cards from, and whether a seat's cards take the
  // user's picks (Old Maid: the other hands). Without them: seat 1, and only seat 1.
  int32_t (*activeSeat)() = nullptr;
  bool (*pickSeat)(int32_t seat) = nullptr;
  // The pick pass names the other seats' hand cards (Old Maid): a hand card's name carries its
  // seat, and of several cards under the pointer the lowest name is taken.
  bool picksFromOtherHands = false;
  // A hand card under the pointer is taken before the piles' cards under it, and of two meld
  // table cards the nearer meld's (the hand and the melds overlap on Canasta's table).
  bool handPickedBeforePiles = false;
  // A seat's marker shows for the game's own reason (Canasta: the user's partner while the
  // partner announcement shows).
  bool (*seatMarked)(int32_t seat) = nullptr;
  // The chip games' money text of an amount in chip units, and poker's highscore table by
  // its variant (3 Split Limit, 2 Pot Limit, 1 No Limit).
  std::string (*formatMoney)(int32_t amount) = nullptr;
  int (*highscoreTable)() = nullptr;
  // Schnapsen: the game's row values are the list totals themselves (each seat's points left
  // of the running Bummerl), not amounts added to them.
  bool (*rowValuesAreTotals)() = nullptr;
  // Schnapsen's search, run once per frame by the frame handler.
  void (*frameSearch)() = nullptr;
  // A game that fills the game-list dialog with its own score sheet (listEnded: the list is
  // over), and a game's own text of the match-end box from the winners' sentence the core
  // built (Schnapsen, Jass, poker, Blackjack); without it the won and lost points follow.
  void (*scoreSheet)(bool listEnded) = nullptr;
  std::string (*matchEndText)(const std::string& winnerSentence) = nullptr;
  // Schwimmen: the card table sorted a single card into the middle at this slot.
  void (*noteLaidSlot)(int32_t slot) = nullptr;
  // Schnapsen's hooks of the card table: the marriage lookup of the hand card in `slot` the
  // user hovers (mode 1) or lifts (mode 2), true when it forms one; the guard that keeps the
  // lift feedback out while a lookup runs; a card of a closed hand shown face up (the
  // computer's announced marriage); the label of a won pile, "" for none.
  bool (*announceMarriage)(int32_t mode, int32_t slot) = nullptr;
  bool (*marriageBusy)() = nullptr;
  bool (*shownHandCard)(int32_t seat, int32_t slot) = nullptr;
  std::string (*pileLabel)(int32_t stack) = nullptr;
  // The stock's top card shows the stock's count on its back (the card under it while the top
  // one leaves), within the stock's first ten cards.
  bool stockCountOnBack = false;
  // Jass's and Hearts's position 1..4 of the next card in the trick (the trick cards' order
  // on the table), and Hearts's deal that passes across.
  int32_t (*trickPosition)() = nullptr;
  bool (*passesAcross)() = nullptr;
  // A trick game that lays each trick card by its seat (Skat, Doppelkopf, Schafkopf, Jass,
  // Hearts); a seat's camera looks from further back at its cards.
  bool laysTrickBySeat = false;
  // Cards pass between the hands before the tricks (Hearts, sub-state 0): the laid selection
  // moves together onto its pile, the passed cards fly the passing curves, and the cards dealt
  // from the won piles fly plainly.
  bool passesCards = false;
  // Rommé: highscores are entered (its positive scoring).
  bool (*highscoreFlag)() = nullptr;
  // Meld games' rules the card table asks: a meld it may show as valid, laying off on other
  // seats' melds, and Gin's deadwood limit while a knock is laid out.
  bool (*isValidMeld)(const THand& meld) = nullptr;
  bool (*mayLayOffOnOthers)() = nullptr;
  bool (*deadwoodLimit)() = nullptr;
  // The meld game's shading of unplayable cards: none while laying off on other seats' melds
  // is allowed, the user's hand always at step 6 and while the deadwood limit holds.
  bool shadeByMeldRules = false;
  // The laying down takes the decision's raised cards (the selection); the wild cards are
  // laid first, then the natural ones, each in selection order.
  bool laysRaisedSelection = false;
  bool wildCardsLaidFirst = false;
  // A laid-off card that takes a joker's place (the formed meld's entry marked 444) goes to
  // the joker's slot; and the card table's error note of a lay-off that forms no valid meld.
  bool layOffTakesJokerPlace = false;
  const char* invalidLayOffNote = "ismeldung(newh)=false";
  // Poker's learning from the seat to act: whether its case memory takes a situation now (a
  // learning mode that records them, none pending), and the call that takes it.
  bool (*situationWanted)() = nullptr;
  void (*noteSituation)() = nullptr;
  // Blackjack's card table questions: a seat's signed offset from the middle seat and its
  // angle on the arc (degrees), the dealer's seat, the decks in the shoe, the "17 und 4"
  // variant, every player finished; and a landed card the computer players may count
  // (kind 0 dealt, 1 out of the shoe, 2 slid under it, 3 turned face up, 4 turned again).
  int32_t (*seatOffset)(int32_t stack) = nullptr;
  float (*seatAngle)(int32_t stack) = nullptr;
  int32_t (*dealerSeat)() = nullptr;
  // The text of the value badge on a seat's hand ("!" and the value, or its natural's name);
  // without the call no hand has a badge.
  std::string (*handBadge)(int32_t stack) = nullptr;
  int32_t (*shoeDecks)() = nullptr;
  bool (*variant17und4)() = nullptr;
  bool (*allPlayersDone)() = nullptr;
  void (*observeCard)(int32_t kind, bool faceUp, const TCard& card) = nullptr;
  // The meld game's lay-off builder: meld n with the cards placed (clickPos: the clicked place
  // in the meld, 0 when only asked), empty when they cannot all be laid off.
  void (*formLayOff)(const THand& cards, int32_t meldNo, int32_t clickPos, THand& out) = nullptr;
  // The meld game's meld table (core/meld_table_calls.h); none outside the meld games.
  const TMeldTableCalls* meldTable = nullptr;
  // A hand card the game keeps an eye on by its slot (Rommé's card taken from the discard
  // pile): the card left slot pos, or a card went from slot `from` to slot `to`.
  void (*markedCardLeaves)(const TCard& card, int32_t pos) = nullptr;
  void (*markedCardFollows)(int32_t from, int32_t to) = nullptr;
  // Jass: the card being played, which the card table writes into the trick slot it lands in
  // (the seat's own slot keeps its card until the step writes the hand back).
  bool (*storedPlayCard)(TCard& card) = nullptr;
  // A hand that melds its last card onto the meld table is empty at once (Canasta; Rommé while
  // it runs as Gin Rummy); without the call it keeps its count until its moves land.
  bool (*lastMeldEmptiesHand)() = nullptr;
  // Whether the marked card follows a hand's relayout now (Rommé: not in Gin Rummy, nor at
  // steps 1 and 2); and a card landing in the user's hand lights when it may follow the top
  // card of pile 14 (Mau-Mau).
  bool (*layoutMarksFollow)() = nullptr;
  bool landingLightsPlayable = false;
  // A card going into a hand's layout place lands as a dealt card (Old Maid's hands take
  // cards from the other seats).
  bool layoutMovesLandAsDealt = false;
  // The seats' stacks are piles, not fanned hands (War): a card leaving one takes its count
  // down by one, with no layout copy to read it from.
  bool seatStacksArePiles = false;
  // A game whose computer player works on the stacks themselves: around its move the core
  // only refreshes the hand copies and never restores the stacks from the seat records.
  bool keepsStacksAroundAIMove = false;
  // A clock in the game's state (offset into TGameState and size) that moves every frame while
  // nothing on the table is drawn from it (poker's mood phase): a still table is known without it.
  size_t undrawnClockOffset = 0, undrawnClockSize = 0;
  // A game that never reads the finished moves of a hand closing up behind a played card:
  // while moves land at once, the card table gives the cards their places without moves.
  bool handClosesWithoutMoves = false;
  // A game whose computer player reads only its decisions' option values and count: a
  // computer seat's decision is never shown, so its captions are not looked up and built.
  bool computerDecisionsWithoutCaptions = false;
  // With keepsStacksAroundAIMove: the stacks (bit n for sp[n]) whose hand copies the computer
  // player reads, the only ones refreshed before its move; 0 refreshes every stack.
  uint32_t stacksReadByAIMove = 0;
  // A game whose code changes the decision block only by asking its next decision, and
  // never asks one that reads savedBl: a computer seat's copy of its decision is taken only
  // when something may read it or the block changes otherwise, not at every decision.
  bool decisionCopyWaits = false;
  // The "gesund" question offers "Grand Hand" as its other answer instead of "Vorbehalt".
  bool grandHandInsteadOfVorbehalt = false;
  // A seat may announce (Re, Kontra and their follow-ups) with the card it plays.
  bool announcesWithPlay = false;
  // The "Weiter" question takes the cards out of the user's reach.
  bool continueLocksCards = false;
  // Decision 37 asks for a card to play (with the call of the last card), not to go on.
  bool decision37Plays = false;
  // The automatic decision always answers an offered question instead of turning to the cards
  // by chance.
  bool autoAnswersOptions = false;
  // When the clock runs out on a bidding question (autoDecide's list), the first option is
  // taken instead of the last, and a pile pick in progress is dropped first.
  bool expiryTakesFirstOption = false;
  // At a network table the automatic decision of a pile-only question takes a pile itself
  // (the stock for the discard pile's stand-ins -12 and -14).
  bool netAutoTakesPile = false;
  // The melding decision played against the turn clock (0 none): answering it keeps the clock
  // running, and when it expires the game's melding rule decides.
  int32_t timedMeldDecision = 0;
  // A card played comes from another seat's hand: its action names that seat.
  bool playsFromOtherSeat = false;
  // In melding mode the raised cards are the ones passed: the automatic decision passes three.
  bool meldingModePasses = false;
  // A network seat that is lost folds at once.
  bool lostSeatFolds = false;
  // The cards a network move brings clear the game's taken-pile flag.
  bool movedCardsClearPileFlag = false;
  // The preview while the pointer rests on option `option` (its value `value`) of the user's
  // decision panel: the game may set the trump or contract for it and re-sort the hand.
  void (*decisionPreview)(int32_t option, int32_t value) = nullptr;
  // The user's raised cards: copied into the game's selection while the user is to act
  // (Hearts' cards to pass), the game's controls refreshed after a click raised or lowered one
  // (without it the decision panel's first two-option button is enabled), and the count of
  // raised cards of a game that keeps at most one (Go Fish).
  void (*copySelection)() = nullptr;
  void (*selectionChanged)() = nullptr;
  int32_t (*selectedCardCount)() = nullptr;
  // The game's step of the window's relayout (Hearts redraws its table signs).
  void (*relayout)() = nullptr;
  // The stacks past the seats that the card table walks as seats: 6 reaches the won-trick
  // piles 7 to 10, 14 the per-seat piles from 15 on; 0 only the seats.
  int32_t stacksWalkedAsSeats = 0;
  // Faces on the table: the centre pile shows its faces in the mirror (Go Fish, Old Maid) or
  // draws both sides in the table and mirror passes (Mau-Mau); the seat piles lie face down and
  // a card shows its face only while it moves or on the piles from 15 on (War).
  bool centreFacesInMirror = false;
  bool centreBothSides = false;
  bool seatPilesFaceDown = false;
  // The plate kind of a pile's label (pileLabel), and whether the labels are the book counts on
  // the piles from 15 on (Go Fish), placed beside the piles; otherwise on the top card.
  int32_t (*pileLabelKind)(int32_t stack) = nullptr;
  bool bookPileLabels = false;
  // The per-seat piles from 15 on lie face down, as the stock's cards whose places they take
  // (Go Fish's books, Old Maid's pairs): they show their backs, as the skat's pile 15 does.
  bool perSeatPilesFaceDown = false;
  // The row of marks the card table draws beside a seat's mark; without it the mark alone.
  void (*seatMarkRow)(int32_t seat, TSeatMarkRow& row) = nullptr;
  // A seat's marks draw while its turn marker is hidden (the contract's marks), and the turn
  // markers stay when a game ends (the last contract's marks remain readable).
  bool marksWithoutTurnMarker = false;
  bool marksStayAtEnd = false;
  // The user's player panel moves down while seat 2's hand lies open beside it.
  bool firstPanelBelowOpenHand = false;
  // A long panel text lies in a narrower frame and its second line is centred (War's panels
  // on the table).
  bool centredPanelLines = false;
  // The seats' hands draw in the order the view meets them: turned in the mirror pass and
  // while a hand lies open; otherwise only the mirror's second sweep turns them. The won piles
  // 7.. draw in the seats' order as well (War's piles beside the seats).
  bool handsTurnWithView = false;
  bool wonPilesInSeatOrder = false;
  // Every seat's hand draws first to last, not the user's alone (Blackjack's hands, whose
  // cards fan out toward the dealer).
  bool seatHandsInOrder = false;
  // The won-trick piles 7 to 10 are stacked like the stock (drawn thinned out at low detail).
  bool wonPilesStacked = false;
  // At low detail the other stacks of ten cards or more draw every card in pass 2; otherwise
  // every other card between their ends is left out there.
  bool longStacksDrawnWhole = false;
  // The resting cards of the centre pile 12 show their faces at the lowest effects level.
  bool centreFacesAtLowEffects = false;
  // Cards passed between the hands hide their faces while they fly (Hearts' pass).
  bool passedCardsHidden = false;
  // The stock is shaded once a card was played to the middle (Mau-Mau).
  bool stockShadedAfterPlay = false;
  // A won game of the user is applauded; not in games without a winner to cheer (Old Maid).
  bool applauded = true;
  // Only a game the area's skatApplauds approves is applauded.
  bool applaudedByArea = false;
  // The decision panel's single button is narrower (Old Maid's "Weiter" beside the hands).
  bool narrowSingleButton = false;
  // The decision row's buttons move this far right (negative: left) after their layout.
  int32_t decisionButtonsShift = 0;
  // The decision panel keeps its frame and place while a decision shows; otherwise it becomes
  // frameless at the panel's bottom place with its top row moved up.
  bool decisionPanelKeepsFrame = false;
  // The table panel's action buttons are the seats' own (1..6): the others stay hidden, and a
  // folded seat's button hides.
  bool seatActionButtons = false;
  // The four-button bet row enables its raise options by the area's pokerOptionEnabled.
  bool betOptionsByArea = false;
  // The four-option row's buttons: laid out for the game's betting terms (German or English by
  // the area's pokerGermanTerms), or wider and further left (Schafkopf); else the standard row.
  bool fourOptionRowByTerms = false;
  bool wideFourOptionRow = false;
  // The game's name, key and code follow its betting limit (renamed at every restore).
  bool namedByBetLimit = false;
  // The chip house's seat is the dealer's: named the dealer, its cards placed at a restore.
  bool dealerAtHouseSeat = false;
  // The variant the game runs as while its variant flag is set (its strength selector speaks
  // for it); gidNone without one. And whether the variant has its own in-game help.
  TGameId variantId = gidNone;
  bool variantOwnHelp = false;
  // The variant's options dialog has its own player name edit, read for the user's name.
  bool variantOwnPlayerName = false;
  // The seat icons' places: the two round icons side by side (Schafkopf), the five suit icons
  // in a column (Doppelkopf).
  bool roundIconsPaired = false;
  bool suitIconsInColumn = false;
  // The chip games (poker, Blackjack): the table draws and moves their chips. Their seat
  // records; the bank's supply at a new match for a seat count (rows 0..4, and the markers
  // waiting in the bank); the currency (1 cents, 3 dollars, other euros); the factor of the
  // game's speed now (1 normally); the game's own step of the chips' animation; and the
  // ranking's questions: a seat takes part, a player reached the house limit, the seats that
  // cannot pay get their final place, and how many seats can still pay (poker the blind,
  // Blackjack the minimum bet; the user always counts).
  bool chipGame = false;
  TChipSeat* (*chipSeat)(int32_t seat) = nullptr;
  void (*bankSupply)(int32_t seats, int32_t* rows, int32_t& markers) = nullptr;
  int32_t (*chipSet)() = nullptr;
  float (*speedFactor)() = nullptr;
  void (*animateChips)(float sixths) = nullptr;
  bool (*chipSeatInGame)(int32_t seat) = nullptr;
  bool (*playerReachedLimit)() = nullptr;
  void (*placeBrokeSeats)(int keep, int flag) = nullptr;
  int32_t (*seatsAbleToPay)() = nullptr;
  // A result saved between two games is replayed after loading: the game counts what it
  // counts between games (poker's series of matches).
  void (*resultReplayed)() = nullptr;
  // The chips' table form: false poker's (seat stacks, pot, markers at the seats), true
  // Blackjack's (the bank behind the dealer, bet stacks before the seats on an arc placed by
  // seatAngle, seatOffset and dealerSeat).
  bool chipArcTable = false;
  // The chip games' bet buttons: placed and enabled for a bet decision, and a click on button
  // 0..3 (small step up, down, large step up, down).
  void (*betControls)() = nullptr;
  void (*betButtonClick)(int32_t button) = nullptr;
  // A text said at a seat 1..6 of a chip game, kept as the seat's speech (Blackjack keeps it
  // in its own seat record as well).
  void (*seatSpeech)(int32_t seat, const std::string& text) = nullptr;
  // Schnapsen: the turned-up trump lies face up under the stock; the mirror then shows the
  // stock as it lies.
  bool (*trumpShown)() = nullptr;
  // The decision panel's row of buttons: its shift from the panel's middle, or the game's own
  // while it follows the game's state (Rommé, Canasta).
  int32_t decisionRowOffset = 43;
  int32_t (*decisionRowOffsetNow)() = nullptr;
  // Whether the user's button that answers `value` is enabled now (Canasta's meld and take-back
  // buttons follow the selection and the turn's lay-downs); without it every button is.
  bool (*decisionOptionEnabled)(int32_t value) = nullptr;
  // The game list's money row: none in the games that count no money, or the game says when.
  bool noMoneyRow = false;
  bool (*moneyRowShown)() = nullptr;
  // The money row pays the list totals at this many cents a point (Schafkopf's tariff) instead
  // of showing the standings.
  int32_t (*centsPerPoint)() = nullptr;
  // The money row pays the standings by the game's own money rate (its tariff) while the game
  // plays for money.
  bool moneyRateRow = false;
  // The game runs as Gin Rummy while rommeIsGinVariant says so: the game list adds the Gin
  // bonus rows and label, and its points carry a plus sign.
  bool ginVariant = false;
  // Points are written as bare numbers (no plus sign, zero shown).
  bool plainPoints = false;
  // The seats' places, drop-outs and blinds live in the game's own area, not in the shared
  // chip seats; its seats stay in the money while they can pay the big blind.
  bool chipStateInArea = false;
  // Each seat's list total at a new list, or 0 without the call.
  int32_t (*listStartTotal)() = nullptr;
  // The seat marks' lift above the plate in 1/639 units: the user's seat right and up, the
  // other seats up, or the game's own lift of a seat (Rommé).
  float markLiftFirstX = 0, markLiftFirstY = 0, markLiftOthersY = 0;
  float (*markLiftOf)(int32_t seat) = nullptr;
  // The standings view of the game list: the game's own score sheet (Schnapsen, Jass: filled
  // by scoreSheet when the game has one) or the chip games' ranking instead of the standard
  // tables; and whether the list keeps its summary line there (Skat, the chip games).
  bool ownStandingsSheet = false;
  bool rankingStandings = false;
  bool standingsKeepSummary = false;
  // A seat name's width limit in the standings (text units; the chip games' money needs room).
  int32_t seatNameWidth = 125;
  // The standings rule, or the game's own while its options decide it (Mau-Mau).
  TStandingsRule standings = standingsSumOfLeads;
  TStandingsRule (*standingsNow)() = nullptr;
  // The lowest value wins the match.
  bool lowestWins = false;
  // The result box is not shown at the end of a game; otherwise the buttons kind of its message
  // box (0 the plain one).
  bool noResultBox = false;
  int32_t resultBoxButtons = 0;
  // The card table's limit of a card's reflection alpha `a` at height v (0 bottom .. 1 top):
  // the card lies on `stack`, or moves to dstStack; firstTrickCard: it is the current trick's
  // first card. Without it the reflection is the table's own.
  float (*limitReflection)(float a, float v, int32_t stack, bool moving, int32_t dstStack,
                           bool firstTrickCard) = nullptr;
  // The player panels' places: the user's seat and the other seats; the chip games move them.
  TPanelPlace panelFirst{0.73f, -0.1f};
  TPanelPlace panelOthers{0.7f, -0.1f};
  // Table units the user's panel stands further back in the view from above, off the user's
  // cards lying before it.
  float panelFirstBackFromAbove = 0;
  void (*panelMotion)(int32_t seat, TPanelMotion& m) = nullptr;
  // In the side view the other seats' panels are drawn 15% larger.
  bool panelsGrowInSideView = false;
  // The trick's cards take the light's gradient deeper (Skat, Hearts).
  bool trickDeepShade = false;
  // A move lays its card face up or down by cardFaceUp as it starts (War, Blackjack).
  bool targetsAtMoveStart = false;
  // The won piles 7 to 10 animate with the seats (Hearts, War), and the per-seat piles from
  // 15 on animate up to the seats' last one in place of the shared piles (War).
  bool wonPilesAnimate = false;
  bool seatPilesAnimate = false;
  // Whether a card landing past the seats is heard (Schwimmen's middle, Blackjack's shoe);
  // without it every such landing is.
  bool (*landingHeard)(int32_t srcStack, int32_t dstStack, int32_t dstIndex) = nullptr;
  // The cards' own flights. A dealt card flies on the lift alone and keeps no dealt option
  // (War's piles). The lift is the low one that turns about y as the card goes, and a dealt card
  // flies on it alone (Blackjack's cards slide over the table).
  bool dealsFlyStraight = false;
  bool cardsSlideLow = false;
  // Cards lift low over the meld table: a card from the hand takes the lift on its curve, and a
  // lifted card not from the stock rises only 80 (Canasta).
  bool lowFlightsOverMelds = false;
  // The pile cards beside the seats (War): a lifted card rises 280 and holds 50 higher over its
  // middle, a card turned in place lifts without a flutter, raised pile cards rock about y, and
  // raised cards shuffle out wider.
  bool pileCardFlights = false;
  // A card lifted into a stack's second slot rises 540 instead of 500 (Skat).
  bool secondSlotLiftsHigher = false;
  // The stock is the skat the seats lay into and take up (Skat): cards going to it from the hand
  // or seats 2 and 3 turn about z (from the hand dipping), seat 2's turn over at the flight's
  // pace in the view from above (at double pace otherwise), and at phase 7 its cards swing left
  // into the hand.
  bool stockFlightTouches = false;
  // The trick's own flights (Skat): a trick card going to piles 4 to 9 rises by its place in
  // the trick, a card curving to the middle while pile 12 holds cards dips and swings, and one
  // gathered from pile 12 to pile 7 in the side view is tossed.
  bool trickFlightTouches = false;
  // The middle exchange at phase 4 (Schwimmen): the hand, the middle and the stock swap cards
  // in their own flights (step 4 starts them together, the stock's cards swing aside).
  bool middleExchangeFlights = false;
  // A card drawn onto the stock (11) slides sideways, the same way each time (Schnapsen).
  bool drawnToStockTurns = false;
  // A flipped card dips 120 in its last third (poker).
  bool flipDipsAtEnd = false;
  // Cards from the hand, the stock or the discard pile to stack -1 at step 1 outside phase 1
  // move at 0.7 of the speed (Canasta's opening draw).
  bool slowOpeningDraw = false;
  // While the meld table places cards its placing speed runs the moves' start delays (Rommé).
  bool placingPacesDelays = false;
  // How far a raised hand card the pointer is not on lifts (Schnapsen's lower); the pointer's
  // own card lifts 40.
  float raisedHandCardLift = 40;
  // How a raised hand card rocks (THandRock).
  THandRock handRock = handRockFull;
  // How the table's light falls on the cards in pass 0 (TCardLightRule).
  TCardLightRule cardLightRule = cardLightEven;
  // The shade request shows through the cards' alpha (1.28 A - 0.22) outside the tutorial
  // (Skat); elsewhere a card's output alpha is 1.
  bool shadeThroughAlpha = false;
  // The user's hand never takes the shade request (Canasta marks its cards otherwise).
  bool userHandUnshaded = false;
  // A shaded card reads the panel button of its seat, not the one of its slot (poker's hands).
  bool shadeBySeatButton = false;
  // The current trick's led card keeps its own mirror image (Skat's limitReflection reads it).
  bool ledCardReflects = false;
  // Face-down cards of a seat tilt up while their player looks at them, and a face-down card
  // on its way to or from a seat tilts with its flight (Blackjack).
  bool faceDownCardsPeeked = false;
  // Chips moving to or from the bank outside the deal glide evenly and land unheard (poker's
  // bank off the table); without it they fly and land like any chip (Blackjack's bank).
  bool bankChipsGlide = false;
  // The same while the game says so (Blackjack while it changes a stack's chips with the bank).
  bool (*bankChipsGlideNow)() = nullptr;
  // Poker marks its seats with the chips' own plate and cursor markers: the frame leaves the
  // table panel's seat markers alone, and nothing on the table lifts under the pointer.
  bool seatMarkersByChips = false;
  bool cardsStayDownUnderPointer = false;
  // The seats carry no name label beside their plate (the chip games label them with their
  // money), and no announcement over the turn marker (Blackjack).
  bool seatLabelsHidden = false;
  bool noSeatAnnouncements = false;
  // A player panel's spoken text carries the seat's stake: a text ending in ")" breaks at its
  // last space, seat 2 of five or more seats breaks from 22 characters on, and a timed bubble
  // on one line keeps the full size (poker).
  bool panelTextsWithStakes = false;
  // The frame of the panel over an open hand lies further toward the viewer (Rommé, Canasta,
  // poker).
  bool openHandPanelForward = false;
  // A laid-open hand lies 80 further right, and 550 further back in the tutorial (Canasta).
  bool openHandsShiftedRight = false;
  // Seen from above, a laid-open hand stays where the seat's hand lay, the side seats' moved
  // into the window and the last seat's back from the user's chips: the middle of the table
  // holds the board, the stock and the chips (poker).
  bool openHandsAtSeatFromAbove = false;
  // The seat plates stand on the arc the seats' angles give (Blackjack, the dealer's a little
  // aside); otherwise the other seats' plates face the viewer from behind the cards.
  bool seatPlatesOnArc = false;
  // The side seats' plates (2 and 4 of the four-seat trick table) turn a little further toward
  // the viewer than their seats, and move apart.
  bool sidePlatesTurnFurther = false;
  // Seats 2 and 3 sit at the table's sides facing the user (the three-seat table): in the view
  // from above their open hands stand turned toward the user and their marks and panels stay
  // in front of the hands; their panels, messages and cursor centres take the side places.
  bool sideSeatsFaceUser = false;
  // Seat 2's camera looks from this far right (War's second pile beside the seat).
  double secondSeatCameraShift = 0;
  // The stock lies closed: cards going into it or between it and pile 15 never show a face in
  // the mirror, nor turn their picture.
  bool stockStaysClosed = false;
  // In the side view the mirror shows the faces of the middle pile 12 and its cards on the way.
  bool middleFacesInSideView = false;
  // The mirror draws both sides of the trick's cards in the side view and of every card going
  // to the trick.
  bool trickBothSidesInMirror = false;
  // The melds stand upright in the side view (the meld table seen from the side).
  bool meldsUprightInSideView = false;
  // The melds take wild cards and close at seven cards: a closed meld shows its back in the
  // mirror and every other card at the lowest detail, and a lay-off over a wild card hops higher.
  bool wildCardMelds = false;
  // A meld belongs to the partnership, not to the seat that laid it.
  bool meldsOwnedBySide = false;
  // The seat plates lie around the meld table: smaller marks, panels and messages turned to the
  // table's sides, and each seat's camera nearer by its place.
  bool seatsAroundMeldTable = false;
  // The last stack that counts as a seat for a card's lift and strips (War: the seats alone,
  // its piles from 4 on; otherwise the won-trick piles up to 10 as well).
  int32_t lastSeatLikeStack = 10;
  // The card pictures are the Skat deck's own sheets: 32 cards, no low-detail sheet or joker.
  bool skatDeckPictures = false;
  // With more than four seats the seats lie closer: a seat's hit radius shrinks.
  bool closeSeatsBeyondFour = false;
  // Card pictures that lie turned: none at all; those of this stack (0 none); not those of
  // cards going to the per-seat piles from 15 on.
  bool noTurnedPictures = false;
  int32_t turnedPictureStack = 0;
  bool seatPilesUpright = false;
  // The text plates lie tilted back like the table (poker's money labels), not only when the
  // caller asks.
  bool textPlatesTilted = false;
  // The voice setting "Nur Kommentare" lets these codes through (bit n: code n); 0: the
  // remarks 27 to 41.
  uint64_t remarkCodes = 0;
  // A computer seat makes at most one comment per move (games whose moves are many).
  bool oneCommentPerMove = false;
  // A voice sample starting with "X" of at most four letters is a silent mark: no bubble, no
  // voice (War).
  bool silentMarkSamples = false;
  // The sound names of the rule texts drop only apostrophes, keeping marks and spaces.
  bool ruleSoundsKeepMarks = false;
  // The table's shift for the game, and the oval table's size factor (wider for the meld games).
  TTableShift tableShift{};
  float ovalTableScale = 1;
  // The stacks whose cards bend in at least four strips at every detail level (bit n for
  // stack n, stacks below 0 as stack 0): Skat's every stack, Blackjack's stacks below 10.
  uint32_t fineStripStacks = 0;
  // Every machine of a network table deals the same cards (the new deal passes the network's
  // barrier and takes the leading machine's stock): only such a game is offered for network
  // play.
  bool sharesNetworkDeal = false;

  // Where the table lays the seats, the piles and their cards.
  // The seats stand on the wide arc of the meld and poker tables (the user's seat further back,
  // the others on an arc of their own); otherwise on the plain arc, or on its longer form that
  // turns the seats further toward the middle (the four-seat trick games).
  bool seatsOnWideArc = false;
  bool longSeatArc = false;
  TSeatArc seatArc{};
  // The other seats turn toward the table's middle: their turn about y becomes
  // seatTurnScale * rotY + seatTurnShift.
  float seatTurnScale = 1, seatTurnShift = 0;
  // The game's corrections of single seats by view, and its shifts of stacks' resting places.
  std::span<const TSeatCorrection> seatCorrections{};
  std::span<const TStackShift> stackShifts{};
  // The game's placeSeat lays a seat's cards in place of the hand fan (Blackjack); otherwise
  // it follows the fan.
  bool seatCardsWithoutFan = false;
  // The hand fans: their spread, the shape of every hand's fan and of the other seats' fans on
  // a table of at most three seats (none: the same shape), a fan for hands of thirty cards
  // and more (Canasta's: wider still on a wide screen and from above), and how the other
  // seats' fans lie from above and from the side.
  THandSpread handSpread{};
  THandFanShape handFan{};
  const THandFanShape* fewSeatsFarFan = nullptr;
  bool longHandFan = false;
  TFarFan farFan = farFanAsNormal;
  // The other seats' flat fans lie so in every view, lower where not seen from the side.
  bool farFansFlatInEveryView = false;
  // In the view from above every hand fans out further right and a little wider, its cards
  // turned flatter (the three-seat table).
  bool handsShiftedFromAbove = false;
  // The stock's place moved from the plain one, and a stock that is a shoe: three decks stand
  // it further back, and its cards lie the thinner the more decks it holds.
  TPlaceShift stockShift{};
  bool stockIsShoe = false;
  // Pile 15's resting place (x, y, z and the turns about x, y and z).
  float pile15Place[6] = {-160, 274, -470, -89, -5, 0};
  // The middle's cards (TMiddleLayout).
  TMiddleLayout middleLayout = middleScattered;
  // The stock lies at the end of the board, its cards turned along it (poker's deck).
  bool stockAtBoard = false;
  // In a game with a meld table the stock and the discard pile lie beside it: the stock moved by
  // meldStockShift, its cards turned by meldStockCardTurn degrees and, of three packs, lying
  // further apart; a wild card (a two or a Joker) on the discard pile lies crosswise.
  TPlaceShift meldStockShift{};
  float meldStockCardTurn = 38;
  bool threePackStockSpread = false;
  bool wildCardsCrosswise = false;
  // The won piles, the first one's place moved, and their shift back in the view from above.
  TWonPiles wonPiles = wonPilesOffTable;
  TPlaceShift firstWonPileShift{};
  float wonPilesBackFromAbove = 0;
  // Table units the trick pile (poker's board) lies further back in the view from above, away
  // from the user's hand and the stock lying before it.
  float boardBackFromAbove = 0;
  // In the view from above the other seats sit around the table by their places (left, across,
  // right), facing its middle; the pointer finds them there too.
  bool seatsBySlotFromAbove = false;
  // The game's own table in the tutorial: its seats and piles moved for the lessons.
  void (*tutorialTable)() = nullptr;
  // A new layout keeps the piles' cards and leaves the won piles where they lie.
  bool layoutKeepsPiles = false;
  // The table's zoom, on a 4:3 window and on a wider one.
  double tableZoom = 1, tableZoomWide = 1;
  // Where the layout copy lays a card by its face (TFaceLayout).
  TFaceLayout faceLayout = faceLayoutNone;
  // Dealing: the deck holds only the ranks 7 to ace (a higher rank dealt is an error); cards
  // keep the order they are dealt in (the stock's packet and the user's hand unsorted, new
  // cards after the old ones); hands grow where they lie (new cards in the slots after the
  // seat's, the seat not laid out anew); the user's hand sorts by the second card order (its
  // hand order); the opening deal holds a card back where a seat's first two cards lie
  // differently, so the reveal reads.
  bool eightRanksOnly = false;
  bool cardsKeepDealtOrder = false;
  bool handsGrowInPlace = false;
  bool userHandBySecondOrder = false;
  bool openingDealPaced = false;
  // Playing: the user's hand closes up in its sorted order behind a played card; a trick card
  // keeps the height of the middle's first place; where trick cards lie, their scatter's
  // spread and turn (factors); and trick cards that lie straight, moved toward the user by
  // straightTrickShift.
  bool userHandResortsOnPlay = false;
  bool trickKeepsHeight = false;
  TTrickPlace trickPlace = trickScattered;
  float trickSpread = 1, trickTurn = 1;
  bool straightTrick = false;
  float straightTrickShift = 0;
};

// Registers a table for a game id (nullptr removes it) and puts its area answers in force.
// The table must outlive its registration.
void registerGameCallbacks(TGameId id, const TGameCallbacks* table);
// The tables by game id; registerGameCallbacks fills them.
extern const TGameCallbacks* registeredGameTables[gidNone + 1];
// The table registered for the id, or nullptr. Inline: the driver and the card table ask it
// on every tick and move.
inline const TGameCallbacks* registeredGameCallbacks(TGameId id) {
  return id <= gidNone ? registeredGameTables[id] : nullptr;
}
// The facts of the id's record; a game without a record has none of them (every field at its
// default).
const TGameCallbacks& gameFactsOf(TGameId id);
// The record of the game that runs the id as its variant (variantId), or nullptr: a variant's
// own id has no record, its base game plays it.
const TGameCallbacks* variantBaseRecord(TGameId id);
// The area answers of every registered table into `q` (resetGameAreaQueries, after the
// neutral ones).
void applyRegisteredAreaAnswers(TGameAreaQueries& q);

// [SECTION] the games' calls

// <game>NewGame of the id; false when the id has none (nothing was started).
bool gameNewGame(TGameId id, bool newList);
// <game>GameStep of the current game; false when it has none.
bool gameStepCall(TGameState& gs);
// An action the core accepted: the game's check, then, when it took it, its observer.
// False when the check refused it.
bool gameAcceptAction(int kind, int32_t a, int32_t b);
// <game>Resume of the given phase (0 before the seats are restored, 1 after).
void gameResume(int phase);

// <game>ResultText: the text of the result box; "" for Blackjack and games not built.
std::string gameResultText(const TGameResult& result);
// <game>IsListOver; false for games not built.
bool gameIsListOver(const TGameResult& result);
// <game>ListText: the summary line of the game list; "" for games not built.
std::string gameListText(const TGameResult& result);
// <game>EnterHighscore (Rommé and Gin Rummy share one): the congratulation text, "" when no
// entry was made or the game is not built.
std::string gameEnterHighscore();

// The current game's own reason to show a seat's marker; false without one.
bool gameSeatMarked(int32_t seat);
// The current game's preview of a hovered decision option; nothing without one.
void gameDecisionPreview(int32_t option, int32_t value);
// The current game's selection calls; false, false and -1 (no count kept) without them.
bool gameCopySelection();
bool gameSelectionChanged();
int32_t gameSelectedCardCount();
// The current game's relayout step; nothing without one.
void gameRelayout();

// [SECTION] the game's area around saving and loading

// The current game's module-level lists into its area, and back.
void gameListsToArea();
void gameListsFromArea();
// The areas of the block in their order (Mau-Mau, Hearts, Go Fish, Old Maid, War, Skat,
// Schwimmen, Rommé, Canasta, Doppelkopf, Schafkopf, poker, Schnapsen, Blackjack, Jass), each
// as its game's table walks it; a game without one adds nothing.
void gameAreasImageIo(TRecordIo& io, TGameState& gs);
// The check of the id's area in a loaded block; "" for a game without one.
std::string gameCheckArea(TGameId id, const TGameState& gs);

// [SECTION] area questions of the end of a game
bool rommeIsGinVariant();          // Rommé runs as Gin Rummy (the variant flag 14)
bool rommeHighscoreFlag();         // Rommé enters highscores (positive scoring); false without its table
bool maumauWinnerCollects();       // Mau-Mau's winner-collects scoring, from its table; false without one
bool gameRowValuesAreTotals();     // the current game's rows hold its totals; false without an answer
void gameFrameSearch();            // the current game's search slice of the frame, if it has one
int pokerHighscoreTable();         // 3 split limit, 2 pot limit, 1 neither (1 without poker's table)
// formatMoney of the current game's table; the decimal amount for games without one.
std::string gameFormatMoney(int32_t amount);
// The current chip game's answers; without its table: no chip game, speed 1, euros, every
// seat in the game, no limit reached, nothing placed.
bool gameIsChipGame();
float gameSpeedFactorNow();
int32_t gameChipSet();
bool gameChipSeatInGame(int32_t seat);
bool gamePlayerReachedLimit();
void gamePlaceBrokeSeats(int keep, int flag);
int32_t gameSeatsAbleToPay();  // 0 without an answer
void gameResultReplayed();
void gameFreshSeat(int32_t seat);
// The current game's bet buttons for a bet decision, and a click on one; false when the
// game has none.
bool gameBetControls();
bool gameBetButtonClick(int32_t button);
// The current game's keeping of a text said at a seat; nothing without one.
void gameSeatSpeech(int32_t seat, const std::string& text);
