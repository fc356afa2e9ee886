// The texts the table writes next to the seats: the network message wrap and the player
// panel's lines, measured in fonts whose every character is one text unit wide.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/env_param.h"
#include "engine/fonts.h"
#include "shell/game_dialogs.h"
#include "table/player_panels.h"
#include "core/program_state.h"
#include "table/seat_plates.h"
#include "table/table_layout.h"

namespace {

// Checks how text beside the seats is broken into lines, sized, taken from the speech bubble and
// placed. SetUp rescales the character widths of fonts 1 and 2 to about one text unit, so a limit
// in units can be read as a count of characters. Measuring uses the global currentFont: the
// message wrap runs in font 1, and the tests that split panel text switch to font 2 first. The
// bubble tests build a small panel, because playerPanelText reads its text from there and may
// write back.
class SeatTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineModel();
    // Every character of fonts 1 and 2 about one text unit wide (within a percent).
    for (int slot : {1, 2}) {
      // stringWidth measures in the current font, so each font must be selected before its unit is
      // taken.
      currentFont = slot;
      for (int c = 0; c <= 255; c++) fontSlots[slot].widths[c] = 100;
      const float unit = stringWidth("x", false);
      // Scales the trial width of 100 by the measured result: if 100 measured as 0.8 units, the
      // new width would be 125. Widths are whole numbers, hence the small error that the tests
      // allow for.
      for (int c = 0; c <= 255; c++) fontSlots[slot].widths[c] = int16_t(std::lround(100 / unit));
    }
    currentFont = 1;
    cg.gameId = gidSkat;
    cg.seatCount = playerCount = 3;
    envParam.perspective = 0;
  }
  void TearDown() override {
    // Brings back the font widths that SetUp overwrote, so that later tests do not measure with
    // them.
    initFontTables();
    resetEngineModel();
    dlgIPanel = 0;
    elSpeechBubble[2] = 0;
    cg.gameId = gidNone;
    cg.gs.bubbleState[2] = 0;
    cg.seatCount = playerCount = 0;
    envParam.perspective = 0;
  }
};

TEST_F(SeatTextsTest, UnitWideCharacters) {
  currentFont = 2;
  EXPECT_NEAR(stringWidth("x", false), 1.0f, 0.01f);
  EXPECT_NEAR(stringWidth(" ", false), 1.0f, 0.01f);
}

TEST_F(SeatTextsTest, LongWordBreaksInsideAtOneAndAHalfLimits) {
  struct Case {
    int seats;
    float limit;  // text units
  } cases[] = {{3, 11}, {6, 11}, {7, 10}, {8, 9}};
  const std::string word(40, 'x');
  const float unit = stringWidth("x", false);
  for (const Case& c : cases) {
    // With a unit of 1, limits of 11, 10 and 9 allow 16, 15 and 13 characters a line. The small
    // addend keeps a quotient that falls just below a whole number from losing a character.
    const size_t perLine = size_t(std::floor(1.5f * c.limit / unit + 1e-4f));
    const TSeatMessageWrap wrap = wrapSeatMessage(word, c.seats);
    const std::vector<std::string> lines = splitMessageLines(wrap.text);
    // Forty characters make 16 + 16 + 8, 15 + 15 + 10 or 13 + 13 + 13 + 1, so there are at least
    // three lines.
    ASSERT_GE(lines.size(), 3u) << c.seats << " seats: " << wrap.text;
    std::string joined;
    for (size_t i = 0; i < lines.size(); i++) {
      // The last line holds the remainder and may be shorter.
      if (i + 1 < lines.size()) {
        EXPECT_EQ(lines[i].size(), perLine) << c.seats << " seats, line " << i;
      }
      joined += lines[i];
    }
    EXPECT_EQ(joined, word) << "no character is lost";
    EXPECT_NEAR(wrap.widest, float(perLine) * unit, 1e-3f);
    EXPECT_NEAR(wrap.height, 1.22f * float(lines.size()), 1e-4f);
  }
}

TEST_F(SeatTextsTest, WrapsAtSpacesAndKeepsFiveLines) {
  struct Case {
    const char* text;
    const char* wrapped;
  } cases[] = {
      // The space after "cccc" lies past 11 units: the line breaks there, not inside a word.
      {"aaaa bbbb cccc dddd", "aaaa bbbb cccc\rdddd"},
      {"kurz", "kurz"},
      {"1\r2\r3\r4\r5", "1\r2\r3\r4\r5"},
      {"1\r2\r3\r4\r5\r6\r7", "3\r4\r5\r6\r7"},  // the oldest lines go
      {"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm nnnn oooo pppp qqqq",
       "dddd eeee ffff\rgggg hhhh iiii\rjjjj kkkk llll\rmmmm nnnn oooo\rpppp qqqq"},
      {"\x05hallo\r\r", "hallo"},  // the marks at the start and the breaks at the end go
  };
  for (const Case& c : cases) {
    const TSeatMessageWrap wrap = wrapSeatMessage(c.text, 3);
    EXPECT_EQ(wrap.text, c.wrapped);
    // Five lines are 5 * 1.22 = 6.1 high and fit; a sixth would make 7.32.
    EXPECT_LE(wrap.height, 7.0f) << c.wrapped;
  }
  EXPECT_NEAR(wrapSeatMessage("1\r2\r3\r4\r5\r6\r7", 3).height, 5 * 1.22f, 1e-4f) << "height follows the lines kept";
}

TEST_F(SeatTextsTest, PanelSplitsLongSpokenTexts) {
  currentFont = 2;
  const std::string a28(28, 'a');
  // A leading question mark marks spoken text; it is dropped and gives size 0.7. The length limit
  // counts without it: 15 + 1 + 16 = 32 stays whole, while 28 + 8 = 36 breaks at the first space
  // from position 25 on, here 28. With no such space, even 35 characters stay on one line. Seats 2
  // and 3 of three, seen from above, already break the 20-character text, at position 9. The
  // second line keeps the space it was split at.
  struct Case {
    const char* what;
    TGameId game;
    int perspective;
    int seats, seat;
    std::string text;
    std::string line1, line2;
    float size;
  } cases[] = {
      {"spoken, short", gidSkat, 0, 3, 2, "?Ich passe", "Ich passe", "", 0.7f},
      {"a plain text", gidSkat, 0, 3, 2, "Ich passe", "Ich passe", "", 0.8f},
      {"seat 1's plain text", gidSkat, 0, 3, 1, "Ich passe", "Ich passe", "", 0.6f},
      {"32 characters stay whole", gidSkat, 0, 3, 2, "?" + std::string(15, 'a') + " " + std::string(16, 'b'),
       std::string(15, 'a') + " " + std::string(16, 'b'), "", 0.7f},
      {"past 32 split from position 25", gidSkat, 0, 3, 2, "?" + a28 + " bbbbbbb", a28, " bbbbbbb", 0.7f},
      {"no space after position 25", gidSkat, 0, 3, 2, "?aaaa " + std::string(30, 'b'), "aaaa " + std::string(30, 'b'), "",
       0.7f},
      {"seen from above at the left, 20 characters", gidSkat, 1, 3, 2, "?aaaaaaaaa bbbbbbbbbb", "aaaaaaaaa", " bbbbbbbbbb",
       0.7f},
      {"seen from above at the right", gidSkat, 1, 3, 3, "?aaaaaaaaa bbbbbbbbbb", "aaaaaaaaa", " bbbbbbbbbb", 0.7f},
      {"seen from above at the far side", gidDoppelkopf, 1, 4, 3, "?aaaaaaaaa bbbbbbbbbb", "aaaaaaaaa bbbbbbbbbb", "",
       0.7f},
      {"seen normally at the side", gidSkat, 0, 3, 2, "?aaaaaaaaa bbbbbbbbbb", "aaaaaaaaa bbbbbbbbbb", "", 0.7f},
  };
  for (const Case& c : cases) {
    cg.gameId = c.game;
    envParam.perspective = c.perspective;
    playerCount = c.seats;
    const TPanelText p = splitPanelText(c.text, c.seat);
    EXPECT_EQ(p.line1, c.line1) << c.what;
    EXPECT_EQ(p.line2, c.line2) << c.what;
    EXPECT_EQ(p.lines, c.line2.empty() ? 1 : 2) << c.what;
    EXPECT_FLOAT_EQ(p.size, c.size) << c.what;
  }
}

TEST_F(SeatTextsTest, PokerBetTextSplitsAtItsLastSpaceAndEvensTheLines) {
  currentFont = 2;
  cg.gameId = gidPoker;
  // These are 28 characters, fewer than the 32 that stay whole in the other cases, so the split
  // comes from the poker rule and not from length.
  const TPanelText p = splitPanelText("?" + std::string(20, 'a') + " ich (2)", 2);
  ASSERT_EQ(p.lines, 2);
  EXPECT_EQ(p.line1, std::string(20, 'a') + " ich");
  EXPECT_FALSE(p.splitByLength);
  // The second line is padded with spaces on both sides, so the bet itself has to be cut out
  // before comparing.
  const size_t first = p.line2.find_first_not_of(' '), last = p.line2.find_last_not_of(' ');
  EXPECT_EQ(p.line2.substr(first, last - first + 1), "(2)");
  // Padding goes in whole spaces, so the widths can only be brought to within about one character.
  EXPECT_LE(std::abs(stringWidth(p.line1, false) - stringWidth(p.line2, false)), 1.05f)
      << "padded on both sides until the widths match: [" << p.line2 << "]";
  EXPECT_GT(first, 5u);
  EXPECT_GT(p.line2.size() - 1 - last, 5u);

  const TPanelText shortBet = splitPanelText("?aaaaaaaaa bbbbbbb (2)", 2);  // 21 characters
  EXPECT_EQ(shortBet.lines, 1);
  // State 3 raises the size to 0.8 although the text starts with a question mark.
  cg.gs.bubbleState[2] = 3;
  EXPECT_FLOAT_EQ(splitPanelText("?aaaaaaaaa bbbbbbb (2)", 2).size, 0.8f) << "a timed poker bubble on one line";
}

TEST_F(SeatTextsTest, PanelTextShowsADoubledVowelOnce) {
  dlgIPanel = createDialog(0, 0, 800, 600, false, "#ipanel", false, 0, 1.0f);
  elSpeechBubble[2] = addSimpleElement(1, 10, 10, "");
  struct Case {
    const char* bubble;
    const char* shown;
  } cases[] = {{"?Jaa", "?Ja"}, {"Jaa, gerne", "Ja, gerne"}, {"?Ich sage Jaa", "?Ich sage Ja"}, {"?Ja", "?Ja"}};
  for (const Case& c : cases) {
    setElementText(dlgIPanel, elSpeechBubble[2], c.bubble, 0);
    // Starts as true so that the check below proves the call sets it to false.
    bool forced = true;
    EXPECT_EQ(playerPanelText(2, forced), c.shown);
    EXPECT_FALSE(forced);
  }
}

// A game with a panel text of its own (War's running score): the score shows whenever the
// seat says nothing, and is written into the seat's bubble and shown there; a spoken text
// stays while it shows. A game without one keeps the bubble as it is.
TEST_F(SeatTextsTest, OwnPanelTextShowsWheneverTheSeatSaysNothing) {
  dlgIPanel = createDialog(0, 0, 800, 600, false, "#ipanel", false, 0, 1.0f);
  elSpeechBubble[2] = addSimpleElement(1, 10, 10, "");
  TGameCallbacks own{};
  // Seat 2 yields "Wars: 3", which differs from the older "Wars: 2" in one row, so a score left
  // standing would be noticed.
  own.panelText = [](int32_t seat) { return "Wars: " + std::to_string(seat + 1); };
  // The registry is shared by all games, so War's earlier record is kept here and put back at the
  // end.
  const TGameCallbacks* before = registeredGameCallbacks(gidWar);
  registerGameCallbacks(gidWar, &own);
  struct Case {
    const char* what;
    TGameId game;
    const char* bubble;
    bool visible;
    const char* shown;
    bool visibleAfter;
  } cases[] = {
      {"nothing said yet", gidWar, "", false, "Wars: 3", true},
      {"a bare question mark", gidWar, "?", true, "Wars: 3", true},
      {"a remark showing", gidWar, "?Na warte", true, "?Na warte", true},
      {"a remark whose time is over", gidWar, "?Na warte", false, "Wars: 3", true},
      {"the score written before", gidWar, "Wars: 2", true, "Wars: 3", true},
      {"a game without a panel text of its own", gidSkat, "", false, "", false},
      {"its remark", gidSkat, "?Na warte", true, "?Na warte", true},
  };
  for (const Case& c : cases) {
    cg.gameId = c.game;
    setElementText(dlgIPanel, elSpeechBubble[2], c.bubble, 0);
    // Text and visibility are set separately because both matter: the same remark stays while it
    // shows and gives way to the score once hidden.
    setElementShown(dlgIPanel, elSpeechBubble[2], c.visible ? 1 : 0);
    bool forced = true;
    EXPECT_EQ(playerPanelText(2, forced), c.shown) << c.what;
    // The returned text must also stand in the bubble itself, so the call has to write the score
    // back and not only return it.
    EXPECT_EQ(getElementText(dlgIPanel, elSpeechBubble[2]), c.shown) << c.what;
    EXPECT_EQ(isElementVisible(dlgIPanel, elSpeechBubble[2]), c.visibleAfter) << c.what;
    EXPECT_FALSE(forced) << c.what;
  }
  registerGameCallbacks(gidWar, before);
}

}  // namespace

// A chat message at a seat around a meld table (Canasta) turns to face the user only when the
// table is seen from above; in the normal and in the side view it stands as the plate does.
TEST_F(SeatTextsTest, AMessageAroundAMeldTableTurnsOnlyInTheViewFromAbove) {
  TGameCallbacks facts{};
  facts.seatsAroundMeldTable = true;
  registerGameCallbacks(gidCanasta, &facts);
  cg.gameId = gidCanasta;
  cg.seatCount = playerCount = 4;
  for (int32_t view : {0, 1, 2}) {
    envParam.perspective = view;
    for (int32_t seat = 2; seat <= 4; seat++) {
      const std::vector<TPlaceStep> steps = seatMessagePlacement(seat);
      ASSERT_FALSE(steps.empty()) << "view " << view << ", seat " << seat;
      // The first step is the same plain shift in all three views and for each seat tested; a turn
      // may only come after it.
      EXPECT_FALSE(steps[0].rotate);
      EXPECT_FLOAT_EQ(steps[0].x, -0.318725f);
      EXPECT_FLOAT_EQ(steps[0].y, -0.438247f);
      bool turns = false;
      // One rotating step anywhere in the list is enough to count as a turn.
      for (const TPlaceStep& st : steps) turns = turns || st.rotate;
      EXPECT_EQ(turns, view == 1) << "view " << view << ", seat " << seat;
    }
  }
  // The record is a local of this test, so its registration is taken back before it goes out of
  // scope.
  registerGameCallbacks(gidCanasta, nullptr);
}
