// Every dialog the shell builds, measured as the looks draw it with the program's own font
// widths, at 640 x 480 and 1024 x 768: no caption runs past its button or frame, no two
// visible elements of one page lie on each other, except where the layout puts them so on
// purpose (screen_checks.h), every selector's arrows and knob stand on its own row and every
// table's cells on their rows. Dialogs added later are walked as well.
#include <gtest/gtest.h>

#include "tests/shell/screen_checks.h"

namespace {

using namespace screen_checks;

class DialogFitTest : public ScreenTest {};

TEST_F(DialogFitTest, CaptionsFitAndElementsLieApartInEveryDialog) {
  ASSERT_GT(vtl.diags.count(), 20) << "the shell's dialogs were built";
  std::vector<Finding> found;
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1024, 768}}) {
    const std::string size = atSize(w, h);
    for (int32_t d = 1; d <= vtl.diags.count(); d++) checkDialog(d, found, size);
  }
  for (const Finding& f : found) ADD_FAILURE() << f.text;
}

}  // namespace
