// The game list of a three-seat Skat list as the table look draws it with the program's font
// widths: every game's description starts on its game's row and goes on in rows of its own,
// the seats' names stand on the head line, each seat's sum shows, and the summary line says
// how many games of the list were played, after a load as well.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/cg.h"
#include "core/game_list.h"
#include "core/game_list_dialog.h"
#include "tests/shell/screen_checks.h"
#include "tests/shell/three_game_list.h"

namespace {

using namespace screen_checks;

using three_game_list::kDescriptions;

class GameListRowsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    three_game_list::record();
  }
  void TearDown() override {
    registerGameCallbacks(gidSkat, nullptr);
    ScreenTest::TearDown();
  }
  static std::vector<std::string> row(int32_t list, int r) {
    const TVTLElement& el = elementOf(dlgGameList, list);
    std::vector<std::string> out;
    for (int c = 1; c <= el.columns; c++) out.push_back(getItem(dlgGameList, list, r * el.columns + c));
    return out;
  }
  // The texts the table draws, by the line they stand on (units below the element's top).
  static std::map<int, std::vector<std::string>> drawnLines(int32_t list) {
    std::map<int, std::vector<std::string>> lines;
    const TElementPlace place = elementPlace(dlgGameList, list, 0);
    TLookPlan plan;
    planElementLook(place, plan);
    for (const TLookStep& st : plan.steps)
      if (st.kind == lsText && st.mode == kTextModeNormal && !st.text.empty())
        lines[int(std::lround(st.y - place.y))].push_back(st.text);
    return lines;
  }
};

TEST_F(GameListRowsTest, EachGameHasItsRowsItsDescriptionAndEachSeatItsSum) {
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1024, 768}}) {
    const std::string size = atSize(w, h);
    cg.showStandings();
    const TVTLElement& list1 = elementOf(dlgGameList, elGameList1);
    ASSERT_EQ(list1.columns, 5);
    // The second seat's name raised above the others on the head line.
    EXPECT_EQ(row(elGameList1, 0), (std::vector<std::string>{"!", "!Tester", "!^Konrad", "!Peter", "!"})) << size;

    // Rows in order: a game's row, then its description's further lines with empty cells.
    const int rows = list1.Stringscount / 5;
    int game = 0;
    std::map<int, std::string> described;
    for (int r = 1; r < rows; r++) {
      const std::vector<std::string> cells = row(elGameList1, r);
      if (cells[0] == "!" + std::to_string(game + 1) + ".") {
        game++;
        described[game] = cells[4];
        continue;
      }
      for (int c = 0; c < 4; c++) EXPECT_TRUE(cells[c].empty()) << size << " row " << r << " column " << c + 1;
      if (game > 0 && !cells[4].empty()) described[game] += " " + cells[4];
    }
    ASSERT_EQ(game, 3) << size;
    for (int g = 1; g <= 3; g++) EXPECT_EQ(described[g], kDescriptions[g - 1]) << size << " game " << g;
    EXPECT_GT(rows, 3 + 2) << size << ": the long descriptions take rows of their own";

    // The totals row shows every seat's sum and the label, all on one line.
    bool sums = false;
    for (const auto& [y, texts] : drawnLines(elGameList2)) {
      std::set<std::string> shown(texts.begin(), texts.end());
      if (shown.count("Summe") == 0) continue;
      sums = true;
      for (const char* sum : {"-344", "+264", "+46"}) EXPECT_EQ(shown.count(sum), 1u) << size << " sum " << sum;
    }
    EXPECT_TRUE(sums) << size << ": the totals row with its label is drawn";

    std::vector<Finding> found;
    checkDialog(dlgGameList, found, size);
    for (const Finding& f : found) ADD_FAILURE() << f.text;
    EXPECT_EQ(getElementText(dlgGameList, elGameListCaption), "!3 Spiele von 3 gespielt") << size;
  }
}

// A long name reads the same on the head line in whichever column it stands, as at a network
// table, where every machine shows the seats from its own: the computer seat's column has one
// heading on every machine.
TEST_F(GameListRowsTest, ALongNameReadsTheSameInEveryColumn) {
  const std::string saved[] = {"", cg.seatNames[1].str(), cg.seatNames[2].str(), cg.seatNames[3].str()};
  std::set<std::string> heads;
  for (int column = 1; column <= 3; column++) {
    for (int i = 1; i <= 3; i++) cg.seatNames[i] = i == column ? "Computer 1" : "Anna";
    cg.showStandings();
    const std::vector<std::string> head = row(elGameList1, 0);
    // The name without its marks: the even column's stands raised ("!^").
    heads.insert(head[size_t(column)].substr(head[size_t(column)].find_first_not_of("!^")));
    EXPECT_EQ(row(elGameList2, 0)[size_t(column)], head[size_t(column)]) << "column " << column;
  }
  EXPECT_EQ(heads.size(), 1u) << *heads.begin() << " and " << *heads.rbegin();
  for (int i = 1; i <= 3; i++) cg.seatNames[i] = saved[i];
}

TEST_F(GameListRowsTest, TheSummaryFollowsTheStateAfterALoad) {
  cg.gs.gamesPlayed = 3;
  cg.showStandings();
  ASSERT_EQ(getElementText(dlgGameList, elGameListCaption), "!3 Spiele von 3 gespielt");
  // A save made after the second game, loaded now (the load shows the standings): the list
  // says so, not the line of the list shown before.
  cg.gs.gamesPlayed = 2;
  cg.showStandings();
  EXPECT_EQ(getElementText(dlgGameList, elGameListCaption), "!2 Spiele von 3 gespielt");
}

}  // namespace
