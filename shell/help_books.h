// The help books: the book file's reader (THelpContainer), the word search, the text filter
// that localises card words and poker terms, the chapter layout into lines with hit masks and
// the in-game panel's line estimate. Everything here is headless; the dialog "Hilfe" and the
// panel "#helppanel" that show the results live in help_screens.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_id.h"
#include "platform/records.h"

// The most chapters a book holds; later chapters are left out with a log line.
constexpr int32_t kHelpChapterCapacity = 100;
// Far beyond any book we ship (the largest is a few dozen kilobytes): a bigger file is refused.
constexpr size_t kHelpBookMaxBytes = 1 << 20;

struct THelpChapter {
  int32_t number = 0;  // chapter number; in-game books: the decision kind it explains
  std::string title;
  std::string text;    // CR LF line breaks, usually starting with the title's CR LF
  int32_t level = 0;   // leading "!" of the head: 2 top heading, 1 second level, 0 leaf
  std::string group;   // title of the nearest heading at or above this chapter
};

struct THelpIndex {
  std::string label;       // chapter title + " (" + hits + ")"
  std::string searchText;  // the term searched
  int32_t reserved = 0;    // stays 0
  int32_t chapterIndex = 0;  // position of the chapter in the container, 1-based
  int32_t hits = 0;
};

struct THelpIndexList {
  LArray<THelpIndex, 0, kHelpChapterCapacity> entries;  // entry 0 stays empty
  int32_t count = 0;
};

class THelpContainer {
 public:
  std::string title;     // field 1 of the book; names the file when it could not be read
  std::string fileName;  // the book name last loaded (no folder, no ".txt")
  LArray<THelpChapter, 0, kHelpChapterCapacity> chapters;  // 0 the empty chapter, 1..count the book
  int32_t count = 0;     // 0..100; entries beyond it are stale and never read
  THelpIndexList results;  // the last search's results, most hits first
  bool readable = false;   // the last load found the file and read it

  // Reads "\data\help\" + name + ".txt" below the program folder. A missing, unreadable or
  // oversized file gives an empty book whose title names the file, with one log line.
  void loadFile(const std::string& name);
  // Loads the name last given to loadFile again; nothing before the first load.
  void reload();
  // The same reading from a book's bytes (CP1252), for the loader above and for tests.
  void loadText(const std::string& bytes);
  // A copy of the first chapter among 1..count with that number; chapter 0 when none.
  THelpChapter getChapter(int32_t number) const;
  // Fills `results` with the leaf chapters holding the term, most hits first, equal hits in
  // book order. An empty term finds nothing.
  void findHits(const std::string& term);
  // The first leaf chapter at or after position i (1-based) within 1..count; 0 when none.
  int32_t firstLeafFrom(int32_t i) const;

  // Dialog parts (help_screens.cpp): the results into the dialog "Hilfe" with the best
  // chapter shown, and the chapter list with its first leaf shown in the text element.
  void search(const std::string& term);
  void showChapterList(int32_t textElement);
};

// The two books of the program, made by Tglapp.FormCreate and freed at close: the book of the
// dialog "Hilfe" and the in-game book of the current game. Null before and after.
extern THelpContainer* helpContainer;
extern THelpContainer* ingameHelpContainer;

// The next field of a book: the text from `pos` up to the next "#" (excluded), or to the end
// when there is none; `pos` moves past it. The field is passed through Tglapp.filtertext.
std::string nextHelpField(const std::string& book, size_t& pos);

// How often the word occurs in the text, ASCII letters compared without case (umlauts keep
// theirs); the character right after a hit is skipped. An empty word counts 0.
int32_t countWordHits(const std::string& word, const std::string& text);

// Replaces every occurrence of the pattern (case-sensitive), swallowing an "n" right after an
// occurrence; true when something was replaced. An empty pattern changes nothing.
bool replaceAll(const std::string& pattern, const std::string& replacement, std::string& text);

// The filter of help, tutorial and speech-bubble texts for a game, the poker option of
// German terms and a card face style (2 German-suited cards); Tglapp.filtertext passes the
// current ones.
std::string filterHelpText(std::string text, TGameId game, bool pokerGerman, int32_t cardStyle);

// The chapter's lines as the text list shows them: each " " + line, words wrapped when
// `fits` says a line is too wide, a word too wide for a line on its own lines, paragraph
// breaks at CR (LF dropped), the text after the last CR shown, and one final " " line.
// A text starting with CR loses it first.
std::vector<std::string> wrapHelpText(const std::string& text, const std::function<bool(const std::string&)>& fits);

// The hit masks of the items (same length, ASCII letters without case); a hit split over two
// neighbouring lines is marked in both. A mask counts from the item's second character, as the
// lines are searched without their first one: its run of "#" starts at the character before
// the hit, after which the text primitive underlines the run's length of characters, the hit. `firstRow` gets
// two rows above the first line with a hit, or the number of items when there is none. An
// empty term marks nothing.
std::vector<std::string> helpHitMasks(const std::vector<std::string>& items, const std::string& term,
                                      int32_t& firstRow);

// Estimated lines of an in-game text: each paragraph counts its length div 70 plus one, the
// tail after the last CR its length div (width - 3).
int32_t splitHelpLine(const std::string& text, int32_t width);
// The height of "#helppanel" for an estimated line count (77 for 0 up to 410 for 10 or more).
int32_t helpPanelHeight(int32_t lines);
