// A search hit in a help chapter, measured with the program's own font widths: the text
// primitive underlines exactly the hit, not the characters one further on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text_draw.h"
#include "engine/text_width.h"
#include "shell/help_books.h"
#include "tests/shell/screen_checks.h"

namespace {

using namespace screen_checks;

class HelpHitsTest : public ScreenTest {};

TEST_F(HelpHitsTest, TheUnderlineOfAHitLiesUnderTheHitItself) {
  currentFont = 2;
  const struct {
    std::vector<std::string> items;
    size_t item;
    const char* before;  // the character the underline follows
    const char* hit;     // the characters it lies under
  } cases[] = {
      {{"^  Skat: Reizen", " entscheidet das", " Reizen. ", " "}, 2, " ", "Reizen"},
      {{"^  Skat", " Wer reizt, sagt", " Trumpf an", " "}, 2, " ", "Trumpf"},
      {{"^  Skat", " erst der Tru", " mpf, dann", " "}, 1, " ", "Tru"},
      {{"^  Skat", " erst der Tru", " mpf, dann", " "}, 2, " ", "mpf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items[c.item]);
    int32_t first = 0;
    const std::string term = c.item == 1 || c.hit == std::string("mpf") ? "trumpf" : c.hit;
    const std::vector<std::string> masks = helpHitMasks(c.items, term, first);
    const std::vector<TVTLGlyphStep> steps = textGlyphSteps(c.items[c.item], masks[c.item], 0);
    int underlines = 0;
    for (size_t i = 0; i < steps.size(); i++) {
      if (steps[i].kind != TVTLGlyphStepKind::underline) continue;
      underlines++;
      ASSERT_GT(i, 0u);
      EXPECT_EQ(steps[i - 1].character, uint8_t(c.before[0])) << "the underline follows the character before the hit";
      EXPECT_EQ(steps[i].effect, roundEven(textWidth(c.hit, false) * 0.9 * 1000 * 0.86)) << "as wide as \"" << c.hit << "\"";
    }
    EXPECT_EQ(underlines, 1);
  }
}

}  // namespace
