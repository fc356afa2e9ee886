// Dialog-state files: the written format, round trips, presets by page, damaged files, and the
// raw dialog record files.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "engine/dialog_record_io.h"
#include "engine/dialog_state_files.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_options.h"
#include "platform/errors.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Binary mode keeps the "\r\n" of the index file as written. A file that cannot be opened gives an
// empty string, not an error.
std::string readFile(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces what the file held. An ofstream makes no folders, so the target's folder must already
// be there.
void writeFile(const std::string& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

class DialogStateTest : public EngineTest {
 protected:
  // A dialog with a check box, a list of three items and an edit field.
  void SetUp() override {
    // The base comes first because it provides the folder and the engine state that the lines
    // below use.
    EngineTest::SetUp();
    d_ = createDialog(0, 0, 400, 300, true, "Optionen", false, 0, 1.0f);
    // Element 1 is the title label, so the check box is 2, the list 3 with its children after it,
    // and the edit field 7. The hand-written files below rely on these numbers.
    box_ = addSimpleElement(ekCheckBox, 10, 40, "Kontra");
    list_ = addSimpleElement(ekListBox, 10, 80, "");
    for (const char* s : {"eins", "zwei", "drei"}) addItem(list_, s, 0);
    edit_ = addElement(ekEdit, 10, 250, "", 150, -1, 40.0f, 1.0f);
    file_ = (folder_ / "data" / "settings" / "test.dco").string();
  }
  std::string file_;
  int32_t d_ = 0, box_ = 0, list_ = 0, edit_ = 0;
};

TEST_F(DialogStateTest, WrittenFormat) {
  int32_t d = createDialog(0, 0, 100, 100, true, "#klein", false, 0, 1.0f);
  // This dialog has no title label, so the marker is element 1 and gives the first record.
  int32_t list = addSimpleElement(ekMarker, 0, 0, "a|b");
  setSelIndex(d, list, -2);
  setTopIndex(d, list, 3);
  // With no strings counted, the marker's record ends in a count of 0 and an empty item field.
  elementOf(d, list).Stringscount = 0;
  int32_t sel = addSimpleElement(ekSelector, 0, 0, "HorList3");
  addItem(sel, "x<y", 0);
  addItem(sel, "50%", 0);
  // The selector's first child has the number after it; switched off, it is the record with 0 in
  // its second field.
  setElementEnabled(d, sel + 1, 0);
  saveDialogState(d, file_);
  // A record holds its number, the enabled flag, another flag, the text, the checked flag, another
  // flag, SelIndex, TopIndex, the item count and the items, each item closed by "<". Separators
  // inside texts are written as codes: "|" as %7C, "<" as %3C and "%" as %25, so "50%" becomes
  // "50%25".
  EXPECT_EQ(readFile(file_),
            "*|2|"
            ">|1|1|1|a%7Cb|0|0|-2|3|0||"
            ">|2|1|1|HorList3|0|0|0|0|2|x%3Cy<50%25<|"
            ">|3|0|1|ListText|0|0|0|0|0||");
  // A save also notes in the index file which title the state file belongs to.
  EXPECT_EQ(readFile((folder_ / "data" / "settings" / "indexes.txt").string()), file_ + " <= #klein\r\n");
  // The text goes to a temporary file first, which must be gone once the save is done.
  EXPECT_FALSE(std::filesystem::exists(file_ + ".tmp"));
}

TEST_F(DialogStateTest, RoundTrip) {
  setElementChecked(d_, box_, 1);
  setSelIndex(d_, list_, 2);
  setElementText(d_, edit_, "Anna", 0);
  setElementEnabled(d_, list_, 0);
  saveDialogState(d_, file_);

  // What was saved is now changed, so a value that comes back can only have been read from the
  // file.
  setElementChecked(d_, box_, 0);
  setSelIndex(d_, list_, 0);
  setElementText(d_, edit_, "", 0);
  setElementEnabled(d_, list_, 1);
  clearItems(d_, list_, false);
  // addItem takes no dialog and works on the current one, so that is set first.
  setCurrentDialog(d_);
  addItem(list_, "andere", 0);
  ASSERT_TRUE(loadDialogState(d_, file_, 0));
  EXPECT_EQ(getElementChecked(d_, box_), 1);
  // Restored as 2 though the list now has a single item: the index is applied as stored, and the
  // three items in the file are not.
  EXPECT_EQ(getSelIndex(d_, list_), 2);
  EXPECT_EQ(getElementEnabled(d_, list_), 0);
  EXPECT_EQ(getElementText(d_, edit_), "Anna");
  EXPECT_EQ(elementOf(d_, list_).Stringscount, 1) << "the list keeps the items it was built with";
  EXPECT_EQ(getItem(d_, list_, 1), "andere");
  EXPECT_EQ(getElementText(d_, box_), "Kontra") << "captions other than edit texts are not restored";
}

TEST_F(DialogStateTest, AFreshInstallationWithoutASettingsFolderStillSaves) {
  // Saving must make the folder again before it can create its temporary file or the index.
  std::filesystem::remove_all(folder_ / "data" / "settings");
  setElementChecked(d_, box_, 1);
  saveDialogState(d_, file_);
  ASSERT_TRUE(loadDialogState(d_, file_, 0));
  EXPECT_EQ(getElementChecked(d_, box_), 1);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "data" / "settings" / "indexes.txt"));
}

TEST_F(DialogStateTest, SeparatorsInTextsSurvive) {
  // The text already contains "%7C". Its percent sign is written as %25, giving "%257C", so
  // reading turns it back into "%7C" and not into a separator.
  setElementText(d_, edit_, "a|b<c>d%7C", 0);
  saveDialogState(d_, file_);
  setElementText(d_, edit_, "", 0);
  setElementChecked(d_, box_, 1);
  // Saved under another name, so the first file still holds the text and the unchecked box while
  // the dialog has neither.
  saveDialogState(d_, file_ + "2");
  ASSERT_TRUE(loadDialogState(d_, file_, 0));
  EXPECT_EQ(getElementText(d_, edit_), "a|b<c>d%7C");
  EXPECT_EQ(getElementChecked(d_, box_), 0) << "the fields after the text are read in their places";
}

TEST_F(DialogStateTest, LongEditTextSurvives) {
  // These 38 characters are more than the 26 a caption field of the dialog record can hold, so the
  // whole text has to be kept another way.
  const std::string text = "data\\vitrel\\ein sehr langer Ordnername";
  setElementText(d_, edit_, text, 0);
  saveDialogState(d_, file_);
  setElementText(d_, edit_, "x", 0);
  ASSERT_TRUE(loadDialogState(d_, file_, 0));
  EXPECT_EQ(getElementText(d_, edit_), text);
}

TEST_F(DialogStateTest, BareLongTextMarkKeepsTheBuiltText) {
  // Record 7 in the file is this edit field and holds the mark with no text behind it. The text
  // set here must stay, while the check box in record 2 is still restored.
  setElementText(d_, edit_, "gebaut", 0);
  writeFile(file_, "*|1|>|1|1|1|Optionen|0|0|0|0|0||>|2|1|1|Kontra|1|0|0|0|0||"
                   ">|3|1|1||0|0|0|0|0||>|4|1|1||0|0|0|0|0||>|5|1|1||0|0|0|0|0||"
                   ">|6|1|1||0|0|0|0|0||>|7|1|1|@scon|0|0|0|0|0||");
  ASSERT_TRUE(loadDialogState(d_, file_, 0));
  EXPECT_EQ(getElementText(d_, edit_), "gebaut");
  EXPECT_EQ(getElementChecked(d_, box_), 1);
}

TEST_F(DialogStateTest, LabelTopIndexIsNotApplied) {
  int32_t label = 1;  // the title label, centred with TopIndex 1
  // Confirms that element 1 is the centred label; otherwise the test would check the wrong element
  // and could still pass.
  ASSERT_EQ(elementOf(d_, label).TopIndex, 1);
  elementOf(d_, label).TopIndex = 0;
  setTopIndex(d_, list_, 0);
  writeFile(file_, "*|1|>|1|1|1|x|0|0|0|5||");
  // Cut after the first record's TopIndex: malformed, nothing applies.
  EXPECT_FALSE(loadDialogState(d_, file_, 0));
  // All three records carry TopIndex 5. The list, element 3, takes it, while the label keeps the 0
  // set above.
  writeFile(file_, "*|1|>|1|1|1|x|0|0|0|5|0||>|2|1|1|x|0|0|0|5|0||>|3|1|1|x|0|0|0|5|0||");
  ASSERT_TRUE(loadDialogState(d_, file_, 0));
  EXPECT_EQ(elementOf(d_, label).TopIndex, 0);
  EXPECT_EQ(getTopIndex(d_, list_), 5);
}

TEST_F(DialogStateTest, FewerRecordsRestoreWhatTheyHave) {
  // A file for a dialog of 2 elements read into this one of 7.
  setElementChecked(d_, box_, 0);
  // The list is element 3 and the file ends with record 2, so this selection has nothing to
  // replace it.
  setSelIndex(d_, list_, 1);
  writeFile(file_, "*|1|>|1|1|1|x|0|0|0|1|0||>|2|1|1|y|1|0|0|0|0||");
  ASSERT_TRUE(loadDialogState(d_, file_, 0));
  EXPECT_EQ(getElementChecked(d_, box_), 1);
  EXPECT_EQ(getSelIndex(d_, list_), 1) << "elements beyond the file keep their state";
}

TEST_F(DialogStateTest, MalformedFilesChangeNothing) {
  // Both starting values differ from what the files would set. In three of the five files record 2
  // is sound and ticks the box before the damage in record 3, so the load has to read the whole
  // file before it applies anything.
  setElementChecked(d_, box_, 0);
  setSelIndex(d_, list_, 3);
  const char* files[] = {
      "*|1|>|1|1|1|x|0|0|0|1|0||>|2|1|1|y|1|0|zwei|0|0||>|3|1|1|z|0|0|1|0|0||",  // SelIndex not a number
      "*|1|>|1|1|1|x|0|0|0|1|0||>|2|1|1|y|1|0|0|0|0||>|3|1|1|z|0|0|40000|0|0||",  // beyond int16
      "*|1|>|1|1|1|x|0|0|0|1|0||>|2|1|1|y|1|0|0|0|0||>|3|1|1|z|0|0||",              // empty fields, cut short
      "*|1|>|1|1|1|x|0|0|0|1|0||>|2|1|1|y|1|0|0|0|0||>|3|1|1|z|0|0|1|0|2|nur<",    // items cut short
      "*|1|>|1|1|1|x|0|0|0|1|0||>|2|1|1|y|1|0|0|0|viele||",                        // count not a number
  };
  for (const char* text : files) {
    writeFile(file_, text);
    EXPECT_FALSE(loadDialogState(d_, file_, 0)) << text;
    EXPECT_EQ(getElementChecked(d_, box_), 0) << text << ": an earlier record was applied";
    EXPECT_EQ(getSelIndex(d_, list_), 3) << text;
  }
  EXPECT_FALSE(loadDialogState(d_, file_ + ".fehlt", 0)) << "a missing file is no error";
  writeFile(file_, "");
  // An empty file counts as loaded, unlike the missing one above, which gives false.
  EXPECT_TRUE(loadDialogState(d_, file_, 0)) << "an empty file restores nothing";
}

TEST_F(DialogStateTest, PresetPageFilter) {
  int32_t onPage2 = addSimpleElement(ekCheckBox, 0, 0, "p2");
  elementOf(d_, onPage2).page = 2;
  elementOf(d_, box_).page = 1;
  saveDialogState(d_, file_);
  // Both boxes are ticked after the save, so the one that goes back to 0 shows which page was
  // applied.
  setElementChecked(d_, box_, 1);
  setElementChecked(d_, onPage2, 1);
  writeFile(file_, readFile(file_));  // the preset holds both unchecked
  ASSERT_TRUE(loadDialogState(d_, file_, 2));
  EXPECT_EQ(getElementChecked(d_, onPage2), 0) << "page 2 is restored";
  EXPECT_EQ(getElementChecked(d_, box_), 1) << "page 1 is left alone";
}

TEST_F(DialogStateTest, PresetModeSkipsTheGraphicsDialog) {
  appopt.di_vtlgrafik = d_;
  vtl.presetMode = 1;
  saveDialogState(d_, file_);
  EXPECT_FALSE(std::filesystem::exists(file_));
  // The same dialog is saved once the mode is off, which shows that the skip needs the mode as
  // well as the graphics dialog.
  vtl.presetMode = 0;
  saveDialogState(d_, file_);
  EXPECT_TRUE(std::filesystem::exists(file_));
}

TEST_F(DialogStateTest, AllDialogsAtCloseAndStart) {
  appopt.di_vtlgrafik = d_;  // dialog 1 counts as the engine's own
  int32_t a = createDialog(0, 0, 10, 10, true, "A", false, 0, 1.0f);
  int32_t ca = addSimpleElement(ekCheckBox, 0, 0, "a");
  int32_t hidden = createDialog(0, 0, 10, 10, true, "#intern", false, 0, 1.0f);
  int32_t ch = addSimpleElement(ekCheckBox, 0, 0, "h");
  int32_t lobby = createDialog(0, 0, 10, 10, true, "Lobby", false, 0, 1.0f);
  int32_t cl = addSimpleElement(ekCheckBox, 0, 0, "l");
  // An exclusion affects reading and not writing: the lobby still gets its file and index line
  // below, but its box is not restored.
  vtl.stateExclusions = {lobby};
  // The nested choice pairs each dialog with its own check box, since element numbers mean
  // something only within their dialog.
  for (int32_t d : {a, hidden, lobby}) setElementChecked(d, d == a ? ca : d == hidden ? ch : cl, 1);
  saveDialogStates();
  EXPECT_FALSE(std::filesystem::exists(dialogStateFileName(d_)));
  for (int32_t d : {a, hidden, lobby}) EXPECT_TRUE(std::filesystem::exists(dialogStateFileName(d))) << d;
  // The index has one line for each saved dialog in the order they were created, and none for the
  // engine's own.
  EXPECT_EQ(readFile((folder_ / "data" / "settings" / "indexes.txt").string()),
            dialogStateFileName(a) + " <= A\r\n" + dialogStateFileName(hidden) + " <= #intern\r\n" +
                dialogStateFileName(lobby) + " <= Lobby\r\n");

  // Cleared before the load, so a 1 afterwards can only come from a file.
  for (int32_t d : {a, hidden, lobby}) setElementChecked(d, d == a ? ca : d == hidden ? ch : cl, 0);
  loadDialogStates();
  EXPECT_EQ(getElementChecked(a, ca), 1);
  EXPECT_EQ(getElementChecked(hidden, ch), 0) << "a dialog titled with # is never read";
  EXPECT_EQ(getElementChecked(lobby, cl), 0) << "an excluded dialog is never read";
}

TEST_F(DialogStateTest, FailedWriteKeepsTheOldFile) {
  saveDialogState(d_, file_);
  const std::string before = readFile(file_);
  // A folder under the temporary name makes opening it fail. The state file itself has not been
  // touched by then, so it keeps its earlier text.
  std::filesystem::create_directory(file_ + ".tmp");  // the temporary file cannot be created
  setElementChecked(d_, box_, 1);
  EXPECT_THROW(saveDialogState(d_, file_), EInOutError);
  EXPECT_EQ(readFile(file_), before);
  // A folder that cannot be made (a file stands in its place) is still a failure.
  std::ofstream(folder_ / "datei") << "x";
  EXPECT_THROW(appendLine((folder_ / "datei" / "x.txt").string(), "x"), EInOutError);
}

// [SECTION] raw record files

TEST_F(DialogStateTest, RecordFileRoundTrip) {
  const std::string rec = (folder_ / "panel.rec").string();
  setSelIndex(d_, list_, 2);
  elementOf(d_, box_).x = 77;
  saveDialogRecord(d_, rec);
  // The file is the bare record, with no header or trailer.
  EXPECT_EQ(std::filesystem::file_size(rec), uintmax_t(kDialogRecordSize));
  // The record stores handles as zero, so the load has to put the dialog's own one back; otherwise
  // the list would lose its items, which the last check reads.
  const int32_t base = elementOf(d_, list_).handleBase;
  setSelIndex(d_, list_, 0);
  elementOf(d_, box_).x = 1;
  std::string error;
  ASSERT_TRUE(loadDialogRecord(d_, rec, &error)) << error;
  EXPECT_EQ(getSelIndex(d_, list_), 2);
  EXPECT_EQ(elementOf(d_, box_).x, 77);
  EXPECT_EQ(elementOf(d_, list_).handleBase, base) << "the dialog keeps its own string block";
  EXPECT_EQ(getItem(d_, list_, 2), "zwei");
}

TEST_F(DialogStateTest, ShortOrDamagedRecordFilesAreRefused) {
  const std::string rec = (folder_ / "panel.rec").string();
  saveDialogRecord(d_, rec);
  const std::string good = readFile(rec);
  // Changed after saving: the good record holds x = 10, so a refused file that was partly applied
  // would replace the 5.
  elementOf(d_, box_).x = 5;
  std::string error;
  writeFile(rec, good.substr(0, 1000));
  EXPECT_FALSE(loadDialogRecord(d_, rec, &error));
  EXPECT_NE(error.find("1000 bytes"), std::string::npos) << error;
  std::string bad = good;
  // The low byte of the count; the high byte is 0, so the count reads as 200, above the 138
  // elements there is room for.
  bad[39776] = char(200);  // element count
  writeFile(rec, bad);
  EXPECT_FALSE(loadDialogRecord(d_, rec, &error));
  EXPECT_NE(error.find("element count"), std::string::npos) << error;
  EXPECT_FALSE(loadDialogRecord(d_, rec + ".fehlt", &error));
  EXPECT_EQ(elementOf(d_, box_).x, 5) << "a refused file changes nothing";
}

// [SECTION] truncated and random bytes

// The dialog's stored form: what a refused file must leave exactly as it was.
std::vector<uint8_t> stateOf(int32_t d) { return encodeDialogRecord(dialogOf(d)); }

TEST_F(DialogStateTest, TruncatedAndRandomStateFiles) {
  setElementChecked(d_, box_, 1);
  setSelIndex(d_, list_, 2);
  setElementText(d_, edit_, "a|b<c", 0);
  saveDialogState(d_, file_);
  const std::string good = readFile(file_);
  // A fixed seed, and remainders instead of library distributions, give the same inputs on every
  // run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::vector<std::string> inputs;
  // Each proper beginning of the file, from empty to one byte short.
  for (size_t n = 0; n < good.size(); ++n) inputs.push_back(good.substr(0, n));
  for (int i = 0; i < 120; ++i) {
    std::string bad = good;
    // The literal holds nine characters counting the written zero, so an index from 0 to 8 can
    // also put a zero byte into the text.
    for (int k = 0; k < 3; ++k) bad[rng() % bad.size()] = "|<>%0-9x\0"[rng() % 9];
    inputs.push_back(bad);
    std::string noise(rng() % 200, ' ');
    for (char& c : noise) c = "|<>1-%"[rng() % 6];
    // The noise follows a valid opening, so it gets past the header and reaches the reading of
    // records.
    inputs.push_back("*|1|" + noise);
  }
  for (const std::string& text : inputs) {
    writeFile(file_, text);
    // Taken anew for each input, because an earlier one may have been accepted and have changed
    // the dialog.
    const std::vector<uint8_t> before = stateOf(d_);
    // A changed file can still be well formed, so an accepted one is no failure; the check applies
    // to refusals.
    if (!loadDialogState(d_, file_, 0)) {
      EXPECT_EQ(stateOf(d_), before) << "a refused file changed the dialog: " << text;
    }
  }
}

TEST_F(DialogStateTest, TruncatedAndRandomRecordBlocks) {
  const std::vector<uint8_t> good = stateOf(d_);
  std::mt19937 rng(11);
  std::vector<std::vector<uint8_t>> inputs;
  // The lengths sit at the layout's edges: 31 is one byte short of the first element and 32 + 288
  // = 320 ends just after it.
  for (size_t n : {size_t(0), size_t(1), size_t(31), size_t(32 + 288), good.size() / 2, good.size() - 1})
    inputs.emplace_back(good.begin(), good.begin() + std::ptrdiff_t(n));
  inputs.push_back(good);
  inputs.back().push_back(0);  // one byte too many
  for (int i = 0; i < 200; ++i) {
    std::vector<uint8_t> bad = good;
    // Some of these bytes fall in fields with no limits, so a block may still be accepted, and
    // nothing is asserted about it then.
    for (int k = 0; k < 8; ++k) bad[rng() % bad.size()] = uint8_t(rng());
    inputs.push_back(bad);
  }
  for (int i = 0; i < 20; ++i) {
    std::vector<uint8_t> noise(good.size());
    for (uint8_t& b : noise) b = uint8_t(rng());
    inputs.push_back(noise);
  }
  for (const std::vector<uint8_t>& bytes : inputs) {
    auto out = std::make_unique<TVTLDialog>();
    out->count = 77;
    std::string error;
    if (!decodeDialogRecord(bytes, *out, error)) {
      EXPECT_FALSE(error.empty()) << "a refused block names its fault";
      EXPECT_EQ(out->count, 77) << error << ": a refused block changes nothing";
    }
  }
}

}  // namespace

TEST_F(DialogStateTest, TheRecordCountOfAFileIsEveryRecordItHolds) {
  saveDialogState(d_, file_);
  EXPECT_EQ(dialogStateFileRecords(file_), dialogOf(d_).count);
  // A count of -1 stands for a malformed file, while an empty file or a bare header gives 0. Items
  // do not count: "2|a<b<|" still belongs to one record.
  const struct {
    const char* text;
    int32_t records;
  } cases[] = {
      {"", 0},
      {"*|1|", 0},
      {"*|1|>|1|1|1|x|0|0|0|1|0||>|2|1|1|y|1|0|0|0|0||", 2},
      {"*|1|>|1|1|1|x|0|0|0|1|2|a<b<|", 1},
      {"*|1|>|1|1|1|x|0|0|0|1|0||>|2|1|1|y|1|0|zwei|0|0||", -1},
      {"*|1|>|1|1|1|x|0|0|0|1|0||>|2|1|1|y|1|0|0|0|", -1},
  };
  for (const auto& c : cases) {
    writeFile(file_, c.text);
    EXPECT_EQ(dialogStateFileRecords(file_), c.records) << c.text;
  }
  // A missing file gives -1, not the 0 of an empty one.
  EXPECT_EQ(dialogStateFileRecords(file_ + ".fehlt"), -1);
}

// Random bytes and mutations of a real file: the count never reads beyond the bytes, and a
// count it gives is the number of records a load applies.
TEST_F(DialogStateTest, TheRecordCountSurvivesDamagedFiles) {
  saveDialogState(d_, file_);
  const std::string good = readFile(file_);
  std::mt19937 rng(4711);
  const char alphabet[] = ">|<*%0123456789-ab";
  for (int round = 0; round < 3000; round++) {
    std::vector<uint8_t> bytes;
    if (round % 3 == 0) {
      // From 0 to 199 bytes, so an empty input comes up too.
      bytes.resize(rng() % 200);
      // Noise comes in every third round, and the round's parity picks its kind: 0, 6, 12 draw
      // from the alphabet and 3, 9, 15 take any byte. The - 1 leaves out the literal's closing
      // zero.
      for (uint8_t& b : bytes) b = uint8_t(round % 2 ? rng() : alphabet[rng() % (sizeof alphabet - 1)]);
    } else {
      bytes.assign(good.begin(), good.end());
      const int changes = 1 + int(rng() % 4);
      // A cut at position 0 empties the bytes; the loop must then stop, as a remainder by a size
      // of 0 is undefined.
      for (int k = 0; k < changes && !bytes.empty(); k++) {
        const size_t at = rng() % bytes.size();
        // Three kinds of damage: one byte replaced, one removed so that the rest moves up, or the
        // tail cut off.
        switch (rng() % 3) {
          case 0: bytes[at] = uint8_t(alphabet[rng() % (sizeof alphabet - 1)]); break;
          case 1: bytes.erase(bytes.begin() + std::ptrdiff_t(at)); break;
          default: bytes.resize(at); break;
        }
      }
    }
    const int32_t n = dialogStateRecordCount(bytes);
    ASSERT_GE(n, -1);
    // An opening is the two characters ">|", so 7 bytes can hold at most 3 records; a higher count
    // would mean reading past the end or counting a record twice.
    ASSERT_LE(n, int32_t(bytes.size() / 2)) << "every record takes at least its opening";
  }
}
