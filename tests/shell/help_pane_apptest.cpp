// The help dialog's text pane as the table look draws it: every line of a short chapter stands
// inside the pane on a row of its own, whatever line breaks end the chapter's text.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/game_dialogs.h"
#include "shell/main_window.h"
#include "tests/shell/screen_checks.h"

namespace {

using namespace screen_checks;

using HelpPaneTest = ScreenTest;

TEST_F(HelpPaneTest, EveryLineOfASixLineChapterStandsInsideThePane) {
  for (const char* text : {"Eins\rZwei\rDrei\rVier\rFuenf\rSechs", "Eins\rZwei\rDrei\rVier\rFuenf\rSechs\r",
                           "\rEins\rZwei\rDrei\rVier\rFuenf\rSechs\r\r"})
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1024, 768}}) {
      const std::string size = atSize(w, h) + " " + std::to_string(std::string(text).size());
      Tglapp::writehelptext(elHelpText, "Buch", "", text, "Kapitel");
      const TVTLElement& pane = elementOf(dlgHelp, elHelpText);
      const TElementPlace place = elementPlace(dlgHelp, elHelpText, 0);
      TLookPlan plan;
      planElementLook(place, plan);
      std::map<std::string, float> inside;  // a line's text and the height it stands at
      for (const TLookStep& st : plan.steps) {
        const float rel = st.y - place.y;
        if (st.kind == lsText && rel >= 0 && rel + 20 <= float(pane.height)) inside[st.text] = st.y;
      }
      float above = -1;
      for (const char* line : {"Eins", "Zwei", "Drei", "Vier", "Fuenf", "Sechs"}) {
        const auto found = inside.find(std::string(" ") + line);
        ASSERT_TRUE(found != inside.end()) << size << ": line " << line << " inside the pane";
        EXPECT_GT(found->second, above) << size << ": line " << line << " below the one before";
        above = found->second;
      }
    }
}

}  // namespace
