// The program's window-test report (SKAT_TEST_REPORT, shell/test_report.cpp) read back: the
// last block of each subject, and the window-test steps that drive the real window with it.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/dialogs.h"
#include "engine/elements.h"
#include "shell/channel_parts.h"
#include "shell/game_dialogs.h"
#include "tests/shell/shell_gl_fixture.h"
#include "tests/support/ppm_picture.h"
#include "tests/support/program_copy.h"
#include "tests/support/xdotool.h"

namespace window_report {

constexpr int kWindowWidth = 640, kWindowHeight = 480;

struct Point {
  int x = -1, y = -1;
};

struct Report {
  int screenMode = 0, topDialog = 0, phase = 0, box = 0;
  int autoPlay = 0;  // the computer plays the user's seat (the developer word "DRIVA")
  std::string boxTitle, boxText;  // of the engine's box while it shows
  std::vector<Point> boxButtons;
  int decisionKind = 0, optionCount = 0, waitsForCard = 0, multiSelect = 0, raised = 0, cardsSelectable = 0;
  std::vector<int> raisedSlots;  // the hand's slots of the raised cards
  std::vector<int> legalSlots;   // the hand's slots the rules accept while a card is awaited
  struct Option {
    int i, value;
    Point at;
    std::string caption;
  };
  std::vector<Option> options;
  int chipGame = 0;
  std::map<int, int> money;  // chip stack -> its value in chip units
  std::map<int, Point> chipStacks;  // chip stack -> where its top chip was drawn
  std::vector<Point> flyingChips;   // where the first chips in flight were drawn
  struct BetButton {
    int k, enabled;
    Point at;
    std::string caption;
  };
  std::vector<BetButton> betButtons;
  struct Poker {
    int blind = 0, maxRaise = 0, raises = 0, street = 0, pot = 0, played = -1;
  };
  Poker poker;                    // poker's betting now
  std::map<int, int> blindAfter;  // poker's blind by the games played before its hand
  struct PokerTable {
    int phase = -1, round = 0, step = 0, dealer = 0, smallBlind = 0, bigBlind = 0, potLimit = 0, splitLimit = 0;
    int betLevel = 0, minRaise = 0, raiseOffered = 0, pot = 0;
  };
  PokerTable pokerTable;  // poker's hand now (PKSTATE)
  struct PokerSeat {
    int state = 0, action = 0, stake = 0, refund = 0, winner = 0, won = 0;
    std::string panel;
  };
  std::map<int, PokerSeat> pokerSeats;  // by seat, those at the table
  struct PokerCard {
    int seat, slot, faceUp;
    Point at;
    int rank, suit;
    std::string cover;  // what lies over its index corners, "-" when one shows whole
  };
  std::vector<PokerCard> pokerCards;  // the seats' cards at rest
  struct Marker {
    int stack;
    Point at;
  };
  std::map<int, Marker> markers;  // by kind (0 dealer, 1 big blind, 2 small blind), at rest
  int shoe = -1;                  // the cards left in Blackjack's shoe
  struct HouseCard {
    int slot, faceUp;
    Point at;  // a point of the card that shows
    int rank = 0, suit = 0;
    std::string cover;  // what lies over its index corners, "-" when one shows whole
  };
  struct House {
    int seat = 0;
    std::vector<HouseCard> cards;
  };
  House house;  // Blackjack's dealer and his cards at rest
  int houseMost = 0;                        // the most cards the dealer was seen holding
  std::vector<int> houseOpening;            // the ranks of the first two cards he was seen with
  int handCount = -1;
  std::vector<Point> cards;
  std::string firstTen;  // "rank suit;" of each card of the first hand of ten reported
  std::vector<std::pair<int, int>> faces;  // rank and suit of each card of the hand
  struct Pick {
    int seat, slot;
    Point at;
  };
  std::vector<Pick> picks;  // other seats' cards the user may take
  struct Pile {
    int pile, count;
    Point at;
  };
  std::vector<Pile> piles;  // the piles a click is accepted on
  struct PileCard {
    int pile, slot, rank, suit;
    Point at;
  };
  std::vector<PileCard> pileCards;  // every card of the centre pile at rest while it is offered
  std::map<int, Point> bubbles, marks;  // by seat, what shows now
  std::map<int, std::string> bubbleTexts;  // by seat, the text of the bubble that shows
  std::map<int, int> markPictures;      // by seat, the picture of the mark that shows
  bool gameList = false;
  std::string gameListCaption;  // its continue button's while it is open
  int decisions = 0, hands = 0;  // blocks seen so far
  int helpPage = 0, helpResults = 0, helpLines = 0, helpPanel = 0, helpButton = 0;
  int focusDialog = 0, focusElement = 0;
  std::string focusText;            // of the element with the keyboard focus
  Point pointer;                    // where the pointer rested a whole frame last
  int buttonDown = 0, picked = 0;   // the left button; the table's hover pick ran there
  struct Meld {
    int no, owner, count;
    Point at;                                // its last card
    std::vector<std::pair<int, int>> cards;  // rank and suit
  };
  std::vector<Meld> melds;          // the meld table at rest
  struct Top {
    int count = -1, rank = 0, suit = 0;
  };
  Top stock, pile;                  // the stock's and the discard pile's top cards
  std::vector<int> seatCards;       // the seats' card counts, seat 1 first
  std::vector<std::string> labels;  // "<stack> <slot> <text>" of the numbers drawn on cards
  struct Label {
    int stack, slot;
    Point at;  // the middle of its plate
    std::string text;
  };
  std::vector<Label> labelsAt;  // the same labels with their places
  struct Plate {
    int meld;
    Point at, front;  // its middle, the middle of its edge toward the viewer
  };
  std::vector<Plate> plates;  // the plates the melds stand on, seen from the side
  struct DrawnPlate {
    std::string kind;  // "label" or "panel"
    int seat = 0;      // a panel's seat
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string text;
  };
  std::vector<DrawnPlate> drawnPlates;  // the plates the last scene drew, where it drew them
  struct Box {
    std::string what;  // "buttons" (the window's), "decision" (the decision panel's)
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  std::vector<Box> avoid;  // what a seat's panel keeps out of
  int sceneMirror = -1, sceneShadows = -1;  // the effects the table's last frame was drawn with
  int stillMisses = 0;  // frames whose table state said still where the table changed
  std::map<int, std::pair<int, Point>> icons;  // the table panel's icons shown: element -> picture, middle

  Report() = default;
  explicit Report(const std::string& text) { feed(text); }

  // Reads more of the report: the lines that follow the text fed before.
  void feed(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream in(line);
      std::string word;
      in >> word;
      if (word == "SCENE") {
        in >> sceneMirror >> sceneShadows >> stillMisses;
      } else if (word == "SCREEN") {
        in >> screenMode >> topDialog >> phase >> box >> autoPlay;
        boxTitle.clear();
        boxText.clear();
        boxButtons.clear();
      } else if (word == "BOX") {
        std::string rest;
        std::getline(in, rest);
        rest.erase(0, 1);
        boxTitle = rest.substr(0, rest.find('|'));
        boxText = rest.substr(rest.find('|') + 1);
      } else if (word == "BOXBUTTON") {
        Point p;
        in >> p.x >> p.y;
        boxButtons.push_back(p);
      } else if (word == "DECISION") {
        in >> decisionKind >> optionCount >> waitsForCard >> multiSelect >> raised >> cardsSelectable;
        raisedSlots.clear();
        for (int slot = 0; in >> slot;) raisedSlots.push_back(slot);
        legalSlots.clear();
        options.clear();
        decisions++;
      } else if (word == "LEGAL") {
        for (int slot = 0; in >> slot;) legalSlots.push_back(slot);
      } else if (word == "CHIPS") {
        in >> chipGame;
        money.clear();
        chipStacks.clear();
        flyingChips.clear();
        betButtons.clear();
      } else if (word == "MONEY") {
        int stack = 0, value = 0;
        in >> stack >> value;
        money[stack] = value;
      } else if (word == "CHIPSTACK") {
        int stack = 0, value = 0;
        Point p;
        in >> stack >> p.x >> p.y >> value;
        chipStacks[stack] = p;
      } else if (word == "CHIPFLY") {
        int i = 0;
        Point p;
        in >> i >> p.x >> p.y;
        flyingChips.push_back(p);
      } else if (word == "BETBUTTON") {
        BetButton b{};
        in >> b.k >> b.enabled >> b.at.x >> b.at.y;
        std::getline(in, b.caption);
        if (!b.caption.empty()) b.caption.erase(0, 1);
        betButtons.push_back(b);
      } else if (word == "POKER") {
        in >> poker.blind >> poker.maxRaise >> poker.raises >> poker.street >> poker.pot >> poker.played;
        blindAfter[poker.played] = poker.blind;
      } else if (word == "PKSTATE") {
        PokerTable& t = pokerTable;
        in >> t.phase >> t.round >> t.step >> t.dealer >> t.smallBlind >> t.bigBlind >> t.potLimit >> t.splitLimit >>
            t.betLevel >> t.minRaise >> t.raiseOffered >> t.pot;
        pokerSeats.clear();
        pokerCards.clear();
        markers.clear();
      } else if (word == "PKSEAT") {
        int seat = 0;
        PokerSeat p;
        in >> seat >> p.state >> p.action >> p.stake >> p.refund >> p.winner >> p.won;
        std::getline(in, p.panel);
        p.panel.erase(0, p.panel.find('|') + 1);
        pokerSeats[seat] = p;
      } else if (word == "PKCARD") {
        PokerCard c{};
        in >> c.seat >> c.slot >> c.faceUp >> c.at.x >> c.at.y >> c.rank >> c.suit >> std::ws;
        std::getline(in, c.cover);
        pokerCards.push_back(c);
      } else if (word == "PKMARKER") {
        int kind = 0;
        Marker m{};
        in >> kind >> m.stack >> m.at.x >> m.at.y;
        markers[kind] = m;
      } else if (word == "SHOE") {
        in >> shoe;
      } else if (word == "HOUSE") {
        in >> house.seat;
        house.cards.clear();
      } else if (word == "HOUSECARD") {
        HouseCard c{};
        in >> c.slot >> c.faceUp >> c.at.x >> c.at.y >> c.rank >> c.suit >> std::ws;
        std::getline(in, c.cover);
        house.cards.push_back(c);
        houseMost = std::max(houseMost, c.slot);
        if (c.slot == 2 && houseOpening.empty()) houseOpening = {house.cards.front().rank, c.rank};
      } else if (word == "OPTION") {
        Option o{};
        in >> o.i >> o.value >> o.at.x >> o.at.y;
        std::getline(in, o.caption);
        if (!o.caption.empty()) o.caption.erase(0, 1);
        options.push_back(o);
      } else if (word == "HAND") {
        in >> handCount;
        cards.clear();
        faces.clear();
        hands++;
        takingFirstTen = handCount == 10 && firstTen.empty();
      } else if (word == "CARD") {
        int slot = 0, rank = 0, suit = 0;
        Point p;
        in >> slot >> rank >> suit >> p.x >> p.y;
        cards.push_back(p);
        if (takingFirstTen) firstTen += std::to_string(rank) + " " + std::to_string(suit) + ";";
        faces.emplace_back(rank, suit);
      } else if (word == "PICKS") {
        picks.clear();
      } else if (word == "PICK") {
        Pick k{};
        in >> k.seat >> k.slot >> k.at.x >> k.at.y;
        picks.push_back(k);
      } else if (word == "PILES") {
        piles.clear();
        pileCards.clear();
      } else if (word == "PILECARD") {
        PileCard c{};
        in >> c.pile >> c.slot >> c.rank >> c.suit >> c.at.x >> c.at.y;
        pileCards.push_back(c);
      } else if (word == "PILE") {
        Pile p{};
        in >> p.pile >> p.count >> p.at.x >> p.at.y;
        piles.push_back(p);
      } else if (word == "SEAT") {
        in >> seatOfBlock;
        bubbles.erase(seatOfBlock);
        bubbleTexts.erase(seatOfBlock);
        marks.erase(seatOfBlock);
        markPictures.erase(seatOfBlock);
      } else if (word == "BUBBLE" || word == "MARK") {
        int seat = 0, picture = 0;
        Point p;
        in >> seat;
        if (word == "MARK") in >> picture;
        in >> p.x >> p.y;
        (word == "BUBBLE" ? bubbles : marks)[seat] = p;
        if (word == "MARK") markPictures[seat] = picture;
        if (word == "BUBBLE") {
          std::getline(in, bubbleTexts[seat]);
          if (!bubbleTexts[seat].empty()) bubbleTexts[seat].erase(0, 1);
        }
      } else if (word == "GAMELIST") {
        int open = 0;
        in >> open;
        gameList = open != 0;
        std::getline(in, gameListCaption);
        if (!gameListCaption.empty()) gameListCaption.erase(0, 1);
      } else if (word == "POINTER") {
        in >> pointer.x >> pointer.y >> buttonDown >> picked;
      } else if (word == "HELP") {
        in >> helpPage >> helpResults >> helpLines >> helpPanel >> helpButton;
      } else if (word == "FOCUS") {
        in >> focusDialog >> focusElement;
        std::getline(in, focusText);
        if (!focusText.empty()) focusText.erase(0, 1);
      } else if (word == "MELDS") {
        melds.clear();
      } else if (word == "MELD") {
        Meld m{};
        in >> m.no >> m.owner >> m.count >> m.at.x >> m.at.y;
        for (int i = 0, rank = 0, suit = 0; i < m.count && in >> rank >> suit; i++) {
          m.cards.emplace_back(rank, suit);
          in.ignore(1);  // ';'
        }
        melds.push_back(m);
      } else if (word == "TOPS") {
        in >> stock.count >> stock.rank >> stock.suit >> pile.count >> pile.rank >> pile.suit;
      } else if (word == "HANDS") {
        seatCards.clear();
        for (int n = 0; in >> n;) seatCards.push_back(n);
      } else if (word == "LABELS") {
        labels.clear();
        labelsAt.clear();
      } else if (word == "LABEL") {
        Label l{};
        in >> l.stack >> l.slot >> l.at.x >> l.at.y;
        std::getline(in, l.text);
        if (!l.text.empty()) l.text.erase(0, 1);
        labels.push_back(std::to_string(l.stack) + " " + std::to_string(l.slot) + " " + l.text);
        labelsAt.push_back(l);
      } else if (word == "DRAWN") {
        drawnPlates.clear();
        avoid.clear();
      } else if (word == "DRAWNPLATE") {
        DrawnPlate p{};
        in >> p.kind >> p.seat >> p.x0 >> p.y0 >> p.x1 >> p.y1 >> std::ws;
        std::getline(in, p.text);
        drawnPlates.push_back(p);
      } else if (word == "AVOID") {
        Box b{};
        in >> b.what >> b.x0 >> b.y0 >> b.x1 >> b.y1;
        avoid.push_back(b);
      } else if (word == "PLATES") {
        plates.clear();
      } else if (word == "PLATE") {
        Plate p{};
        in >> p.meld >> p.at.x >> p.at.y >> p.front.x >> p.front.y;
        plates.push_back(p);
      } else if (word == "ICONS") {
        icons.clear();
      } else if (word == "ICON") {
        int element = 0, picture = 0;
        Point p;
        in >> element >> picture >> p.x >> p.y;
        icons[element] = {picture, p};
      } else if (word == "NETDIALOG") {
        int dialog = 0, open = 0;
        in >> dialog >> open;
        rows.erase(dialog);
        shown.erase(dialog);
        fading.erase(dialog);
        texts.erase(dialog);
        places.erase(dialog);
        if (open != 0) rows[dialog], shown[dialog];
        dialogOfBlock = dialog;
      } else if (word == "ELEMENT") {
        int element = 0;
        Point p;
        std::string text;
        in >> element >> p.x >> p.y;
        std::getline(in, text);
        if (!text.empty()) text.erase(0, 1);
        shown[dialogOfBlock].push_back(element);
        texts[dialogOfBlock][element] = text;
        places[dialogOfBlock][element] = p;
      } else if (word == "ROW") {
        int element = 0, row = 0;
        std::string text;
        in >> element >> row;
        std::getline(in, text);
        if (!text.empty()) text.erase(0, 1);
        rows[dialogOfBlock][element].push_back(text);
      } else if (word == "FADING") {
        int element = 0;
        in >> element;
        fading[dialogOfBlock].insert(element);
      }
    }
  }
  // The rows of each list and table of the dialogs the report dumps whole (network dialogs, the
  // highscores, the game list), by dialog and element, while the dialog is open.
  std::map<int, std::map<int, std::vector<std::string>>> rows;
  std::map<int, std::vector<int>> shown;  // their shown elements
  std::map<int, std::set<int>> fading;    // their elements still fading in or out, 0 the dialog
  std::map<int, std::map<int, std::string>> texts;  // and the elements' texts
  std::map<int, std::map<int, Point>> places;       // and centres

 private:
  int dialogOfBlock = 0;
  int seatOfBlock = 0;
  bool takingFirstTen = false;  // a hand block of ten cards, the first, is being read
};

// The report of a running program read as it grows: each read parses only the lines added
// since the last one (a whole game's report is long and is read many times a second).
class ReportReader {
 public:
  explicit ReportReader(std::filesystem::path file) : file_(std::move(file)) {}
  const Report& now() {
    std::ifstream in(file_, std::ios::binary);
    in.seekg(std::streamoff(offset_));
    std::string more((std::istreambuf_iterator<char>(in)), {});
    const size_t end = more.rfind('\n');
    if (end != std::string::npos) {
      report_.feed(more.substr(0, end + 1));
      offset_ += end + 1;
    }
    return report_;
  }

 private:
  std::filesystem::path file_;
  size_t offset_ = 0;
  Report report_;
};

// The next frame the program presents: SIGUSR1 asks for it, and it is written beside the dump
// under the next number.
inline PpmPicture nextFrame(pid_t pid, const std::filesystem::path& dump, int& shots, double seconds = 30) {
  PpmPicture p;
  const std::filesystem::path next = dump.string() + "." + std::to_string(++shots);
  ::kill(pid, SIGUSR1);
  program_copy::waitFor([&] { return p.read(next); }, seconds);
  return p;
}

// The number of pixels in the box of half size r around p that differ clearly between a and b.
inline int changedPixels(const PpmPicture& a, const PpmPicture& b, Point p, int r) {
  int n = 0;
  for (int y = std::max(0, p.y - r); y < std::min(a.height, p.y + r); y++)
    for (int x = std::max(0, p.x - r); x < std::min(a.width, p.x + r); x++)
      if (a.difference(b, x, y) > 60) n++;
  return n;
}

// The pointer goes in one step onto p and presses at once: no frame has picked there yet.
inline void jumpAndClick(const std::string& window, Point p) {
  xdotool("mousemove --window " + window + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1");
}

// A refused card of the hand whose neighbour beneath it in the fan may be played (a click on it
// reaches that one when the refused card hides nothing); else any refused card; 0 for none.
inline int refusedSlot(const Report& r) {
  auto legal = [&](int slot) { return std::find(r.legalSlots.begin(), r.legalSlots.end(), slot) != r.legalSlots.end(); };
  int any = 0;
  for (int slot = 1; slot <= r.handCount; slot++) {
    if (legal(slot)) continue;
    if (slot > 1 && legal(slot - 1)) return slot;
    if (any == 0) any = slot;
  }
  return any;
}

// The user's bubble says that the card clicked may not be played now.
inline bool saysRefusal(const Report& r) {
  const auto b = r.bubbleTexts.find(1);
  return b != r.bubbleTexts.end() && b->second.find(tableRefusedCardWord) != std::string::npos;
}

// Real input that waits until the program shows it saw it: the pointer moved to p (resting
// there a whole frame, on the table also its hover pick run), a press, a release. `now` reads
// the report; each wait gives a loaded machine 30 s.
inline bool moveAndWait(const std::string& window, const std::function<Report()>& now, Point p) {
  xdotool("mousemove --window " + window + " " + std::to_string(p.x - 1) + " " + std::to_string(p.y));
  xdotool("mousemove_relative -- 1 0");  // the nudge makes sure a motion arrives
  return program_copy::waitFor(
      [&] {
        const Report r = now();
        return r.pointer.x == p.x && r.pointer.y == p.y && (r.screenMode == 0 || r.picked != 0);
      },
      30);
}
inline bool clickAndWait(const std::string& window, const std::function<Report()>& now, Point p) {
  const bool moved = moveAndWait(window, now, p);
  xdotool("mousedown 1");
  const bool pressed = program_copy::waitFor([&] { return now().buttonDown == 1; }, 30);
  xdotool("mouseup 1");
  const bool released = program_copy::waitFor([&] { return now().buttonDown == 0; }, 30);
  return moved && pressed && released;
}

// The real program driven through its window: started from a copy of its folder with a frame
// dump and the test report, clicked and typed at with xdotool, its frames taken on SIGUSR1.
class WindowDriver : public ShellGL {
 protected:
  // The window point of an element's centre, as the pointer's hit test counts (807 x 607
  // layout units across the window).
  static Point centre(int32_t d, int32_t e) {
    const TVTLDialog& dlg = dialogOf(d);
    const TVTLElement& el = elementOf(d, e);
    return {int((dlg.x + el.x + el.width / 2.0) * kWindowWidth / 807.0),
            int((dlg.y + el.y + el.height / 2.0) * kWindowHeight / 607.0)};
  }
  // The centre of row r (from 1) of a list, as the pointer's hit test counts.
  static Point listRow(int32_t d, int32_t e, int r) {
    const TVTLDialog& dlg = dialogOf(d);
    const TVTLElement& el = elementOf(d, e);
    return {int((dlg.x + el.x + 60) * kWindowWidth / 807.0),
            int((dlg.y + el.y + (r - 1) * el.rowHeight + el.rowHeight / 2.0 + 3) * kWindowHeight / 607.0)};
  }
  // Starts the program with a fresh report and dump and waits for the main menu.
  void launch(ShellRun& program, std::vector<std::pair<const char*, std::string>> env = {}) {
    report = program.root / "report.txt";
    dump = program.root / "frame.ppm";
    std::filesystem::remove(report);
    for (int n = 0; n <= shots; n++)
      std::filesystem::remove(n == 0 ? dump : std::filesystem::path(dump.string() + "." + std::to_string(n)));
    shots = 0;
    env.emplace_back("SKAT_FRAME_DUMP", dump.string());
    env.emplace_back("SKAT_TEST_REPORT", report.string());
    program.start("./skat", env);
    ASSERT_TRUE(program_copy::waitFor([&] { return std::filesystem::exists(dump); }, 60)) << "no first frame";
    ASSERT_TRUE(waitForTop(dlgMainMenu)) << "the main menu did not come up:" << tail();
    const std::string ids = xdotool("search --name '^Skat'");
    window = ids.substr(0, ids.find('\n'));
    ASSERT_FALSE(window.empty());
    pid = program.pid;
  }
  // The pointer to p, a click at p: each step waits until the program saw it.
  bool moveTo(Point p) {
    return moveAndWait(window, [this] { return now(); }, p);
  }
  void click(Point p) { EXPECT_TRUE(clickAndWait(window, [this] { return now(); }, p)) << p.x << ", " << p.y << tail(); }
  void clickElement(int32_t d, int32_t e) {
    ASSERT_NE(e, 0);
    click(centre(d, e));
  }
  void type(const std::string& text) { xdotool("type --window " + window + " '" + text + "'"); }
  Report now() const { return Report(program_copy::readAll(report)); }
  std::string tail() const {
    const std::string text = program_copy::readAll(report);
    return "\nthe report ends:\n" + text.substr(text.size() > 2500 ? text.size() - 2500 : 0);
  }
  bool waitForTop(int32_t d, double seconds = 30) {
    return program_copy::waitFor([&] { return now().topDialog == d; }, seconds);
  }
  // The next frame the program presents.
  PpmPicture shot() { return nextFrame(pid, dump, shots); }

  std::filesystem::path report, dump;
  std::string window;
  pid_t pid = -1;
  int shots = 0;
};

// A running copy of the program driven through its real window: the report read back, real
// input (xdotool) whose every step waits until the program shows it saw it, and frames taken on
// request. Each wait gives a loaded machine at least kPatience seconds.
class ProgramWindow {
 public:
  static constexpr double kPatience = 30;

  // The window point of an element's centre, as the pointer's hit test counts (807 x 607
  // layout units across the window).
  static Point centre(int32_t d, int32_t e) {
    const TVTLDialog& dlg = dialogOf(d);
    const TVTLElement& el = elementOf(d, e);
    return {int((dlg.x + el.x + el.width / 2.0) * kWindowWidth / 807.0),
            int((dlg.y + el.y + el.height / 2.0) * kWindowHeight / 607.0)};
  }

  // Starts the program in the copy with its report and frame hook (a second start begins with
  // a report and frames of its own) and waits until top is the top dialog and the window shows.
  void launch(ShellRun& program, const std::vector<std::string>& args,
              std::vector<std::pair<const char*, std::string>> env, int32_t top = dlgMainMenu) {
    report = program.root / "report.txt";
    dump = program.root / "frame.ppm";
    std::filesystem::remove(report);
    for (int n = 0; n <= shots; n++)
      std::filesystem::remove(n == 0 ? dump : std::filesystem::path(dump.string() + "." + std::to_string(n)));
    shots = 0;
    env.emplace_back("SKAT_FRAME_DUMP", dump.string());
    env.emplace_back("SKAT_TEST_REPORT", report.string());
    program.start("./skat", env, args);
    pid = program.pid;
    ASSERT_TRUE(program_copy::waitFor([&] { return std::filesystem::exists(dump); }, 60)) << "no first frame";
    ASSERT_TRUE(program_copy::waitFor([&] { return now().topDialog == top; }, kPatience))
        << "dialog " << top << " did not come up" << tail();
    ASSERT_TRUE(program_copy::waitFor(
        [&] {
          const std::string ids = xdotool("search --onlyvisible --pid " + std::to_string(pid));
          window = ids.substr(0, ids.find('\n'));
          return !window.empty();
        },
        kPatience))
        << "the window is not shown";
  }

  Report now() const { return Report(program_copy::readAll(report)); }
  // The report's last lines, for a failure's message.
  std::string tail() const {
    const std::string text = program_copy::readAll(report);
    return "\nthe report ends:\n" + text.substr(text.size() > 2500 ? text.size() - 2500 : 0);
  }
  bool waitForTop(int32_t d) {
    return program_copy::waitFor([&] { return now().topDialog == d; }, kPatience);
  }

  // Moves the pointer to p and waits until the program saw it there (see moveAndWait).
  bool moveTo(Point p) {
    return moveAndWait(window, [this] { return now(); }, p);
  }
  // A click at p: each of the move, the press and the release waits until the program saw it.
  bool click(Point p) {
    return clickAndWait(window, [this] { return now(); }, p);
  }
  void clickElement(int32_t d, int32_t e) {
    ASSERT_NE(e, 0);
    click(centre(d, e));
  }
  // Typing into the element with the keyboard focus: its text erased, then text typed; true
  // once the program shows the new text there.
  bool typeText(const std::string& text) {
    xdotool("key --window " + window + " --repeat 40 BackSpace");
    program_copy::waitFor([&] { return now().focusText.empty(); }, kPatience);
    xdotool("type --window " + window + " '" + text + "'");
    return program_copy::waitFor([&] { return now().focusText == text; }, kPatience);
  }

  // The next frame the program presents.
  PpmPicture shot() { return nextFrame(pid, dump, shots, kPatience); }
  // Frames until one shows what done looks for; the last one when the time is over.
  PpmPicture shotWhen(const std::function<bool(const PpmPicture&)>& done) {
    PpmPicture p;
    program_copy::waitFor(
        [&] {
          p = shot();
          return p.width > 0 && done(p);
        },
        kPatience);
    return p;
  }
  // Frames until the box of half size r around p holds still from one frame to the next (fades
  // and moves there are over); the last one when the time is over.
  PpmPicture stillShot(Point p, int r) {
    PpmPicture last = shot();
    return shotWhen([&](const PpmPicture& next) {
      const bool still = last.width == next.width && largestChange(last, next, p, r) <= 6;
      last = next;
      return still;
    });
  }
  // The largest difference of a pixel in the box of half size r around p.
  static int largestChange(const PpmPicture& a, const PpmPicture& b, Point p, int r) {
    int most = 0;
    for (int y = std::max(0, p.y - r); y < std::min(a.height, p.y + r); y++)
      for (int x = std::max(0, p.x - r); x < std::min(a.width, p.x + r); x++) most = std::max(most, a.difference(b, x, y));
    return most;
  }

  std::filesystem::path report, dump;
  std::string window;
  pid_t pid = -1;
  int shots = 0;
};

}  // namespace window_report
