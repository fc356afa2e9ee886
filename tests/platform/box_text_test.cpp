// The system box's text: line breaks of every kind made one, long lines broken at a blank
// within 80 characters, a word longer than a line cut at the limit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/box_text.h"

TEST(BoxText, LinesOfAtMostEightyCharacters) {
  EXPECT_EQ(boxLines("a\rb\r\nc\nd\n\re"), "a\nb\nc\nd\ne");
  EXPECT_EQ(boxLines("eins zwei drei", 9), "eins zwei\ndrei");
  EXPECT_EQ(boxLines("abcdefghij kl", 4), "abcd\nefgh\nij\nkl");
  std::string longText;
  for (int i = 0; i < 60; i++) longText += "Highscore ";
  std::istringstream lines(boxLines(longText + "\r" + std::string(200, 'x')));
  int count = 0;
  for (std::string line; std::getline(lines, line); count++) EXPECT_LE(line.size(), boxLineLength) << line;
  EXPECT_GE(count, 8 + 3);
}
