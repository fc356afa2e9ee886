// The help books' reader and search, the text filter and the chapter layout (headless).
//
// A book file is a title field, then three fields per chapter (head, title, text), fields
// ended by "#", the last one running to the end. The reader walks the text once with an index.
//
// [SECTION] text filter
// [SECTION] reading a book
// [SECTION] search
// [SECTION] layout of a chapter
// [SECTION] in-game panel estimate
#include "shell/help_books.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/cg.h"
#include "core/game_areas.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "platform/paths.h"
#include "shell/main_window.h"

THelpContainer* helpContainer = nullptr;
THelpContainer* ingameHelpContainer = nullptr;

// [SECTION] text filter

namespace {

struct TReplacement {
  const char* pattern;
  const char* replacement;
};

// Poker's suit words become the element font's suit symbols (bytes 0x98..0x9B).
const TReplacement kPokerSuits[] = {
    {"Kreuz ", "\x98 "}, {"Pik ", "\x99 "}, {"Herz ", "\x9A "}, {"Karo ", "\x9B "},
    {"Kreuz,", "\x98,"}, {"Pik,", "\x99,"}, {"Herz,", "\x9A,"}, {"Karo.", "\x9B."},
};

// "@" tokens without "2" name the action in the chosen language, those with "2" in the other.
const TReplacement kPokerGerman[] = {
    {"@call2", "Call"},
    {"@fold2", "Fold"},
    {"@raise2", "Raise"},
    {"@bet2", "Bet"},
    {"@check2", "Check"},
    {"@allin2", "All-In"},
    {"@call", "Mitgehen"},
    {"@fold", "Passen"},
    {"@raise", "Erhöhen"},
    {"@bet", "Setzen"},
    {"@check", "Weiter"},
    {"@allin", "Alles setzen"},
    {"@straight2", "Straight"},
    {"@straight", "Straße"},
    {"Two Pairs", "Zwei Paare"},
    {"Pair", "Paar"},
    {"Four Of A Kind", "Poker"},
    {"Three Of A Kind", "Drilling"},
    {"High Card", "Höchste Karte"},
    {"(Zwei Paare)", "(Two Pairs)"},
    {"(Paar)", "(Pair)"},
    {"(Poker)", "(Four Of A Kind)"},
    {"(Drilling)", "(Three Of A Kind)"},
    {"(Höchste Karte)", "(High Card)"},
};

const TReplacement kPokerEnglish[] = {
    {"@straight2", "Straße"}, {"@straight", "Straight"}, {"@call2", "Mitgehen"}, {"@fold2", "Passen"},
    {"@raise2", "Erhöhen"},   {"@bet2", "Setzen"},       {"@check2", "Weiter"},  {"@allin2", "Alles setzen"},
    {"@call", "Call"},        {"@fold", "Fold"},         {"@raise", "Raise"},     {"@bet", "Bet"},
    {"@check", "Check"},      {"@allin", "All-In"},
};

// German-suited cards; "Herz" stays.
const TReplacement kGermanCards[] = {
    {"Kreuz", "Eichel"}, {"Pik", "Grün"}, {"Karo", "Schellen"}, {"Bube", "Unter"}, {"Dame", "Ober"},
};

template <size_t N>
void applyTable(const TReplacement (&table)[N], std::string& text) {
  for (const TReplacement& r : table) replaceAll(r.pattern, r.replacement, text);
}

}  // namespace

bool replaceAll(const std::string& pattern, const std::string& replacement, std::string& text) {
  if (pattern.empty()) return false;
  bool replaced = false;
  size_t from = 0;
  for (;;) {
    const size_t p = text.find(pattern, from);
    if (p == std::string::npos) return replaced;
    size_t cut = pattern.size();
    if (p + cut < text.size() && text[p + cut] == 'n') cut++;  // "Buben" becomes "Unter", not "Untern"
    text.replace(p, cut, replacement);
    replaced = true;
    // The first occurrence is searched again from the start: one could begin inside the text
    // before the insertion, but no further back than the pattern's length less one.
    from = p >= pattern.size() - 1 ? p - (pattern.size() - 1) : 0;
  }
}

std::string filterHelpText(std::string text, TGameId game, bool pokerGerman, int32_t cardStyle) {
  if (game == gidPoker) {
    applyTable(kPokerSuits, text);
    if (pokerGerman)
      applyTable(kPokerGerman, text);
    else
      applyTable(kPokerEnglish, text);
  } else if (cardStyle == 2 && game != gidCanasta) {
    applyTable(kGermanCards, text);
  }
  return text;
}

std::string Tglapp::filtertext(const std::string& text) {
  const bool german = cg.gameId == gidPoker && gameAreas.pokerGermanTerms && gameAreas.pokerGermanTerms();
  return filterHelpText(text, cg.gameId, german, envParam.cardStyle);
}

// [SECTION] reading a book

std::string nextHelpField(const std::string& book, size_t& pos) {
  const size_t start = std::min(pos, book.size());
  const size_t hash = book.find('#', start);
  const size_t end = hash == std::string::npos ? book.size() : hash;
  pos = hash == std::string::npos ? book.size() : hash + 1;
  return Tglapp::filtertext(book.substr(start, end - start));
}

namespace {

// The file's lines, each followed by CR LF (also the last; an empty file gives one CR LF).
std::string joinLines(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 16 + 2);
  size_t i = 0;
  do {
    size_t end = bytes.find_first_of("\r\n", i);
    if (end == std::string::npos) end = bytes.size();
    out.append(bytes, i, end - i);
    out += "\r\n";
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') end++;
    i = end + 1;
  } while (i < bytes.size());
  return out;
}

std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \r\n\t");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \r\n\t");
  return s.substr(a, b - a + 1);
}

// A decimal chapter number (an optional minus, at most nine digits); false otherwise.
bool parseChapterNumber(const std::string& s, int32_t& number) {
  size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
  if (i == s.size() || s.size() - i > 9) return false;
  int32_t n = 0;
  for (; i < s.size(); i++) {
    if (s[i] < '0' || s[i] > '9') return false;
    n = n * 10 + (s[i] - '0');
  }
  number = s[0] == '-' ? -n : n;
  return true;
}

void logBook(const std::string& name, const std::string& what) { logProtocol("Hilfe " + name + ": " + what); }

}  // namespace

void THelpContainer::loadText(const std::string& bytes) {
  const std::string book = joinLines(bytes);
  size_t pos = 0;
  title = nextHelpField(book, pos);
  chapters[0] = THelpChapter{0, "0", "0", 0, ""};
  count = 0;
  results.count = 0;
  std::string group;
  do {
    if (count == kHelpChapterCapacity) {
      logBook(fileName, "mehr als 100 Kapitel, der Rest bleibt weg");
      break;
    }
    const std::string head = trimmed(nextHelpField(book, pos));
    int32_t level = 0;
    while (size_t(level) < head.size() && head[size_t(level)] == '!') level++;
    int32_t number = 0;
    if (level > 2 || !parseChapterNumber(head.substr(size_t(level)), number)) {
      // A trailing "#" leaves a line break as a further head: the book ends there.
      logBook(fileName, "Kapitelkopf \"" + head + "\" ist keine Zahl, das Buch endet dort");
      break;
    }
    THelpChapter& c = chapters[++count];
    c.number = number;
    c.level = level;
    c.title = nextHelpField(book, pos);
    if (level > 0) group = c.title;
    c.group = group;
    c.text = nextHelpField(book, pos);
  } while (pos < book.size());
}

void THelpContainer::loadFile(const std::string& name) {
  fileName = name;
  readable = false;
  const std::string path = programPath("\\data\\help\\" + name + ".txt");
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  if (in) {
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    if (size >= 0 && size_t(size) <= kHelpBookMaxBytes) {
      std::ostringstream all;
      all << in.rdbuf();
      readable = !in.bad();
      bytes = all.str();
    } else {
      logBook(name, "Datei zu groß, nicht gelesen");
    }
  }
  if (!readable) {
    if (!in) logBook(name, "Datei fehlt oder ist nicht lesbar");
    title = "Hilfedatei " + name + ".txt fehlt";
    chapters[0] = THelpChapter{0, "0", "0", 0, ""};
    count = 0;
    results.count = 0;
    return;
  }
  loadText(bytes);
}

void THelpContainer::reload() {
  if (!fileName.empty()) loadFile(fileName);
}

THelpChapter THelpContainer::getChapter(int32_t number) const {
  for (int32_t i = 1; i <= count; i++)
    if (chapters[i].number == number) return chapters[i];
  return THelpChapter{0, "0", "0", 0, ""};
}

int32_t THelpContainer::firstLeafFrom(int32_t i) const {
  for (i = std::max(i, 1); i <= count; i++)
    if (chapters[i].level == 0) return i;
  return 0;
}

// [SECTION] search

int32_t countWordHits(const std::string& word, const std::string& text) {
  if (word.empty()) return 0;
  auto upper = [](std::string s) {
    for (char& c : s)
      if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
  };
  const std::string w = upper(word), t = upper(text);
  int32_t n = 0;
  for (size_t p = t.find(w); p != std::string::npos; p = p + w.size() + 1 < t.size() ? t.find(w, p + w.size() + 1) : std::string::npos)
    n++;
  return n;
}

void THelpContainer::findHits(const std::string& term) {
  results.count = 0;
  results.entries[0] = THelpIndex{};
  for (int32_t i = 1; i <= count; i++) {
    const THelpChapter& c = chapters[i];
    if (c.level != 0) continue;
    const int32_t hits = countWordHits(term, c.title) + countWordHits(term, c.text);
    if (hits == 0) continue;
    THelpIndex& r = results.entries[++results.count];
    r = THelpIndex{c.title + " (" + std::to_string(hits) + ")", term, 0, i, hits};
  }
  // Most hits first; equal hits keep book order.
  std::stable_sort(results.entries.begin() + 1, results.entries.begin() + 1 + results.count,
                   [](const THelpIndex& a, const THelpIndex& b) { return a.hits > b.hits; });
}

// [SECTION] layout of a chapter

std::vector<std::string> wrapHelpText(const std::string& text, const std::function<bool(const std::string&)>& fits) {
  std::vector<std::string> items;
  size_t i = !text.empty() && text[0] == '\r' ? 1 : 0;
  std::string line;
  auto flush = [&] {
    items.push_back(" " + line);
    line.clear();
  };
  // A word that does not fit on a line of its own is broken where the line is full.
  auto placeWord = [&](std::string word) {
    if (line.empty() || fits(line + word)) {
      line += word;
    } else {
      flush();
      line = word;
    }
    while (!fits(line) && line.size() > 1) {
      size_t keep = 1;
      while (keep + 1 < line.size() && fits(line.substr(0, keep + 1))) keep++;
      const std::string rest = line.substr(keep);
      line.resize(keep);
      flush();
      line = rest;
    }
  };
  std::string word;
  for (; i < text.size(); i++) {
    const char c = text[i];
    if (c == '\n') continue;
    if (c == '\r') {
      if (!word.empty()) placeWord(word);
      word.clear();
      flush();
      continue;
    }
    word += c;
    if (c == ' ') {
      placeWord(word);
      word.clear();
    }
  }
  if (!word.empty()) placeWord(word);
  if (!line.empty()) flush();  // text after the last CR
  items.push_back(" ");
  return items;
}

namespace {

std::string upperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

}  // namespace

std::vector<std::string> helpHitMasks(const std::vector<std::string>& items, const std::string& term,
                                      int32_t& firstRow) {
  const int32_t n = int32_t(items.size());
  std::vector<std::string> masks(items.size());
  for (size_t i = 0; i < items.size(); i++) masks[i].assign(items[i].size(), ' ');
  firstRow = n;
  if (term.empty()) return masks;
  // The lines without their first character, joined, so a hit may run over a line break.
  std::string joined;
  std::vector<size_t> start(items.size() + 1);
  for (size_t i = 0; i < items.size(); i++) {
    start[i] = joined.size();
    if (!items[i].empty()) joined.append(items[i], 1);
  }
  start[items.size()] = joined.size();
  const std::string u = upperAscii(joined), t = upperAscii(term);
  for (size_t p = u.find(t); p != std::string::npos; p = u.find(t, p + t.size())) {
    for (size_t k = p; k < p + t.size(); k++) {
      const size_t line = size_t(std::upper_bound(start.begin(), start.end(), k) - start.begin()) - 1;
      masks[line][k - start[line]] = '#';
    }
    // Two rows above the first line with a hit (0-based rows).
    const int32_t line = int32_t(std::upper_bound(start.begin(), start.end(), p) - start.begin()) - 1;
    firstRow = std::min(firstRow, std::max(0, line - 2));
  }
  return masks;
}

// [SECTION] in-game panel estimate

int32_t splitHelpLine(const std::string& text, int32_t width) {
  int32_t lines = 0;
  size_t from = 0;
  for (size_t p = text.find('\r'); p != std::string::npos; p = text.find('\r', from)) {
    lines += int32_t((p - from + 1) / 70) + 1;
    from = p + 1;
  }
  const int32_t tailWidth = std::max(1, width - 3);
  return lines + int32_t((text.size() - from) / size_t(tailWidth));
}

int32_t helpPanelHeight(int32_t lines) {
  static const int32_t kHeights[11] = {77, 100, 130, 160, 190, 220, 250, 290, 330, 370, 410};
  return kHeights[std::clamp(lines, 0, 10)];
}
