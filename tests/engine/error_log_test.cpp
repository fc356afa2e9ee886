// The error log: report format in "errors.txt", the screen text, the pending call stack.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "engine/error_log.h"
#include "platform/errors.h"
#include "platform/tick.h"
#include "tests/engine/temp_folder.h"

namespace {

// Socket errors are known by their class name alone.
class ESocketError : public std::runtime_error {
 public:
  explicit ESocketError(const std::string& m) : std::runtime_error(m) {}
};

// Every test starts from a reset log writing to errors.txt in a temporary program folder, and
// resets it again at the end, so that nothing pending is handed on to the next test.
class ErrorLog : public ::testing::Test {
 protected:
  void SetUp() override {
    resetErrorLog();
    setErrorLogFile(logFile());
  }
  void TearDown() override { resetErrorLog(); }
  std::string logFile() const { return programPath("\\errors.txt"); }
  std::string log() const { return folder.read("\\errors.txt"); }
  // As a member it is built before SetUp and destroyed after TearDown, so the folder exists for as
  // long as the log uses it.
  TempProgramFolder folder;
};

const std::string crlf = "\r\n";

TEST_F(ErrorLog, SetErrorLogFileCreatesAnEmptyLog) {
  EXPECT_TRUE(folder.exists("\\errors.txt"));
  EXPECT_EQ(log(), "");
}

TEST_F(ErrorLog, AReportWithoutPendingStackHasTheFixedLayout) {
  // The tick is printed in the report's head line, so a fixed value lets the pattern below name
  // it.
  useFakeTick(4242);
  std::string screen;
  logErrorReport(EInOutError("Read beyond end of file"), screen);
  EXPECT_EQ(screen, "Type: EInOutError" + crlf + "Message: Read beyond end of file" + crlf);

  // Lines 1, 2 empty; the head line; an empty line; type and message; the closing line break.
  std::regex layout(
      "\r\n\r\nERROR IN " + programFileName() +
      " [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} 4242 -{62}\r\n\r\n"
      "Type: EInOutError\r\nMessage: Read beyond end of file\r\n\r\n");
  // regex_match must cover the whole file, so an extra line before or after the report fails too.
  EXPECT_TRUE(std::regex_match(log(), layout)) << "got:\n" << log();
  useFakeTick(1000);
}

TEST_F(ErrorLog, APendingStackGoesIntoTheNextReportOnly) {
  captureStackNow();
  std::string stack = pendingStackText();
  ASSERT_FALSE(stack.empty());

  std::string screen;
  logErrorReport(ERangeError("Range check error"), screen);
  // The first line break ends the message line, the next two leave two empty lines before the
  // note.
  EXPECT_EQ(screen, "Type: ERangeError" + crlf + "Message: Range check error" + crlf + crlf + crlf +
                        "Debug information written to errors.txt");
  EXPECT_EQ(pendingStackText(), "") << "the report consumes the pending text";
  std::string first = log();
  // The stack text closes the report, followed by one more line break; the 2 is the length of that
  // CRLF.
  EXPECT_EQ(first.substr(first.size() - stack.size() - 2), stack + crlf);

  // The same string is passed again on purpose: the old note must be gone, so the text is
  // replaced, not appended to.
  logErrorReport(EConvertError("'x' is not a valid integer value"), screen);
  EXPECT_EQ(screen.find("Debug information"), std::string::npos);
  // Only what the second report added is searched, since the first one rightly contains a stack.
  EXPECT_EQ(log().substr(first.size()).find("call stack"), std::string::npos);
}

// A range error caught and handled, then a fatal error of another kind: the report carries
// the stack of the range error, captured where it was raised.
TEST_F(ErrorLog, TheStackOfAnEarlierCaughtErrorGoesIntoTheNextReport) {
  // The hook and the terminate handler belong to the whole process, so both are saved before
  // initErrorLog and put back afterwards.
  TRunErrorHook savedHook = runErrorHook;
  std::terminate_handler savedTerminate = std::get_terminate();
  initErrorLog();
  try {
    // Nothing in the test asks for a capture; the raise alone must leave the pending text.
    throw ERangeError("Range check error");
  } catch (const ERangeError&) {
  }
  std::string captured = pendingStackText();
  // Restored before the first ASSERT, which would leave the test at once on failure.
  runErrorHook = savedHook;
  std::set_terminate(savedTerminate);
  ASSERT_NE(captured.find("call stack - 0 : "), std::string::npos) << captured;

  captureStackIfNone();  // as the fatal path does: keeps the earlier capture
  std::string screen;
  logErrorReport(std::logic_error("fatal"), screen);
  std::string text = log();
  // The stack follows the message line directly, without the empty lines the screen text has
  // there. The type is written without its namespace.
  EXPECT_NE(text.find("Type: logic_error\r\nMessage: fatal\r\n" + captured), std::string::npos) << text;
}

TEST_F(ErrorLog, AnEarlierCaptureIsKeptByCaptureStackIfNone) {
  captureStackNow();
  std::string earlier = pendingStackText();
  captureStackIfNone();
  EXPECT_EQ(pendingStackText(), earlier);
  resetErrorLog();
  captureStackIfNone();
  EXPECT_FALSE(pendingStackText().empty());
}

TEST_F(ErrorLog, SocketErrorsGiveNoReportAndNoText) {
  // Filled beforehand, so that an empty result proves the text was cleared and not just left
  // alone.
  std::string screen = "old";
  logErrorReport(ESocketError("connection reset"), screen);
  EXPECT_EQ(screen, "");
  EXPECT_EQ(log(), "");
}

TEST_F(ErrorLog, WithLoggingOffTheScreenTextIsStillBuilt) {
  resetErrorLog();
  setErrorLogFile(folder.root() + "/missing-folder/errors.txt");  // cannot be created
  captureStackNow();
  std::string screen;
  logErrorReport(EInOutError("File not found"), screen);
  // The note depends on the pending stack, not on whether the file could be written.
  EXPECT_NE(screen.find("Debug information written to errors.txt"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.root() + "/missing-folder"));
}

TEST_F(ErrorLog, ALogDeletedWhileRunningIsCreatedAgain) {
  std::filesystem::remove(logFile());
  std::string screen;
  logErrorReport(std::runtime_error("boom"), screen);
  EXPECT_NE(log().find("Type: runtime_error\r\nMessage: boom\r\n"), std::string::npos) << log();
}

TEST_F(ErrorLog, ReportsAreAppended) {
  std::string screen;
  logErrorReport(EInOutError("one"), screen);
  logErrorReport(EInOutError("two"), screen);
  std::string text = log();
  size_t one = text.find("Message: one");
  size_t two = text.find("Message: two");
  ASSERT_NE(one, std::string::npos);
  ASSERT_NE(two, std::string::npos);
  EXPECT_LT(one, two);
}

// One encoding and "/" throughout: the program's texts are Windows-1252 ("Romm\xe9"), while
// file names and system messages come in UTF-8 and the program's paths with backslashes.
TEST_F(ErrorLog, TheLogIsWindows1252AndNamesFilesWithSlashes) {
  // Valid UTF-8 sequences become one Windows-1252 byte (c3 b6 to f6, e2 82 ac to 80), or "?" where
  // that encoding has no such character. Bytes that form no sequence stay: e9 before a colon, or
  // c3 and a9 parted by a blank. Literals are split after an escape such as \x9c because a
  // following "b" would be read as another hex digit.
  struct Case {
    const char* given;
    const char* written;
  } cases[] = {
      {"Optionen Romm\xe9: es gelten die Standardregeln", "Optionen Romm\xe9: es gelten die Standardregeln"},
      {"Picture not decoded: /home/j\xc3\xb6rg/app/data/vitrel\\font.bmp (short)",
       "Picture not decoded: /home/j\xf6rg/app/data/vitrel/font.bmp (short)"},
      {"Spiel f\xfcr /tmp/\xc3\x9c" "bung\\\xe2\x82\xac", "Spiel f\xfcr /tmp/\xdc" "bung/\x80"},
      {"/srv/\xe4\xb8\xad\\x.bmp", "/srv/?/x.bmp"},
      {"Ende \xc3 \xa9 \xe9", "Ende \xc3 \xa9 \xe9"},
  };
  for (const Case& c : cases) {
    // A new empty file for each case, so the log holds just the one line under test.
    std::filesystem::remove(logFile());
    setErrorLogFile(logFile());
    logErrorLine(c.given);
    const std::string text = log();
    ASSERT_GT(text.size(), 21u) << c.given;
    // The first 20 characters are the prefix logErrorLine puts before the text; the size check
    // above keeps substr within range.
    EXPECT_EQ(text.substr(20), std::string(c.written) + crlf) << c.given;
  }
  std::filesystem::remove(logFile());
  setErrorLogFile(logFile());
  std::string screen;
  logErrorReport(EInOutError("data\\settings\\hs.dat: Datei besch\xe4" "digt (/home/j\xc3\xb6rg)"), screen);
  EXPECT_NE(log().find("Message: data/settings/hs.dat: Datei besch\xe4" "digt (/home/j\xf6rg)\r\n"), std::string::npos)
      << log();
}

TEST(CallStack, TextsNameTheModuleAndTheOffset) {
  std::regex line("Module [^ ]+( Routine .+|\\(no debug info\\)) Find error: [0-9A-F]{8,}");
  std::string t = addressToText(reinterpret_cast<const void*>(&captureStackNow));
  EXPECT_TRUE(std::regex_match(t, line)) << t;
  EXPECT_EQ(addressToText(nullptr), "");
  EXPECT_EQ(addressToText(reinterpret_cast<const void*>(16)), "") << "no module covers it";
}

// The program exports no symbols: its own symbol table names the project's functions.
TEST(CallStack, NamesTheProjectsFunctions) {
  EXPECT_NE(addressToText(reinterpret_cast<const void*>(&captureStackNow)).find("Routine captureStackNow"),
            std::string::npos);
  TCallStack stack;
  captureCallStack(stack, 0);
  // GoogleTest builds the test's class name from suite and test name, so this finds the frame of
  // the test body itself.
  EXPECT_NE(callStackText(stack).find("CallStack_NamesTheProjectsFunctions"), std::string::npos)
      << callStackText(stack);
}

TEST(CallStack, ListsNumberedLinesAndStopsAtTheFirstZero) {
  TCallStack stack;
  captureCallStack(stack, 0);
  ASSERT_NE(stack.addr[0], nullptr);
  std::string text = callStackText(stack);
  // rfind with position 0 can match only at the start, so the numbering must begin with 0 on the
  // very first line.
  EXPECT_EQ(text.rfind("call stack - 0 : Module ", 0), 0u) << text;

  // Zeroed, so the entries after the three set here are null and end the list. Entry 1 gives no
  // line, yet the next is still numbered 2.
  TCallStack gap{};
  gap.addr[0] = stack.addr[0];
  gap.addr[1] = reinterpret_cast<const void*>(16);  // no text, but keeps its number
  gap.addr[2] = stack.addr[0];
  std::string gapText = callStackText(gap);
  EXPECT_EQ(gapText.find("call stack - 1 "), std::string::npos);
  EXPECT_NE(gapText.find("call stack - 2 : "), std::string::npos) << gapText;
}

TEST(CallStack, ACapturedTextEndsWithItsLineBreaks) {
  // This suite has no fixture, so the test resets the shared log state itself, before and after.
  resetErrorLog();
  captureStackNow();
  std::string text = pendingStackText();
  size_t firstBreak = text.find(crlf + crlf);
  ASSERT_NE(firstBreak, std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), crlf);
  resetErrorLog();
}

}  // namespace
